"""Sky and land."""

import math
import random

from .canvas import Box, Canvas, Paint, vertical
from .colors import INK, WHITE, Color, rgb
from .effects import glow, rays
from .lettering import emoji

DAY_SKY = (rgb(0x45AEF7), rgb(0xCDEEFF))
GRASS = (rgb(0xB5E08C), rgb(0x7FCB5A), rgb(0x4FA93B))


def sun(c: Canvas, box: Box, color: Color = rgb(0xFFF3B8)) -> None:
    """The box is the disc; its light reaches far beyond."""
    rays(c, box.scaled(7), color.alpha(0.28), 12, 8)
    glow(c, box.scaled(3.6), color.alpha(0.85))
    c.oval(box).fill(vertical(box, color.lighter(0.6), color))


def cloud(c: Canvas, box: Box, color: Color = WHITE) -> None:
    with c.faded(0.92):
        c.rect(box.part(0, 0.55, 1, 0.45), box.h)
        for u, v, size in ((0.26, 0.56, 0.62), (0.5, 0.43, 0.86), (0.74, 0.6, 0.56)):
            c.oval(box.spot(u, v, size))
        c.fill(vertical(box, (0.45, color), (1, color.mix(DAY_SKY[0], 0.2))))


def ridge_height(u: float, seed: int, waves: float) -> float:
    """From -1 to 1: the skyline of `ridge` at that fraction of its width."""
    return 0.7 * math.sin(u * waves * math.tau + seed * 1.7) + 0.3 * math.sin(u * waves * 2.3 * math.tau + seed * 4.1)


def ridge(c: Canvas, box: Box, paint: Paint, swell: float, seed: int, waves: float = 1) -> None:
    """Fills the box from a rolling skyline, `swell` above and below its top edge, downwards."""
    skyline = [(box.at(step / 160, 0)[0], box.y + swell * ridge_height(step / 160, seed, waves)) for step in range(161)]
    c.polygon([*skyline, box.at(1, 1), box.at(0, 1)]).fill(paint)
    c.line(*skyline).stroke(WHITE.alpha(0.2), swell * 0.06 + 0.5)


def tree(c: Canvas, box: Box, color: Color = rgb(0x4FAE3A)) -> None:
    c.polygon([box.at(0.46, 0.5), box.at(0.54, 0.5), box.at(0.57, 1), box.at(0.43, 1)]).fill(rgb(0x8A5A33).mix(color, 0.15))
    for u, v, size, light in ((0.29, 0.52, 0.44, -0.12), (0.71, 0.52, 0.44, -0.18), (0.5, 0.33, 0.62, 0), (0.36, 0.36, 0.36, 0.1)):
        puff = box.spot(u, v, size)
        shade = color.lighter(light) if light >= 0 else color.darker(-light)
        c.oval(puff).fill(vertical(puff, shade.lighter(0.16), shade.darker(0.06)))


def pine(c: Canvas, box: Box, color: Color = rgb(0x2E8B57), snow: bool = False) -> None:
    c.rect(box.part(0.46, 0.8, 0.08, 0.2)).fill(rgb(0x6B4428).mix(color, 0.2))
    for top, reach in ((0.4, 0.36), (0.2, 0.28), (0, 0.2)):
        tier = box.part(0.5 - reach, top, 2 * reach, 0.26 + reach * 0.6)
        c.polygon([tier.at(0.5, 0), tier.at(1, 1), tier.at(0, 1)])
        tip = WHITE if snow else color.lighter(0.25)
        paint = vertical(tier, (0.3, tip), (0.62 if snow else 0.8, color), (1, color.darker(0.15)))
        c.outlined(paint, paint, box.w * 0.02)


def prop(c: Canvas, box: Box, symbol: str, flip: bool = False) -> None:
    """An emoji standing on the ground at the bottom of its box."""
    c.oval(box.part(0.12, 0.93, 0.76, 0.12)).fill(INK.alpha(0.16))
    emoji(c, box, symbol, flip, align=1)


def landscape(c: Canvas, box: Box, sky: tuple[Color, Color] = DAY_SKY, hills: tuple[Color, ...] = GRASS,
              horizon: float = 0.52, seed: int = 1) -> None:
    """Sun, clouds and rolling hills, from the farthest to the nearest."""
    chance = random.Random(seed)
    with c.rect(box).clipped():
        c.rect(box).fill(vertical(box.part(0, 0, 1, horizon), *sky))
        sun(c, box.spot(0.8, horizon * 0.45, 0.13))
        for u, v, w in ((0.06, 0.34, 0.15), (0.38, 0.14, 0.1), (0.56, 0.56, 0.08), (0.86, 0.6, 0.12)):
            cloud(c, Box(*box.at(u, v * horizon), box.w * w, box.w * w * 0.48))
        for index, color in enumerate(hills):
            top = horizon + (1 - horizon) * 0.82 * index / len(hills)
            land = box.part(0, top, 1, 1 - top)
            ridge(c, land, vertical(land, color.lighter(0.08), color.darker(0.14)), box.h * 0.045, seed + 2 * index)
            for _ in range(9 if index == 0 else 0):
                u = chance.random()
                y = land.y + box.h * (0.045 * ridge_height(u, seed, 1) + chance.uniform(-0.012, 0.015))
                tree(c, Box.around(land.at(u, 0)[0], y, box.h * chance.uniform(0.04, 0.06)), color.darker(0.18))
