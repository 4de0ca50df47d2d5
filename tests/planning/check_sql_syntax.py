#!/usr/bin/env python3
"""Parses every T-SQL body of a folder with sqlfluff's tsql grammar.

Usage: check_sql_syntax.py SQL_FOLDER

All *.sql files of the folder are copied (masked, see below) into one temporary
folder and parsed by a single sqlfluff process, because starting sqlfluff costs
more than parsing. Any unparsable section fails the check with its file and line.

Masks. The installed sqlfluff (1.4.5) lacks a few T-SQL constructs, so these,
and nothing else, are rewritten before parsing. Each mask keeps the line count,
so reported lines match the original file:
  1. A line that holds only a label ("Chyba:") becomes  PRINT 'Chyba'
     (the grammar has no labels).
  2. "GOTO label" becomes  RETURN  (the grammar has no GOTO).
  3. "IF UPDATE(column)" becomes  IF 1=1  (the grammar does not know UPDATE()
     as the trigger's column test).
  4. "FOR XML PATH(''), TYPE).value('.', 'nvarchar(max)')", a list joined as
     XML and read back as text, becomes  FOR XML PATH(''))  (the grammar knows
     neither the TYPE directive nor the xml method on a subquery).
"""

import json
import re
import shutil
import subprocess
import sys
import tempfile
from pathlib import Path

LABEL_LINE = re.compile(r"^(\s*)([A-Za-z_][A-Za-z0-9_]*):\s*$", re.MULTILINE)
GOTO = re.compile(r"\bGOTO\s+[A-Za-z_][A-Za-z0-9_]*", re.IGNORECASE)
IF_UPDATE = re.compile(r"\bIF\s+UPDATE\s*\(\s*[\w\[\]]+\s*\)", re.IGNORECASE)
XML_VALUE = re.compile(r"\bFOR\s+XML\s+PATH\s*\(\s*''\s*\)\s*,\s*TYPE\s*\)\s*"
                       r"\.value\s*\(\s*'\.'\s*,\s*'nvarchar\(max\)'\s*\)", re.IGNORECASE)

FAILED_SEGMENTS = ("unparsable", "unlexable")


def mask(text):
    text = LABEL_LINE.sub(lambda m: f"{m.group(1)}PRINT '{m.group(2)}'", text)
    text = GOTO.sub("RETURN", text)
    text = XML_VALUE.sub(lambda m: "FOR XML PATH(''))" + "\n" * m.group(0).count("\n"), text)
    return IF_UPDATE.sub("IF 1=1", text)


def walk(node, state):
    """Walks the JSON parse tree in source order, counting lines and noting
    where failed segments start; returns the raw text it passed."""
    if isinstance(node, str):
        state["line"] += node.count("\n")
        return node
    if isinstance(node, list):
        return "".join(walk(child, state) for child in node)
    raw = []
    for kind, child in node.items():
        if kind in FAILED_SEGMENTS:
            state["failures"].append((state["line"], kind, child))
        raw.append(walk(child, state))
    return "".join(raw)


def leaf_text(node):
    if isinstance(node, str):
        return node
    if isinstance(node, list):
        return "".join(leaf_text(child) for child in node)
    return "".join(leaf_text(child) for child in node.values())


def run_sqlfluff(folder):
    command = ["sqlfluff", "parse", "--dialect", "tsql", "--templater", "raw",
               "--ignore-local-config", "--encoding", "utf-8", "--format", "json",
               "-n", str(folder)]
    try:
        done = subprocess.run(command, capture_output=True, text=True, encoding="utf-8")
    except FileNotFoundError:
        sys.exit("sqlfluff is not installed (Debian package sqlfluff)")
    try:
        return json.loads(done.stdout)
    except json.JSONDecodeError:
        sys.stderr.write(done.stderr)
        sys.exit(f"sqlfluff gave no parse tree (exit code {done.returncode})")


def check(sources, parsed):
    """Returns the list of problems, one text per finding."""
    problems = []
    by_name = {Path(entry["filepath"]).name: entry for entry in parsed}
    for name, text in sources.items():
        entry = by_name.get(name)
        if entry is None or entry.get("segments") is None:
            problems.append(f"{name}: not parsed at all")
            continue
        state = {"line": 1, "failures": []}
        raw = walk(entry["segments"], state)
        for line, kind, child in state["failures"]:
            snippet = " ".join(leaf_text(child).split())[:70]
            problems.append(f"{name}:{line}: {kind} section: {snippet}")
        if not state["failures"] and raw.rstrip("\n") != text.rstrip("\n"):
            problems.append(f"{name}: parse tree does not cover the whole file")
    return problems


def main():
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    folder = Path(sys.argv[1])
    files = sorted(folder.glob("*.sql"))
    if not files:
        sys.exit(f"no .sql files in {folder}")
    sources = {}
    work = Path(tempfile.mkdtemp(prefix="sqlsyntax"))
    try:
        for path in files:
            text = mask(path.read_text(encoding="utf-8").replace("\r\n", "\n"))
            sources[path.name] = text
            (work / path.name).write_text(text, encoding="utf-8", newline="\n")
        problems = check(sources, run_sqlfluff(work))
    finally:
        shutil.rmtree(work)
    for problem in problems:
        print(problem)
    failed = {problem.split(":", 1)[0] for problem in problems}
    print(f"{len(files) - len(failed)} passed, {len(failed)} failed")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
