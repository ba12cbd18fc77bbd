"""Writing a generator's files into an assets folder, or checking that the committed files are
exactly what it writes. Each generator builds {relative path: file text} from an assets folder
(some read the content files there) and hands it to main()."""

import argparse
import os

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
USAGE = """
  generate.py [--out DIR]    write into DIR (default: the repository's assets/)
  generate.py --check [DIR]  compare what would be written with DIR; exit 1 on a difference
"""


def files_under(folder, tops):
    """Relative paths, with '/' like the generators' keys, of every file below folder/top."""
    paths = []
    for top in tops:
        for root, _, names in os.walk(os.path.join(folder, top)):
            paths += [os.path.relpath(os.path.join(root, name), folder).replace(os.sep, "/") for name in names]
    return sorted(paths)


def write(files, out, generated_only):
    """Writes the files under out and removes anything else from the folders in generated_only,
    so that a file the generator no longer writes does not linger."""
    for rel in files_under(out, generated_only):
        if rel not in files:
            os.remove(os.path.join(out, rel))
    for rel, text in files.items():
        path = os.path.join(out, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def differences(files, committed, generated_only):
    """One line per committed file that is not what the generator writes."""
    problems = []
    for rel in sorted(files):
        try:
            with open(os.path.join(committed, rel), "rb") as f:
                if f.read() != files[rel].encode("utf-8"):  # the bytes write() puts down
                    problems.append("differs: " + rel)
        except FileNotFoundError:
            problems.append("missing: " + rel)
    problems += ["not generated (stale): " + rel for rel in files_under(committed, generated_only) if rel not in files]
    return problems


def main(about, build, generated_only, command):
    """build(assets folder) -> files; command is how the generator is run, for the hint on a mismatch."""
    parser = argparse.ArgumentParser(description=about + USAGE, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--out", default=ASSETS)
    parser.add_argument("--check", nargs="?", const=ASSETS, metavar="DIR")
    args = parser.parse_args()
    if args.check:
        files = build(args.check)
        problems = differences(files, args.check, generated_only)
        for p in problems:
            print(p)
        if problems:
            print("%d of %d generated files are out of date: run %s" % (len(problems), len(files), command))
            return 1
        print("%d generated files match what %s writes" % (len(files), command))
        return 0
    files = build(args.out)
    write(files, args.out, generated_only)
    print("wrote %d files under %s" % (len(files), os.path.normpath(args.out)))
    return 0
