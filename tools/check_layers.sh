#!/usr/bin/env bash
# Fails when a source file under src/ includes a header of a target that its own target does
# not link. The links are read from src/CMakeLists.txt, the one place that declares them:
#   quorvel_layer(NAME FOLDER [DEPS ...] [LIBS ...])  NAME holds FOLDER/*.cpp and links DEPS, LIBS
#   file(GLOB var .../FOLDER/PATTERN), list(REMOVE_ITEM var ...), add_library/add_executable
#                                                     the other targets and their sources
#   target_link_libraries(NAME ...)                   further links
#   add_dependencies(NAME OTHER)                      OTHER is loaded at run time: its headers
#                                                     may be included
# A header belongs to the target of the source files beside it with its name; a header-only
# library quorvel_NAME holds src/NAME/. Links count transitively. No build folder is needed.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/.."

exec python3 - <<'PY'
import fnmatch
import os
import re
import sys

SOURCE_DIR = "${CMAKE_CURRENT_SOURCE_DIR}/"
KINDS = {"STATIC", "SHARED", "MODULE", "OBJECT", "INTERFACE"}
SCOPES = {"PUBLIC", "PRIVATE", "INTERFACE", "DEPS", "LIBS"}


def commands(text):
    text = re.sub(r"#[^\n]*", "", text)
    text = re.sub(r"\bfunction\(.*?\bendfunction\(\)", "", text, flags=re.S)
    for name, args in re.findall(r"(\w+)\s*\(([^()]*)\)", text):
        yield name, args.split()


def read_targets(path):
    globs = {}  # variable -> patterns
    removed = {}  # variable -> paths left out
    sources = {}  # target -> [(pattern, paths left out)]
    links = {}  # target -> names it links or loads
    for name, args in commands(open(path).read()):
        args = [a.replace(SOURCE_DIR, "") for a in args]
        if name == "quorvel_layer":
            target, folder, rest = args[0], args[1], args[2:]
            sources[target] = [(folder + "/*.cpp", set())]
            links.setdefault(target, set()).update(a for a in rest if a not in SCOPES)
        elif name == "file" and args[0] == "GLOB":
            globs[args[1]] = [a for a in args[2:] if a != "CONFIGURE_DEPENDS"]
        elif name == "list" and args[0] == "REMOVE_ITEM":
            removed.setdefault(args[1], set()).update(args[2:])
        elif name in ("add_library", "add_executable"):
            target = args[0]
            links.setdefault(target, set())
            patterns = sources.setdefault(target, [])
            if "INTERFACE" in args[1:2] and target.startswith("quorvel_"):
                patterns.append((target[len("quorvel_"):] + "/*.h", set()))
            for arg in args[1:]:
                variable = re.fullmatch(r"\$\{(\w+)\}", arg)
                if variable:
                    left_out = removed.get(variable[1], set())
                    patterns += [(p, left_out) for p in globs.get(variable[1], [])]
                elif arg not in KINDS:
                    patterns.append((arg, set()))
        elif name in ("target_link_libraries", "add_dependencies"):
            links.setdefault(args[0], set()).update(a for a in args[1:] if a not in SCOPES)
    return sources, links


def matches(path, pattern):
    folder, name = os.path.split(pattern)
    return os.path.dirname(path) == folder and fnmatch.fnmatchcase(os.path.basename(path), name)


def owners(path, sources):
    stem, ext = os.path.splitext(path)
    # A header goes with its source file; a header of its own with the folder's sources.
    tries = [(path, False)] if ext != ".h" else [(stem + ".cpp", False), (path, True)]
    for name, as_header in tries:
        found = {target for target, patterns in sources.items()
                 for pattern, left_out in patterns
                 if name not in left_out and
                 matches(name, os.path.splitext(pattern)[0] + ".h" if as_header else pattern)}
        if found:
            return found
    return set()


def closure(target, links, seen=None):
    seen = set() if seen is None else seen
    for linked in links.get(target, ()):
        if linked in links and linked not in seen:
            seen.add(linked)
            closure(linked, links, seen)
    return seen


os.chdir("src")
sources, links = read_targets("CMakeLists.txt")
reach = {target: closure(target, links) | {target} for target in links}
folders = {name for name in os.listdir(".") if os.path.isdir(name)}
INCLUDE = re.compile(r'^#include "([^"]+)"')
problems = []
for root, _, files in sorted(os.walk(".")):
    for file in sorted(files):
        if not file.endswith((".cpp", ".h")):
            continue
        path = os.path.normpath(os.path.join(root, file))
        mine = owners(path, sources)
        if not mine:
            problems.append(f"src/{path}: belongs to no target of src/CMakeLists.txt")
            continue
        for number, line in enumerate(open(path, encoding="utf-8"), 1):
            include = INCLUDE.match(line)
            if not include:
                continue
            header = include[1]
            if not os.path.isfile(header):
                if header.split("/")[0] in folders:
                    problems.append(f'src/{path}:{number}: includes "{header}", which is missing')
                continue
            theirs = owners(header, sources)  # none: said for the header itself
            for target in sorted(mine):
                if theirs and not theirs & reach[target]:
                    problems.append(f'src/{path}:{number}: includes "{header}", but {target} '
                                    f'does not link {" or ".join(sorted(theirs))}')
for problem in problems:
    print(problem)
print(f"layers: {len(problems)} problem(s)" if problems else
      "layers: every include lies in a target its own target links")
sys.exit(1 if problems else 0)
PY
