"""Finds the targets, builds those that the cache lacks and brings the output folders up to date."""

import functools
import hashlib
import importlib.util
import multiprocessing
import os
import re
import shutil
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

from .sheet import check_frame_names
from .target import RESOLUTIONS, AssetError, Target, declared

SOURCES = Path(__file__).resolve().parent.parent
TABLE_FOLDERS = ("art", "audio")
IMPORT = re.compile(r"^(?:from ([\w.]+) import (\([^)]*\)|.*)|import ([\w.]+))", re.MULTILINE)


def discover() -> list[Target]:
    for folder in TABLE_FOLDERS:
        for path in sorted((SOURCES / folder).rglob("*.py")):
            importlib.import_module(".".join(path.relative_to(SOURCES).with_suffix("").parts))
    return list(declared.values())


@functools.cache
def _source(module: str) -> str:
    """Empty for what is not ours."""
    path = SOURCES.joinpath(*module.split("."))
    return "".join(file.read_text("utf-8") for file in (path.with_suffix(".py"), path / "__init__.py") if file.is_file())


@functools.cache
def _imports(module: str) -> set[str]:
    found = set()
    for origin, names, plain in IMPORT.findall(_source(module)):
        if origin.startswith("."):
            origin = importlib.util.resolve_name(origin, sys.modules[module].__package__)
        found |= {origin or plain, *(f"{origin}.{name}" for name in re.findall(r"\w+", names))}
    return {name for name in found if name in sys.modules and _source(name)}


def _key(root: str, target: Target) -> str:
    """A hash of the code behind a target. A module that reads data files adds what it read as its FINGERPRINT."""
    modules: set[str] = set()
    pending = {module for part in target.parts() for module in part.modules}
    while pending:
        modules |= pending
        pending = {imported for module in pending for imported in _imports(module)} - modules

    digest = hashlib.sha256(f"{root}/{target.name}\0{_source(__name__)}".encode())
    for module in sorted(modules):
        digest.update((_source(module) + getattr(sys.modules[module], "FINGERPRINT", "")).encode())
    for part in target.parts():
        digest.update(part.inputs())
    return digest.hexdigest()[:32]


def _make(address: tuple[str, str], entry: Path) -> None:
    target = declared[address]
    with tempfile.TemporaryDirectory(dir=entry.parent) as scratch:
        draft = Path(scratch, "draft")
        folders = {f"asset/{name}": scale for name, scale in RESOLUTIONS.items()} if target.scaled else {"": 1}
        for folder, scale in folders.items():
            target.write(draft / folder, scale)
        try:
            draft.rename(entry)
        except OSError:
            # Another checkout may have finished the same entry first.
            if not entry.exists():
                raise


def _fill_cache(entries: dict[tuple[str, str], Path]) -> None:
    missing = {address: entry for address, entry in entries.items() if not entry.exists()}
    if missing:
        # Targets hold lambdas, which cannot be sent to a worker: forked workers have them already.
        workers = min(len(missing), len(os.sched_getaffinity(0)))
        with ProcessPoolExecutor(workers, multiprocessing.get_context("fork")) as pool:
            list(pool.map(_make, missing, missing.values()))


def build(roots: dict[str, Path], cache: Path, installed: dict[str, str], prune: bool) -> dict[str, str]:
    """`installed` and the result give the key of each output file. Files of other origin are left alone."""
    check_frame_names(discover())
    cache.mkdir(parents=True, exist_ok=True)
    entries = {address: cache / _key(address[0], target) for address, target in declared.items()}
    _fill_cache(entries)

    outputs: dict[Path, tuple[Path, str]] = {}
    for (root, name), entry in entries.items():
        for source in (path for path in entry.rglob("*") if path.is_file()):
            output = roots[root] / source.relative_to(entry)
            if output in outputs:
                raise AssetError(f"{name} writes {output}, which something else writes too")
            outputs[output] = (source, entry.name)

    for output, (source, key) in outputs.items():
        if installed.get(str(output)) != key:
            output.parent.mkdir(parents=True, exist_ok=True)
            # Replaced whole, because a game or a test may be reading it.
            shutil.copyfile(source, f"{output}.new")
            os.replace(f"{output}.new", output)
    for stale in set(map(Path, installed)) - set(outputs):
        stale.unlink()
    if prune:
        for unused in set(cache.iterdir()) - set(entries.values()):
            shutil.rmtree(unused)
    return {str(output): key for output, (_, key) in outputs.items()}
