"""Loose files and downloadable packs."""

from __future__ import annotations

import json
import plistlib
import tempfile
import zipfile
from pathlib import Path
from typing import Any

from .picture import Drawing, Picture
from .target import RESOLUTIONS, T, Target, declaring_module, package, serve


class Image(Target):
    """A picture in a file of its own. Opaque ones are stored as JPEG unless their name promises PNG."""

    def __init__(self, name: str, width: int, height: int, draw: Drawing, /, *args: Any, **options: Any) -> None:
        super().__init__(name)
        self._picture = Picture(width, height, draw, args, options)

    def pictures(self) -> dict[str, Picture]:
        return {self.name: self._picture}

    def write(self, folder: Path, scale: int) -> None:
        pixels = self._picture.render(scale)
        if self.name.endswith(".png") or pixels.getchannel("A").getextrema()[0] < 255:
            pixels.save(self.path_in(folder), "PNG")
        else:
            pixels.convert("RGB").save(self.path_in(folder), "JPEG", quality=93, subsampling=0)


class File(Target):
    """Given bytes; `scaled` puts them beside the pictures of each resolution."""

    def __init__(self, name: str, content: bytes, scaled: bool = False) -> None:
        super().__init__(name)
        self.scaled = scaled
        self._content = content

    def inputs(self) -> bytes:
        return self._content

    def write(self, folder: Path, scale: int) -> None:
        self.path_in(folder).write_bytes(self._content)


class Copy(File):
    """An existing file, unchanged."""

    def __init__(self, name: str, source: Path | str) -> None:
        super().__init__(name, Path(source).read_bytes())


class Pack(Target):
    """A download: "<name>_hd.zip" and "<name>_sd.zip", each holding its members under `folder`.

    `listing` names a file that lists the members, by which the game tells that a pack is complete.
    """

    scaled = False

    def __init__(self, name: str, folder: str = "", listing: str | None = "file_list.txt") -> None:
        super().__init__(name)
        self._folder = folder
        self._listing = listing
        self._members: list[Target] = []

    def add(self, member: T) -> T:
        self._members.append(member)
        self.modules.add(declaring_module())
        return member

    def parts(self) -> list[Target]:
        return [self, *self._members]

    def pictures(self) -> dict[str, Picture]:
        return {name: picture for member in self._members for name, picture in member.pictures().items()}

    def write(self, folder: Path, scale: int) -> None:
        for resolution, pack_scale in RESOLUTIONS.items():
            with zipfile.ZipFile(f"{self.path_in(folder)}_{resolution.lower()}.zip", "w") as archive:
                for name, content in self._contents(pack_scale).items():
                    # A ZipInfo made by hand has a fixed date, so equal packs are equal bytes.
                    entry = zipfile.ZipInfo(Path(self._folder, name).as_posix())
                    entry.external_attr = 0o644 << 16
                    archive.writestr(entry, content, zipfile.ZIP_DEFLATED)

    def _contents(self, scale: int) -> dict[str, bytes]:
        with tempfile.TemporaryDirectory() as scratch:
            for member in self._members:
                member.write(Path(scratch), scale)
            paths = sorted(path for path in Path(scratch).rglob("*") if path.is_file())
            contents = {path.relative_to(scratch).as_posix(): path.read_bytes() for path in paths}
        if self._listing:
            contents[self._listing] = json.dumps({"file_list": list(contents)}).encode()
        return contents


def property_list(name: str, values: dict[str, Any]) -> File:
    return File(name, plistlib.dumps(values), scaled=True)


def image(name: str, width: int, height: int, draw: Drawing, /, *args: Any, **options: Any) -> None:
    """Packages a loose picture in both resolutions."""
    package(Image(name, width, height, draw, *args, **options))


def server_image(name: str, width: int, height: int, draw: Drawing, /, *args: Any, **options: Any) -> None:
    """Offers a picture on the server. It has no resolutions, so its size is in pixels."""
    serve(Image(name, width, height, draw, *args, **options)).scaled = False
