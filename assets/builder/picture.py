from __future__ import annotations

from dataclasses import dataclass, field
from typing import Any, Callable

import PIL.Image

from kit.canvas import Canvas

Drawing = Callable[..., None]  # takes a canvas, a box and arguments of its own


@dataclass
class Picture:
    """A drawing with its size in points."""

    width: int
    height: int
    draw: Drawing
    args: tuple[Any, ...] = ()
    options: dict[str, Any] = field(default_factory=dict)

    def render(self, scale: int) -> PIL.Image.Image:
        canvas = Canvas(self.width, self.height, scale)
        self.draw(canvas, canvas.box, *self.args, **self.options)
        return canvas.image()
