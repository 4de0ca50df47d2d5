#!/usr/bin/env python3
"""Refuses an include that leaves a folder's layer.

A folder's sources may include headers of their own folder and of the folders
below it (the libraries it links); an include of any other folder of the
project runs upward or sideways and fails the build. Includes are written by
their path from the project root ("src/runtime/SqlLiteraly.h"), so the folder
of an include is its path; system headers in angle brackets are not checked.

usage: check-layers.py --root DIR --folder FOLDER --allowed F... --stamp FILE -- FILE...
"""
import argparse
import pathlib
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def project_folders(root):
    return {p.name for p in root.iterdir() if p.is_dir() and not p.name.startswith(".")}


def allowed_include(path, allowed):
    return any(path.startswith(folder + "/") for folder in allowed)


def faults(root, folder, allowed, files):
    tops = project_folders(root)
    for file in files:
        text = pathlib.Path(file).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            path = match.group(1)
            if path.split("/", 1)[0] not in tops or allowed_include(path, allowed):
                continue
            shown = pathlib.Path(file).resolve().relative_to(root)
            yield f"{shown}:{number}: {folder} may not include \"{path}\" (it may use: {', '.join(allowed)})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--allowed", nargs="+", required=True)
    parser.add_argument("--stamp", required=True)
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()

    root = pathlib.Path(args.root).resolve()
    found = list(faults(root, args.folder, args.allowed, args.files))
    for fault in found:
        print(fault, file=sys.stderr)
    if found:
        return 1
    pathlib.Path(args.stamp).write_text("\n".join(args.allowed) + "\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
