"""Checks format, script syntax, the direction of includes and clang-tidy's findings, for all files or those given.
With --includes first, it checks the direction of includes alone, which takes a moment."""

import ast
import os
import re
import subprocess
import sys
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

# The folders from which each layer may include. The first entry that a file lies in holds. The build already keeps
# each layer to the include roots of what it links; this also sees a path relative to the including file.
MAY_INCLUDE = {
    "engine/": ["engine/"],
    "framework/": ["framework/", "engine/"],
    "Classes/Services/": ["Classes/Services/", "framework/", "engine/"],
    "Classes/": ["Classes/", "framework/", "engine/"],
    "host/": ["host/", "engine/"],
    "server/": ["server/"],
}
INCLUDE_ROOTS = [".", "Classes", "framework"]
FORMAT_BATCH = 50


def run(*command):
    """What the command said if it failed, else nothing."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
    return (result.stdout or f"{command[0]} failed") if result.returncode else ""


def project_files():
    listing = subprocess.check_output(["git", "ls-files", "--cached", "--others", "--exclude-standard"], text=True)
    return listing.splitlines()


def layer_of(file):
    return next((layer for layer in MAY_INCLUDE if file.startswith(layer)), None)


def check_includes(file):
    allowed = tuple(MAY_INCLUDE[layer_of(file)])
    problems = []
    for name in re.findall(r'^#include "(.+)"', Path(file).read_text(), re.MULTILINE):
        places = (os.path.normpath(os.path.join(root, name)) for root in [os.path.dirname(file), *INCLUDE_ROOTS])
        header = next(filter(os.path.exists, places), None)
        if header and not header.startswith(allowed):
            problems.append(f"{file}: this layer may not include {header}")
    return "\n".join(problems)


def check_python(file):
    try:
        ast.parse(Path(file).read_text(), file)
    except SyntaxError as error:
        return f"{file}:{error.lineno}: {error.msg}"
    return ""


def is_shell(file):
    return file.endswith(".sh") or (not Path(file).suffix and Path(file).read_bytes().startswith(b"#!/bin/bash"))


def include_checks(files):
    for file in files:
        if layer_of(file) and file.endswith((".h", ".cpp")):
            yield check_includes, file


def checks(files):
    yield from include_checks(files)
    formatted = [file for file in files if file.endswith((".h", ".cpp", ".java"))]
    for start in range(0, len(formatted), FORMAT_BATCH):
        yield run, "clang-format", "--dry-run", "--Werror", *formatted[start : start + FORMAT_BATCH]
    for file in files:
        if file.endswith(".py"):
            yield check_python, file
        if is_shell(file):
            yield run, "shellcheck", "--external-sources", file
        if layer_of(file) and file.endswith(".cpp"):
            yield run, "clang-tidy-16", "--quiet", "-p", "build/lint", "--extra-arg=-Wno-everything", file


def main():
    includes_only = sys.argv[1:2] == ["--includes"]
    given = sys.argv[2:] if includes_only else sys.argv[1:]
    files = [os.path.relpath(file) for file in given or project_files() if os.path.isfile(file)]
    chosen = include_checks(files) if includes_only else checks(files)
    with ThreadPoolExecutor(len(os.sched_getaffinity(0))) as pool:
        problems = [found for found in pool.map(lambda check: check[0](*check[1:]), chosen) if found]
    print("\n".join(problems) or f"{len(files)} files are clean")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
