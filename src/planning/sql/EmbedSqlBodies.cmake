# Writes a C++ source that holds every .sql file of SQL_DIR as a UTF-16 text.
#   cmake -DSQL_DIR=<folder> -DTEMPLATE=<SqlBodies.cpp.in> -DOUTPUT=<file.cpp> -P EmbedSqlBodies.cmake
#
# Each line becomes a raw string literal of its own, joined by u"\r\n" literals:
# compilers turn a line break inside a raw literal into LF, so CR LF can only be
# spelled out. The file's own line ends (LF, CR LF or CR) do not matter, and
# line breaks at the end of a file are not part of its body. The text is cut
# into lines with string(FIND), not as a CMake list, since T-SQL's semicolons
# and brackets would upset list splitting.

cmake_minimum_required(VERSION 3.25)

# Ends every raw literal; a body containing it cannot be embedded this way.
set(delimiter "tvsql")

file(GLOB sql_files "${SQL_DIR}/*.sql")
# Sorted by code units, because the accessor searches the names by halving.
list(SORT sql_files COMPARE STRING CASE SENSITIVE)
list(LENGTH sql_files count)
if(count EQUAL 0)
  message(FATAL_ERROR "No .sql files in ${SQL_DIR}")
endif()

set(texts "")
set(names "")
set(views "")
set(index 0)
foreach(sql_file IN LISTS sql_files)
  get_filename_component(name "${sql_file}" NAME_WE)
  if(NOT name MATCHES "^[A-Za-z_][A-Za-z0-9_]*$")
    message(FATAL_ERROR "${sql_file}: the file name must be the object's name")
  endif()
  file(READ "${sql_file}" text)
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "${sql_file} contains )${delimiter}\" and cannot be embedded")
  endif()
  string(REPLACE "\r\n" "\n" text "${text}")
  string(REPLACE "\r" "\n" text "${text}")
  string(REGEX REPLACE "\n+$" "" text "${text}")

  set(literal "")
  while(TRUE)
    string(FIND "${text}" "\n" end)
    if(end EQUAL -1)
      string(APPEND literal "    uR\"${delimiter}(${text})${delimiter}\"")
      break()
    endif()
    string(SUBSTRING "${text}" 0 ${end} line)
    math(EXPR next "${end} + 1")
    string(SUBSTRING "${text}" ${next} -1 text)
    string(APPEND literal "    uR\"${delimiter}(${line})${delimiter}\" u\"\\r\\n\"\n")
  endwhile()

  string(APPEND texts "// ${name}.sql\nconstexpr char16_t kText${index}[] =\n${literal};\n\n")
  string(APPEND names "    u\"${name}\",\n")
  string(APPEND views "    {kText${index}, std::size(kText${index}) - 1},\n")
  math(EXPR index "${index} + 1")
endforeach()

# Plain replacement rather than configure_file, which would also expand
# anything in the bodies that looks like a variable reference.
file(READ "${TEMPLATE}" source)
string(REPLACE "@TV_SQL_COUNT@" "${count}" source "${source}")
string(REPLACE "@TV_SQL_NAMES@" "${names}" source "${source}")
string(REPLACE "@TV_SQL_VIEWS@" "${views}" source "${source}")
string(REPLACE "@TV_SQL_TEXTS@" "${texts}" source "${source}")
file(WRITE "${OUTPUT}" "${source}")
