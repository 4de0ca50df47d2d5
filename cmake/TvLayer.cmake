# One library per folder. tv_layer(NAME FOLDER [SHARED] [RECURSE] [EXCLUDE file...]
# [INNER sub[:sub,...]...] DEPS lib...) builds the folder's sources (a new file
# joins without editing CMake) and links the libraries below it. The folder may
# include only itself and the folders of those libraries and of everything they
# use; the build runs scripts/check-layers.py over the folder and fails on any
# other include. INNER layers a RECURSE folder's subfolders within the one
# library: each entry names a subfolder and the subfolders it may include
# ("ui:core,win"); a subfolder that no entry names fails the build.
find_package(Python3 REQUIRED COMPONENTS Interpreter)

function(tv_layer name folder)
  cmake_parse_arguments(ARG "SHARED;RECURSE" "" "DEPS;EXCLUDE;INNER" ${ARGN})
  set(dir ${CMAKE_SOURCE_DIR}/${folder})
  if(ARG_RECURSE)
    set(glob GLOB_RECURSE)
  else()
    set(glob GLOB)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  file(${glob} headers CONFIGURE_DEPENDS ${dir}/*.h)
  foreach(excluded ${ARG_EXCLUDE})
    list(REMOVE_ITEM sources ${dir}/${excluded})
  endforeach()

  if(ARG_SHARED)
    add_library(${name} SHARED ${sources})
  else()
    add_library(${name} STATIC ${sources})
  endif()
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})

  set(allowed ${folder})
  foreach(dep ${ARG_DEPS})
    if(TARGET ${dep})
      get_target_property(below ${dep} TV_LAYER_FOLDERS)
      if(below)
        list(APPEND allowed ${below})
      endif()
    endif()
  endforeach()
  list(REMOVE_DUPLICATES allowed)
  set_target_properties(${name} PROPERTIES TV_LAYER_FOLDERS "${allowed}")

  set(checked ${sources} ${headers})
  foreach(excluded ${ARG_EXCLUDE})
    list(APPEND checked ${dir}/${excluded})
  endforeach()
  set(inner)
  if(ARG_INNER)
    set(inner --inner ${ARG_INNER})
  endif()
  set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${name}.layers)
  set(script ${CMAKE_SOURCE_DIR}/scripts/check-layers.py)
  add_custom_command(OUTPUT ${stamp}
    COMMAND ${Python3_EXECUTABLE} ${script} --root ${CMAKE_SOURCE_DIR} --folder ${folder}
            --allowed ${allowed} ${inner} --stamp ${stamp} -- ${checked}
    DEPENDS ${checked} ${script}
    COMMENT "Checking the includes of ${folder}"
    VERBATIM)
  add_custom_target(${name}_layers DEPENDS ${stamp})
  add_dependencies(${name} ${name}_layers)
endfunction()

# A folder that is built its own way (generated sources) but still a layer.
function(tv_layer_folder name folder)
  set_target_properties(${name} PROPERTIES TV_LAYER_FOLDERS ${folder})
endfunction()
