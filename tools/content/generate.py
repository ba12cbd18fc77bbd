#!/usr/bin/env python3
"""Writes the game's content files from the tables in this folder.

  generate.py [--out DIR]    write into DIR (default: the repository's assets/)
  generate.py --check [DIR]  regenerate into a temporary folder and compare with DIR; exit 1 on a difference
"""

import argparse
import os
import sys
import tempfile

sys.dont_write_bytecode = True  # keep the source folder clean when run from a test
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from build import build  # noqa: E402

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
# Folders that hold nothing but generated files: anything else in them is stale.
GENERATED_ONLY = ["HuntInfo1", "HuntInfo2", "HuntInfo3", "HuntInfo4", "OtherItems/material", "OtherItems/otherItems",
                  "OtherItems/baits"]


def write(files, out):
    for rel in GENERATED_ONLY:
        for root, _, names in os.walk(os.path.join(out, rel)):
            for name in names:
                path = os.path.relpath(os.path.join(root, name), out)
                if path not in files:
                    os.remove(os.path.join(root, name))
    for rel, text in files.items():
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def check(files, committed):
    with tempfile.TemporaryDirectory() as tmp:
        write(files, tmp)
        problems = []
        for rel in sorted(files):
            with open(os.path.join(tmp, rel), "rb") as f:
                fresh = f.read()
            try:
                with open(os.path.join(committed, rel), "rb") as f:
                    if f.read() != fresh:
                        problems.append("differs from the tables: " + rel)
            except FileNotFoundError:
                problems.append("missing: " + rel)
        for top in GENERATED_ONLY:
            for root, _, names in os.walk(os.path.join(committed, top)):
                for name in names:
                    rel = os.path.relpath(os.path.join(root, name), committed)
                    if rel not in files:
                        problems.append("not generated (stale): " + rel)
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=ASSETS)
    parser.add_argument("--check", nargs="?", const=ASSETS, metavar="DIR")
    args = parser.parse_args()
    files = build()
    if args.check:
        problems = check(files, args.check)
        for p in problems:
            print(p)
        if problems:
            print("%d of %d generated files are out of date: run tools/content/generate.py" % (len(problems), len(files)))
            return 1
        print("%d generated files match the tables" % len(files))
        return 0
    write(files, args.out)
    print("wrote %d files under %s" % (len(files), os.path.normpath(args.out)))
    return 0


if __name__ == "__main__":
    sys.exit(main())
