"""Checks format, script syntax, the direction of includes and clang-tidy's findings, for all files or those given.
With --includes first, it checks the direction of includes alone, which takes a moment."""

import ast
import functools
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

# A popup answers its opener through the scene's screen switch and the openers' small interfaces, so it may know
# neither the scene nor a screen, in whichever folder it lies. Popups and screens are found by their declarations.
POPUP_BASE = "Popup"
SCREEN_BASE = "GameLayer"
SCENE = "MainScene"
CLASS_HEAD = re.compile(r"\b(?:class|struct)\s+(?:\w+::)*(\w+)(?:\s+final)?\s*:(?!:)([^;{]*)\{")
# The start of a member's definition: at the start of a line, "Class::member(" after a return type or nothing.
MEMBER_DEFINITION = re.compile(r"^(?![\s#])[^;{}=\n]*?\b(\w+)::~?\w+\s*\(", re.MULTILINE)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.DOTALL)
INCLUDE = re.compile(r'^#include "(.+)"', re.MULTILINE)


def run(*command):
    """What the command said if it failed, else nothing."""
    result = subprocess.run(command, stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True, check=False)
    return (result.stdout or f"{command[0]} failed") if result.returncode else ""


def project_files():
    listing = subprocess.check_output(["git", "ls-files", "--cached", "--others", "--exclude-standard"], text=True)
    return listing.splitlines()


def layer_of(file):
    return next((layer for layer in MAY_INCLUDE if file.startswith(layer)), None)


@functools.cache
def includes(file):
    """Each project file that the file includes, with the line of its include."""
    text = Path(file).read_text()
    found = []
    for match in INCLUDE.finditer(text):
        name = match.group(1)
        places = (os.path.normpath(os.path.join(root, name)) for root in [os.path.dirname(file), *INCLUDE_ROOTS])
        header = next(filter(os.path.isfile, places), None)
        if header:
            found.append((text.count("\n", 0, match.start()) + 1, header))
    return found


@functools.cache
def reached(header, beyond=frozenset()):
    """The project headers that including this one brings in, itself first, short of those beyond."""
    seen = {header: None}
    pending = [] if header in beyond else [header]
    while pending:
        for _, included in includes(pending.pop()):
            if included not in seen and included not in beyond:
                seen[included] = None
                pending.append(included)
    return list(seen)


class Classes:
    """The classes of the screens' layer by their declarations: what each derives from, where it is declared and
    which files define its members."""

    def __init__(self, files):
        self.bases, self.declared, self.defined = {}, {}, {}
        sources = [file for file in files if file.startswith("Classes/") and file.endswith((".h", ".cpp"))]
        self.texts = texts = {file: COMMENT.sub("", Path(file).read_text()) for file in sources}
        for file, text in texts.items():
            for name, bases in CLASS_HEAD.findall(text):
                self.bases[name] = {re.sub(r"<.*", "", base).split()[-1].split("::")[-1] for base in bases.split(",")}
                self.declared[name] = file
        for file, text in texts.items():
            for name in set(MEMBER_DEFINITION.findall(text)):
                self.defined.setdefault(name, set()).add(file)

    def derived(self, name, base):
        pending, seen = [name], set()
        while pending:
            current = pending.pop()
            if current == base:
                return True
            if current not in seen:
                seen.add(current)
                pending.extend(self.bases.get(current, ()))
        return False

    def files_of(self, name):
        """Its header, the sources named after it, split by concern or not, and any other that defines a member."""
        header = self.declared[name]
        beside = os.path.dirname(header)
        named = {file for file in self.texts if re.fullmatch(rf"{re.escape(beside)}/{name}(_\w+)?\.cpp", file)}
        return {header, *self.defined.get(name, ()), *named}

    def popups(self):
        return {name for name in self.bases if self.derived(name, POPUP_BASE)}

    def screens(self):
        """What the scene builds and shows, with the screens that those derive from."""
        shown = set()
        for file in self.defined.get(SCENE, ()):
            shown.update(re.findall(r"\b(\w+)::create\(", self.texts[file]))
        shown = {name for name in shown if name in self.bases and self.derived(name, SCREEN_BASE)} - self.popups()
        layers = {name for name in self.bases if name != SCREEN_BASE and self.derived(name, SCREEN_BASE)}
        return {name for name in layers if any(self.derived(screen, name) for screen in shown)}


@functools.cache
def popup_rule():
    """The files of popups and the headers that they may not bring in, with what each is; or why there is no rule."""
    classes = Classes(project_files())
    popups, screens = classes.popups() - {POPUP_BASE}, classes.screens()
    if not popups or not screens or SCENE not in classes.declared:
        # Renamed classes would otherwise leave the rule holding for nothing.
        return frozenset(), {}, f"the include check finds no {SCENE}, no popup derived from {POPUP_BASE} or no screen"
    popup_files = frozenset().union(*(classes.files_of(name) for name in popups | {POPUP_BASE}))
    forbidden = {classes.declared[name]: f"the screen {name}" for name in screens}
    forbidden[classes.declared[SCENE]] = f"{SCENE}.h"
    return popup_files, forbidden, ""


def check_popup_includes(file):
    popup_files, forbidden, _ = popup_rule()
    if file not in popup_files:
        return []
    problems = []
    for line, header in includes(file):
        # Another popup's header answers for itself.
        found = next((found for found in reached(header, popup_files) if found in forbidden), None)
        if found:
            through = "" if found == header else f" (through {header})"
            problems.append(
                f"{file}:{line}: a popup may not include {forbidden[found]}{through}; it reaches the scene through "
                "GameLayer::screens() and tells its opener through the opener's interface"
            )
    return problems


def check_includes(file):
    allowed = tuple(MAY_INCLUDE[layer_of(file)])
    problems = [
        f"{file}:{line}: this layer may not include {header}"
        for line, header in includes(file)
        if not header.startswith(allowed)
    ]
    return "\n".join(problems + check_popup_includes(file))


def check_python(file):
    try:
        ast.parse(Path(file).read_text(), file)
    except SyntaxError as error:
        return f"{file}:{error.lineno}: {error.msg}"
    return ""


def is_shell(file):
    return file.endswith(".sh") or (not Path(file).suffix and Path(file).read_bytes().startswith(b"#!/bin/bash"))


def include_checks(files):
    # Found here, once, rather than in each of the threads that check a file.
    if broken := popup_rule()[2]:
        yield str, broken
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
