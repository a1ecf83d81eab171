"""Pieces of the rooms' scenery. Scenes are always drawn at the window's size, so these take plain coordinates."""

import random
from typing import Iterator

from kit import *

STAGE = Box(0, 0, *WINDOW)


def below(y: float) -> Box:
    return Box(0, y, STAGE.w, STAGE.h - y)


def standing(x: float, ground: float, size: float) -> Box:
    return Box(x - size / 2, ground - size, size, size)


def scatter(box: Box, count: int, seed: int) -> Iterator[tuple[float, float, float]]:
    """Points from the back to the front, each with a number from 0 to 1 to vary it by."""
    chance = random.Random(seed)
    for v in sorted(chance.random() for _ in range(count)):
        yield *box.at(chance.random(), v), chance.random()


def sky(c: Canvas, horizon: float, *colors: int) -> None:
    c.rect(STAGE).fill(vertical(Box(0, 0, STAGE.w, horizon), *map(rgb, colors)))


def land(c: Canvas, y: float, top: int, bottom: int, swell: float, seed: int, waves: float = 1) -> None:
    ridge(c, below(y), vertical(below(y - swell), rgb(top), rgb(bottom)), swell, seed, waves)


def clouds(c: Canvas, *places: tuple[float, float, float], color: Color = WHITE) -> None:
    for x, y, width in places:
        cloud(c, Box.around(x, y, width, width * 0.46), color)


def stars(c: Canvas, height: float, count: int) -> None:
    for x, y, size in scatter(Box(0, 0, STAGE.w, height), count, 3):
        if size > 0.9:
            sparkle(c, Box.around(x, y, 11), GOLD.lighter(0.75))
        else:
            c.circle(x, y, 0.4 + size).fill(WHITE.alpha(0.35 + size * 0.6))


def mountain(c: Canvas, x: float, ground: float, width: float, height: float, color: Color, snow: bool = False) -> None:
    box = Box(x - width / 2, ground - height, width, height)
    outline = [box.at(*point) for point in ((0, 1), (0.26, 0.48), (0.33, 0.42), (0.5, 0), (0.66, 0.34), (0.73, 0.42), (1, 1))]
    with c.polygon(outline).clipped():
        c.rect(box).fill(vertical(box, color, color.lighter(0.22)))
        if snow:
            hem = ((0, 0), (1, 0), (0.7, 0.44), (0.61, 0.33), (0.55, 0.46), (0.47, 0.32), (0.4, 0.45), (0.3, 0.36))
            c.polygon(box.at(*point) for point in hem).fill(WHITE)
        shade = ((0.5, 0), (0.53, 0.3), (0.48, 0.5), (0.58, 0.72), (0.54, 1), (1, 1), (1, 0))
        c.polygon(box.at(*point) for point in shade).fill(INK.alpha(0.2))


def ripples(c: Canvas, box: Box, count: int, color: Color, seed: int = 1) -> None:
    for x, y, size in scatter(box, count, seed):
        reach = (4 + 12 * size) * (0.5 + (y - box.y) / box.h)
        c.line((x - reach, y), (x + reach, y)).stroke(color, 1.5)


def flower(c: Canvas, x: float, y: float, size: float, color: Color) -> None:
    for petal in range(5):
        c.circle(*polar(x, y, size * 0.6, 72 * petal), size * 0.48)
    c.fill(color).circle(x, y, size * 0.4).fill(ORANGE if color == GOLD else GOLD)


def tuft(c: Canvas, x: float, y: float, size: float, color: Color) -> None:
    for lean in (-0.6, 0, 0.6):
        c.curve((x + lean * 3, y), (x + lean * 3, y - size / 2), (x + lean * size / 2, y - size * 0.8), (x + lean * size, y - size))
    c.stroke(color, 1.2)


def frond(c: Canvas, x: float, y: float, length: float, degrees: float, color: Color) -> None:
    """A leaf growing from (x, y)."""
    with c.turned(Box.around(x, y, 0), degrees):
        box = Box(x - length * 0.26, y - length, length * 0.52, length)
        c.curve((x, y), box.at(-0.1, 0.7), box.at(0.1, 0.25), box.at(0.5, 0), box.at(0.9, 0.25), box.at(1.1, 0.7), (x, y))
        c.fill(horizontal(box, color.lighter(0.16), (0.5, color), (0.5, color.darker(0.16)), (1, color.darker(0.08))))
        for v in (0.4, 0.55, 0.7, 0.85):
            c.line(box.at(0.26, v - 0.13), box.at(0.5, v), box.at(0.74, v - 0.13))
        c.line((x, y), box.at(0.5, 0.08)).stroke(color.lighter(0.35).alpha(0.6), length * 0.012)


def beam(c: Canvas, x: float, y: float, degrees: float, spread: float, color: Color, length: float = 420) -> None:
    c.polygon([(x, y), polar(x, y, length, degrees - spread), polar(x, y, length, degrees + spread)])
    c.fill(radial(x, y, length, color, color.alpha(0)))


def props(c: Canvas, *places: tuple[str, float, float, float]) -> None:
    """Each is a symbol, its x, the ground under it and its size. Those on the left are turned to face the middle."""
    for symbol, x, ground, size in places:
        prop(c, standing(x, ground, size), symbol, flip=x < STAGE.cx)
