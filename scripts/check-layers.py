#!/usr/bin/env python3
"""Refuses an include that leaves a folder's layer.

A folder's sources may include headers of their own folder and of the folders
below it (the libraries it links); an include of any other folder of the
project runs upward or sideways and fails the build. Includes are written by
their path from the project root ("src/runtime/SqlLiteraly.h"), so the folder
of an include is its path; system headers in angle brackets are not checked.

A folder built as one library may still be layered inside: with --inner, each
entry "sub:dep,dep" lets the files of FOLDER/sub include FOLDER/sub and the
named subfolders only, and a file in a subfolder that no entry names fails.

usage: check-layers.py --root DIR --folder FOLDER --allowed F... [--inner SUB[:DEP,...]...]
                       --stamp FILE -- FILE...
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


def inner_layers(entries, folder):
    """{subfolder: the folders its files may include} from "sub:dep,dep" entries."""
    layers = {}
    for entry in entries:
        sub, _, deps = entry.partition(":")
        layers[sub] = [f"{folder}/{name}" for name in [sub] + [d for d in deps.split(",") if d]]
    return layers


def inner_faults(shown, folder, layers):
    """The faults of one file against the inner layers, and what it may use of the folder."""
    parts = shown.relative_to(folder).parts
    sub = parts[0] if len(parts) > 1 else None
    if sub in layers:
        return [], layers[sub]
    named = ", ".join(sorted(layers))
    return [f"{shown}: {folder}/{sub or ''} is not one of the inner layers of {folder} ({named})"], []


def faults(root, folder, allowed, inner, files):
    tops = project_folders(root)
    layers = inner_layers(inner, folder)
    for file in files:
        shown = pathlib.Path(file).resolve().relative_to(root)
        own = [folder]
        if layers:
            found, own = inner_faults(shown, folder, layers)
            yield from found
        others = [f for f in allowed if f != folder]
        text = pathlib.Path(file).read_text(encoding="utf-8", errors="replace")
        for number, line in enumerate(text.splitlines(), 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            path = match.group(1)
            if path.split("/", 1)[0] not in tops or allowed_include(path, own + others):
                continue
            yield f"{shown}:{number}: {shown.parent} may not include \"{path}\" (it may use: {', '.join(own + others)})"


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", required=True)
    parser.add_argument("--folder", required=True)
    parser.add_argument("--allowed", nargs="+", required=True)
    parser.add_argument("--inner", nargs="+", default=[])
    parser.add_argument("--stamp", required=True)
    parser.add_argument("files", nargs="*")
    args = parser.parse_args()

    root = pathlib.Path(args.root).resolve()
    found = list(faults(root, args.folder, args.allowed, args.inner, args.files))
    for fault in found:
        print(fault, file=sys.stderr)
    if found:
        return 1
    pathlib.Path(args.stamp).write_text("\n".join(args.allowed) + "\n", encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
