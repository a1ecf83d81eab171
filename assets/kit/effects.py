"""Light and motion. `t` is an animation's progress from 0 to 1."""

import math
import random
from typing import Callable

from .canvas import Box, Canvas, polar, radial
from .colors import COLUMN_COLORS, GOLD, WHITE, Color


def ease_out(t: float) -> float:
    return 1 - (1 - t) ** 3


def overshoot(t: float) -> float:
    """From 0 to 1 by way of 1.1."""
    return 1 + 2.7 * (t - 1) ** 3 + 1.7 * (t - 1) ** 2


def pulse(t: float) -> float:
    """From 0 to 1 and back."""
    return math.sin(math.pi * t) ** 2


def glow(c: Canvas, box: Box, color: Color = WHITE) -> None:
    fade = radial(box.cx, box.cy, box.side / 2, color, (0.45, color.alpha(color.a * 0.4)), color.alpha(0))
    c.circle(box.cx, box.cy, box.side / 2).fill(fade)


def rays(c: Canvas, box: Box, color: Color = GOLD.lighter(0.5), count: int = 14, degrees: float = 0) -> None:
    radius = box.side / 2
    for index in range(count):
        angle = degrees + 360 * index / count
        c.polygon([(box.cx, box.cy), *(polar(box.cx, box.cy, radius, angle + side * 90 / count) for side in (-1, 1))])
    c.fill(radial(box.cx, box.cy, radius, color, (0.5, color.alpha(color.a * 0.55)), (0.98, color.alpha(0))))


def sparkle(c: Canvas, box: Box, color: Color = WHITE) -> None:
    centre = box.at(0.5, 0.5)
    tips = [polar(*centre, box.side / 2, 90 * quarter) for quarter in range(1, 5)]
    c.curve(tips[-1], *(point for tip in tips for point in (centre, centre, tip))).fill(color)


def burst(c: Canvas, box: Box, t: float, shape: Callable[[Canvas, Box], None] = sparkle, count: int = 8) -> None:
    """Small shapes fly outwards and fade."""
    with c.faded(min(1, 3 * (1 - t))):
        for index in range(count):
            reach = box.side * (0.08 + (0.33 if index % 2 else 0.24) * ease_out(t))
            shape(c, Box.around(*polar(box.cx, box.cy, reach, 360 * index / count + 25 * t), box.side * (0.22 - 0.07 * t)))


def confetti(c: Canvas, box: Box, count: int = 40, seed: int = 1) -> None:
    chance = random.Random(seed)
    for _ in range(count):
        piece = Box.around(*box.inset(4).at(chance.random(), chance.random()), chance.uniform(4, 7), 3)
        with c.turned(piece, chance.uniform(0, 180)):
            c.rect(piece, 1).fill(chance.choice([GOLD, *COLUMN_COLORS.values()]).lighter(0.15))
