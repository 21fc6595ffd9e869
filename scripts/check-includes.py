#!/usr/bin/env python3
"""Checks the include rules of src/: the layer table, and where the libraries behind the engine may be seen.

Prints each violation as file:line and exits with 1 if there is any.
"""
import argparse
import os
import re
import sys

# The rows of the layer table, lowest first. From Framework down a folder includes only its own row and those
# below; the rows above it know each other by design, and only App sees App.
ROWS = [
    ["Engine"],
    ["Platform"],
    ["Host", "Sound", "Utilities"],
    ["Framework"],
    ["Data", "Items", "Input"],
    ["Managers", "Customers", "Rooms", "Fluids", "MiniGames", "Screens", "UI", "MetaGame", "DevConsole"],
    ["App"],
]
ROW_OF = {folder: row for row, folders in enumerate(ROWS) for folder in folders}
FRAMEWORK_ROW = ROW_OF["Framework"]
APP_ROW = ROW_OF["App"]

# Headers that only source files inside Engine/ may include.
HIDDEN_LIBRARY = re.compile(
    r"""^(
        SDL2?/.* | SDL[_A-Za-z0-9]*\.h |
        GL/.* | GLES\d?/.* | EGL/.* | KHR/.* |
        bullet/.* | bt[A-Z]\w*\.h | (BulletCollision|BulletDynamics|BulletSoftBody|LinearMath|Bullet3\w*)/.* |
        ft2build\.h | freetype2?/.* |
        nlohmann/.*
    )$""",
    re.VERBOSE,
)
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')
SOURCE_SUFFIXES = (".h", ".hpp", ".inl", ".cpp")


def top_folder(src, including_file, name, quoted):
    """The folder of src/ that an included name lives in, or None for a header from outside src/."""
    if quoted:
        beside = os.path.normpath(os.path.join(os.path.dirname(including_file), name))
        if os.path.isfile(beside) and os.path.commonpath([beside, src]) == src:
            return os.path.relpath(beside, src).split(os.sep)[0]
    first = name.split("/")[0]
    return first if first in ROW_OF and "/" in name else None


def layer_violation(own_folder, target_folder):
    own_row, target_row = ROW_OF[own_folder], ROW_OF.get(target_folder)
    if target_row is None or target_row <= own_row:
        return None
    if own_row <= FRAMEWORK_ROW:
        return f"{own_folder}/ may not include {target_folder}/, a higher layer"
    if target_row == APP_ROW:
        return f"{own_folder}/ may not include App/"
    return None


def includers_of_private_headers(src, paths):
    """For each Engine header, the files of src/ that include it by its rooted name."""
    includers = {}
    for path in paths:
        with open(path, encoding="utf-8", errors="replace") as text:
            for line in text:
                match = INCLUDE.match(line)
                if match and match.group(1) == '"' and match.group(2).startswith("Engine/"):
                    includers.setdefault(match.group(2), []).append(os.path.relpath(path, src))
    return includers


def private_header(relative, includers):
    """An Engine header that only Engine source files include may itself include the libraries behind the engine:
    no header that the game sees reaches them through it."""
    if not (relative.startswith("Engine" + os.sep) and relative.endswith(".h")):
        return False
    users = includers.get(relative.replace(os.sep, "/"), [])
    return all(user.startswith("Engine" + os.sep) and user.endswith(".cpp") for user in users)


def check_file(src, path, includers):
    relative = os.path.relpath(path, src)
    own_folder = relative.split(os.sep)[0]
    inside_engine_source = own_folder == "Engine" and (path.endswith(".cpp") or private_header(relative, includers))
    problems = []
    with open(path, encoding="utf-8", errors="replace") as text:
        for number, line in enumerate(text, 1):
            match = INCLUDE.match(line)
            if not match:
                continue
            quoted, name = match.group(1) == '"', match.group(2).strip()
            if HIDDEN_LIBRARY.match(name) and not inside_engine_source:
                problems.append((number, f"<{name}> may be included only by source files inside Engine/"))
                continue
            if own_folder in ROW_OF:
                reason = layer_violation(own_folder, top_folder(src, path, name, quoted))
                if reason:
                    problems.append((number, f"{reason}: {name}"))
    return [(relative, number, reason) for number, reason in problems]


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--root", default=os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    root = os.path.abspath(parser.parse_args().root)
    src = os.path.join(root, "src")
    paths = [
        os.path.join(folder, name)
        for folder, _, files in sorted(os.walk(src))
        for name in sorted(files)
        if name.endswith(SOURCE_SUFFIXES)
    ]
    includers = includers_of_private_headers(src, paths)
    problems = []
    for path in paths:
        problems += check_file(src, path, includers)
    for relative, number, reason in problems:
        print(f"src/{relative}:{number}: {reason}")
    if problems:
        print(f"Include rules: {len(problems)} violations")
        return 1
    print("Include rules: no violations")
    return 0


if __name__ == "__main__":
    sys.exit(main())
