"""Bitmap fonts in the text .fnt form."""

from __future__ import annotations

import math
from dataclasses import dataclass
from pathlib import Path

import numpy
import PIL.Image

from kit.canvas import Box, Canvas
from kit.colors import Color
from kit.lettering import FAMILY, advance, letters, text

from .packing import pack
from .picture import Picture
from .target import Target

ASCII = "".join(map(chr, range(32, 127)))
CHARACTERS = ASCII + "".join(map(chr, range(160, 256))).replace("\xad", "") + "–—‘’“”•…€™"
LINE_HEIGHT = 1.2  # in ems, like the next two
BASELINE = 0.95  # centres capitals in their line
MARGIN = 0.5  # room around a glyph for its outline and its accents
NO_INK = 10_000


@dataclass
class _Glyph:
    image: PIL.Image.Image
    left: int
    top: int
    advance: int
    fill_ends: numpy.ndarray  # per pixel row, from the pen
    ink_starts: numpy.ndarray


def _row_extents(image: PIL.Image.Image) -> tuple[numpy.ndarray, numpy.ndarray]:
    solid = numpy.asarray(image.getchannel("A")) > 150
    inked = solid.any(axis=1)
    starts = numpy.where(inked, solid.argmax(axis=1), NO_INK)
    ends = numpy.where(inked, image.width - solid[:, ::-1].argmax(axis=1), -NO_INK)
    return starts, ends


class BitmapFont(Target):
    """`size` and `width` (of the outline) are in points. `fill` is a colour, or a pair from top to bottom."""

    def __init__(self, name: str, size: float, fill: Color | tuple[Color, Color], outline: Color | None = None,
                 width: float = 0, drop: float = 0) -> None:
        super().__init__(name)
        self._size, self._fill, self._outline, self._width, self._drop = size, fill, outline, width, drop

    def pictures(self) -> dict[str, Picture]:
        def sample(c: Canvas, box: Box) -> None:
            text(c, box, "Quick Bingo 1,250!", self._size, self._fill, self._outline, self._width)

        return {self.name: Picture(round(self._size * 10), round(self._size * 1.6), sample)}

    def _glyph(self, character: str, scale: int) -> _Glyph:
        size = self._size * scale
        margin = math.ceil(size * MARGIN)
        styled, bare = (Canvas(math.ceil(size * 1.3) + 2 * margin, math.ceil(size * 1.3) + 2 * margin, 1) for _ in "ab")
        pen = (margin, margin + round(size * BASELINE))
        letters(styled, *pen, character, size, self._fill, self._outline, self._width * scale, self._drop * scale)
        letters(bare, *pen, character, size, self._fill)

        image = styled.image()
        bounds = image.getchannel("A").getbbox() or (margin, margin, margin + 1, margin + 1)
        # Rare letters get room for the outline on both sides, which spares the file thousands of kerning pairs.
        room = 0 if character in ASCII else round(self._width * scale * 0.4)
        return _Glyph(image.crop(bounds), bounds[0] - margin + room, bounds[1] - margin,
                      round(advance(character) * size + self._width * scale * 0.2) + 2 * room,
                      _row_extents(bare.image())[1] - margin, _row_extents(image)[0] - margin)

    def _kerning(self, glyphs: dict[str, _Glyph], scale: int) -> dict[tuple[str, str], int]:
        """The typeface's own, loosened wherever a letter's outline would cover the fill of the one before."""
        glyphs = {character: glyphs[character] for character in ASCII}
        starts = numpy.stack([glyph.ink_starts for glyph in glyphs.values()])
        pairs = {}
        for first, glyph in glyphs.items():
            least = (glyph.fill_ends - starts).max(axis=1) - glyph.advance
            for second, floor in zip(glyphs, least):
                natural = advance(first + second) - advance(first) - advance(second) if first.isalpha() else 0
                if amount := max(round(natural * self._size * scale), int(floor)):
                    pairs[first, second] = amount
        return pairs

    def write(self, folder: Path, scale: int) -> None:
        glyphs = {character: self._glyph(character, scale) for character in CHARACTERS}
        page, places = pack(self.name, {character: glyph.image for character, glyph in glyphs.items()})
        path = self.path_in(folder)
        page.save(path.with_suffix(".png"))

        size = self._size * scale
        fill = self._fill if isinstance(self._fill, Color) else self._fill[0].mix(self._fill[1], 0.5)
        lines = [
            f'info face="{FAMILY}" size={round(size)} unicode=1 padding=0,0,0,0',
            f"common lineHeight={round(size * LINE_HEIGHT)} base={round(size * BASELINE)} "
            f"scaleW={page.width} scaleH={page.height} pages=1",
            f"fallback fill={fill.hex()} outline={(self._outline or fill).hex()} width={round(self._width * scale)}",
            f'page id=0 file="{path.stem}.png"',
            f"chars count={len(glyphs)}",
        ]
        for character, glyph in glyphs.items():
            x, y = places[character]
            lines.append(f"char id={ord(character)} x={x} y={y} width={glyph.image.width} height={glyph.image.height} "
                         f"xoffset={glyph.left} yoffset={glyph.top} xadvance={glyph.advance} page=0")
        kerning = self._kerning(glyphs, scale)
        lines.append(f"kernings count={len(kerning)}")
        lines += [f"kerning first={ord(a)} second={ord(b)} amount={amount}" for (a, b), amount in kerning.items()]
        path.write_text("\n".join(lines) + "\n")
