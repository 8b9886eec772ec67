#!/usr/bin/env python3
"""Checks that every file includes only headers its own target may reach.

scripts/check-includes.py BUILD_DIR [--root DIR]

The configure step writes BUILD_DIR/include-rules.txt: one line per target, with the
folders it is made of, the folders left out of it and the targets it links. A file belongs
to the target with the longest folder that holds it; a header it includes (by a path from
the source root or beside the file) must belong to the same target or to one that target
links, directly or through others. Headers of one test executable (the suites' fixtures)
may be included by the other test executables. Prints every wrong include and exits 1 when
there is one.
"""

import argparse
import os
import re
import sys

INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')
SOURCE_ENDINGS = (".h", ".hpp", ".cpp", ".cc", ".in")


def read_rules(path):
    targets = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if not line:
                continue
            name, dirs, excludes, deps = line.split("|")
            targets[name] = {
                "dirs": [os.path.normpath(d) for d in dirs.split(",") if d],
                "excludes": [os.path.normpath(d) for d in excludes.split(",") if d],
                "deps": [d for d in deps.split(",") if d],
            }
    return targets


def is_under(path, folder):
    return folder == "." or path == folder or path.startswith(folder + "/")


def owner_of(path, targets):
    best, best_length = None, -1
    for name, target in targets.items():
        if any(is_under(path, e) for e in target["excludes"]):
            continue
        for d in target["dirs"]:
            length = 0 if d == "." else len(d)
            if is_under(path, d) and length > best_length:
                best, best_length = name, length
    return best


def reachable(targets):
    closure = {}

    def visit(name, seen):
        if name in closure:
            return closure[name]
        if name in seen:
            return set()
        seen.add(name)
        found = {name}
        for dep in targets.get(name, {}).get("deps", []):
            if dep in targets:
                found |= visit(dep, seen)
        closure[name] = found
        return found

    for name in targets:
        visit(name, set())
    return closure


def is_test_executable(name, targets):
    return name.endswith("_tests") and any(d.startswith("tests") for d in targets[name]["dirs"])


def check(root, targets):
    closure = reachable(targets)
    problems = []
    folders = sorted({d for t in targets.values() for d in t["dirs"]})
    files = set()
    for folder in folders:
        top = os.path.join(root, folder)
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames[:] = [d for d in dirnames if d not in ("build", ".git")]
            for filename in filenames:
                if filename.endswith(SOURCE_ENDINGS):
                    files.add(os.path.relpath(os.path.join(dirpath, filename), root))
    for path in sorted(files):
        owner = owner_of(path, targets)
        if owner is None:
            continue
        with open(os.path.join(root, path), encoding="utf-8", errors="replace") as f:
            lines = f.readlines()
        for number, line in enumerate(lines, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            included = match.group(1)
            beside = os.path.normpath(os.path.join(os.path.dirname(path), included))
            if os.path.isfile(os.path.join(root, included)):
                target_path = os.path.normpath(included)
            elif os.path.isfile(os.path.join(root, beside)):
                target_path = beside
            else:
                continue
            header_owner = owner_of(target_path, targets)
            if header_owner is None or header_owner in closure[owner]:
                continue
            if is_test_executable(owner, targets) and is_test_executable(header_owner, targets):
                continue
            problems.append(f"{path}:{number}: {owner} includes {included} of {header_owner}, "
                            f"which it does not link")
    return problems


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("build", help="a configured build folder")
    parser.add_argument("--root", default=os.path.join(os.path.dirname(__file__), ".."),
                        help="the source root (the repository by default)")
    args = parser.parse_args()
    targets = read_rules(os.path.join(args.build, "include-rules.txt"))
    problems = check(os.path.normpath(args.root), targets)
    for problem in problems:
        print(problem)
    if problems:
        print(f"{len(problems)} wrong includes", file=sys.stderr)
        return 1
    print(f"includes checked: {len(targets)} targets, no wrong include")
    return 0


if __name__ == "__main__":
    sys.exit(main())
