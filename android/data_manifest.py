#!/usr/bin/env python3
"""Writes data-manifest.txt into the folder that becomes the APK's assets.

The game unpacks the files it lists into its content folder on the phone (engine/platform/
ContentUnpacker). Format, one line each:
    stamp <64 hex digits>        first line: changes whenever any listed file changes
    <size in bytes> <path>       every file below the folder, '/'-separated, sorted
"""
import hashlib
import os
import sys

MANIFEST = "data-manifest.txt"


def main(root):
    entries = []
    stamp = hashlib.sha256()
    for folder, _, files in os.walk(root):
        for name in files:
            path = os.path.join(folder, name)
            relative = os.path.relpath(path, root).replace(os.sep, "/")
            if relative == MANIFEST:
                continue
            if " " in relative or "\n" in relative:
                sys.exit(f"data_manifest.py: {relative}: file names with spaces cannot be listed")
            entries.append((relative, os.path.getsize(path), path))
    entries.sort()
    for relative, size, path in entries:
        with open(path, "rb") as data:
            stamp.update(f"{relative}\0{size}\0".encode() + hashlib.sha256(data.read()).digest())
    with open(os.path.join(root, MANIFEST), "w", encoding="utf-8") as out:
        out.write(f"stamp {stamp.hexdigest()}\n")
        for relative, size, _ in entries:
            out.write(f"{size} {relative}\n")
    print(f"{MANIFEST}: {len(entries)} files")


if __name__ == "__main__":
    main(sys.argv[1])
