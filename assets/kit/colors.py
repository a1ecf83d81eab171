"""The palette."""

from __future__ import annotations

import colorsys
from typing import NamedTuple


class Color(NamedTuple):
    r: float
    g: float
    b: float
    a: float = 1.0

    def mix(self, other: Color, amount: float) -> Color:
        return Color(*(mine + (theirs - mine) * amount for mine, theirs in zip(self, other)))

    def lighter(self, amount: float) -> Color:
        return self.mix(Color(1, 1, 1, self.a), amount)

    def darker(self, amount: float) -> Color:
        """Shades gain saturation, and yellows turn towards orange, where plain black would make them muddy."""
        hue, saturation, value = colorsys.rgb_to_hsv(self.r, self.g, self.b)
        if 0.05 < hue < 0.18:
            hue -= min(amount, 0.6) * 0.09
        return Color(*colorsys.hsv_to_rgb(hue, min(1, saturation * (1 + amount * 0.6)), value * (1 - amount)), self.a)

    def alpha(self, opacity: float) -> Color:
        return self._replace(a=opacity)

    def hex(self) -> str:
        return "".join(f"{round(channel * 255):02X}" for channel in self[:3])


def rgb(value: int, opacity: float = 1.0) -> Color:
    return Color((value >> 16) / 255, (value >> 8 & 255) / 255, (value & 255) / 255, opacity)


WHITE = rgb(0xFFFFFF)
BLACK = rgb(0x000000)
INK = rgb(0x17376B)  # outlines, and text on cream
CREAM = rgb(0xFFF7E3)
SAND = rgb(0xE6D5AC)
ICE = rgb(0xD6EBFD)
BROWN = rgb(0x7A3B0C)
WOOD = rgb(0xB9702F)
GOLD = rgb(0xFFCE31)
FRAME = rgb(0x2B7BD4)
BLUE = rgb(0x2F95EE)
ORANGE = rgb(0xFF9A1C)
GREEN = rgb(0x55BD2B)
RED = rgb(0xEC4136)
PURPLE = rgb(0x9B57E0)
PINK = rgb(0xF568A8)
TEAL = rgb(0x1EBDB8)
GREY = rgb(0x9AA7B6)

GOLD_LEAF = (rgb(0xFFF6A8), rgb(0xFFB81F))  # the fill of titles, from top to bottom
COLUMN_COLORS = dict(zip("BINGO", (BLUE, RED, PURPLE, GREEN, ORANGE)))
