"""Sprite sheets: a property list of frames beside its texture."""

from __future__ import annotations

import plistlib
from pathlib import Path
from typing import Any, Callable

from kit.canvas import Box, Canvas
from kit.colors import INK

from .packing import pack
from .picture import Drawing, Picture
from .target import AssetError, Target, declared, declaring_module, package


def _pressed(c: Canvas, box: Box, draw: Drawing, *args: Any, **options: Any) -> None:
    with c.shaded(0.2, INK.darker(0.5)):
        draw(c, box.inset(min(1, box.w / 40), min(1, box.h / 40)).moved(0, 0.5), *args, **options)


class Sheet(Target):
    """Frames are called as draw(canvas, box, *args, **options).

    The game has one frame cache, so a name means one picture everywhere, unless a sheet that is meant to replace
    another's frames says so with `overrides`.
    """

    def __init__(self, name: str, overrides: bool = False) -> None:
        super().__init__(name)
        self.overrides = overrides
        self._frames: dict[str, Picture] = {}
        self._trimmed: set[str] = set()

    def add(self, name: str, width: int, height: int, draw: Drawing, /, *args: Any, **options: Any) -> None:
        picture = Picture(width, height, draw, args, options)
        if self._frames.setdefault(name, picture) != picture:
            raise AssetError(f"{self.name} has two frames named {name}, the second from {declaring_module()}")
        self.modules.add(declaring_module())

    def picture(self, name: str, width: int, height: int) -> Callable[[Drawing], Drawing]:
        """`add` as a decorator."""

        def decorate(draw: Drawing) -> Drawing:
            self.add(name, width, height, draw)
            return draw

        return decorate

    def button(self, name: str, width: int, height: int, draw: Drawing, /, *args: Any, **options: Any) -> None:
        """Adds "x.png" and its pressed look "x_press.png"."""
        self.add(name, width, height, draw, *args, **options)
        self.add(name.replace(".png", "_press.png"), width, height, _pressed, draw, *args, **options)

    def animation(self, pattern: str, count: int, width: int, height: int, draw: Drawing, /, *args: Any,
                  loop: bool = False, **options: Any) -> None:
        """Adds frames 1 to count as draw(canvas, box, t, ...). t runs from 0 to 1; a loop stops one step short."""
        for index in range(count):
            name = pattern % (index + 1)
            self.add(name, width, height, draw, index / (count if loop else count - 1), *args, **options)
            self._trimmed.add(name)

    def pictures(self) -> dict[str, Picture]:
        return self._frames

    def write(self, folder: Path, scale: int) -> None:
        images, frames = {}, {}
        for name, picture in self._frames.items():
            image = picture.render(scale)
            frames[name] = {}
            if name in self._trimmed:
                bounds = image.getchannel("A").getbbox() or (0, 0, 1, 1)
                frames[name].update(offsetX=bounds[0], offsetY=bounds[1])
                frames[name].update(sourceWidth=image.width, sourceHeight=image.height)
                image = image.crop(bounds)
            images[name] = image

        page, places = pack(self.name, images)
        for name, (x, y) in places.items():
            frames[name].update(x=x, y=y, width=images[name].width, height=images[name].height)
        path = self.path_in(folder)
        # Not plain ".png": "loading.plist" and a loose "loading.png" must be able to live side by side.
        texture = path.with_name(f"{path.stem}.sheet.png")
        page.save(texture)
        path.write_bytes(plistlib.dumps({"frames": frames, "texture": texture.name}))


def sheet(name: str) -> Sheet:
    """The packaged sheet of that name. Any number of modules may add to it."""
    return declared.get(("app", name)) or package(Sheet(name))


def check_frame_names(targets: list[Target]) -> None:
    seen: dict[str, tuple[Sheet, Picture]] = {}
    for part in (part for target in targets for part in target.parts()):
        if isinstance(part, Sheet) and not part.overrides:
            for name, picture in part.pictures().items():
                first, known = seen.setdefault(name, (part, picture))
                if known != picture:
                    raise AssetError(f"{name} is one picture in {first.name} and another in {part.name}")
