"""The unit of building and caching, and the register of all units."""

from __future__ import annotations

import inspect
from pathlib import Path
from typing import TYPE_CHECKING, TypeVar

if TYPE_CHECKING:
    from .picture import Picture

RESOLUTIONS = {"HD": 2, "SD": 1}


class AssetError(Exception):
    """A mistake in the tables."""


class Target:
    """Something that writes a few files. It is rebuilt when one of the modules that it came from changes."""

    scaled = True  # whether each resolution has its own

    def __init__(self, name: str) -> None:
        self.name = name
        self.modules = {type(self).__module__, declaring_module()}

    def write(self, folder: Path, scale: int) -> None:
        raise NotImplementedError

    def inputs(self) -> bytes:
        """What the result depends on besides code."""
        return b""

    def pictures(self) -> dict[str, Picture]:
        """What a contact sheet shows."""
        return {}

    def parts(self) -> list[Target]:
        return [self]

    def path_in(self, folder: Path) -> Path:
        path = folder / self.name
        path.parent.mkdir(parents=True, exist_ok=True)
        return path


def declaring_module() -> str:
    """The module whose top level is running."""
    frame = inspect.currentframe()
    while frame.f_code.co_name != "<module>":
        frame = frame.f_back
    return frame.f_globals["__name__"]


declared: dict[tuple[str, str], Target] = {}
T = TypeVar("T", bound=Target)


def _declare(root: str, target: T) -> T:
    if declared.setdefault((root, target.name), target) is not target:
        raise AssetError(f"{target.name} is declared twice, the second time in {declaring_module()}")
    return target


def package(target: T) -> T:
    """Ships the target with the app."""
    return _declare("app", target)


def serve(target: T) -> T:
    """Has the local server offer the target; its name is its path there."""
    return _declare("server", target)
