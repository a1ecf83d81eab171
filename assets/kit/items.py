"""What a player owns: currencies, power-ups and their containers."""

from typing import Callable

from .canvas import Box, Canvas, horizontal, radial, vertical
from .colors import BLUE, BROWN, CREAM, GOLD, GREEN, GREY, INK, ORANGE, PINK, PURPLE, RED, WHITE, WOOD, Color, rgb
from .effects import glow, sparkle
from .lettering import emoji, text
from .shapes import orb, seal, star, star_path, tile

Shape = Callable[[Canvas, Box], None]


def _disc(c: Canvas, box: Box, color: Color) -> Box:
    """A thick disc seen slightly from above. Returns its face."""
    face = box.spot(0.5, 0.47, 0.86)
    edge = face.moved(0, face.h * 0.07)
    c.oval(edge).oval(face).outlined(color.darker(0.25), color.darker(0.52), box.side * 0.03)
    c.oval(face).fill(vertical(face, color.lighter(0.4), color, color.darker(0.05)))
    return face


def coin(c: Canvas, box: Box) -> None:
    face = _disc(c, box, GOLD)
    inner = face.scaled(0.74)
    c.oval(inner).outlined(vertical(inner, GOLD.darker(0.1), GOLD), GOLD.darker(0.25), face.w * 0.025)
    text(c, inner, "M", inner.h * 0.68, GOLD.lighter(0.7), GOLD.darker(0.3), inner.h * 0.045)
    c.arc(face.cx, face.cy, face.w * 0.445, -70, -20).stroke(WHITE.alpha(0.85), face.w * 0.05)


def chip(c: Canvas, box: Box, color: Color = RED) -> None:
    face = _disc(c, box, color)
    with c.oval(face).clipped():
        for index in range(6):
            with c.turned(face, 60 * index):
                c.rect(face.part(0.405, -0.02, 0.19, 0.175), face.w * 0.02).fill(WHITE)
    inner = face.scaled(0.53)
    c.oval(inner).outlined(vertical(inner, color.darker(0.12), color.lighter(0.12)), WHITE, face.w * 0.04)
    star_path(c, inner.scaled(0.7)).outlined(WHITE, WHITE, face.w * 0.01)


def gem(c: Canvas, box: Box, color: Color = rgb(0x35C3F5)) -> None:
    b = box.sized(box.side * 0.92)
    crown = [b.at(u, 0.12) for u in (0.22, 0.5, 0.78)]
    girdle = [b.at(u, 0.38) for u in (0, 0.3, 0.7, 1)]
    tip = b.at(0.5, 0.96)
    c.polygon([crown[0], crown[2], girdle[3], tip, girdle[0]]).outlined(color, color.darker(0.52), b.w * 0.035)
    facets = [
        ((crown[0], girdle[0], girdle[1]), color.lighter(0.45)), ((crown[0], crown[1], girdle[1]), color.lighter(0.85)),
        ((crown[1], girdle[1], girdle[2]), color.lighter(0.55)), ((crown[1], crown[2], girdle[2]), color.lighter(0.3)),
        ((crown[2], girdle[2], girdle[3]), color), ((girdle[0], girdle[1], tip), color.darker(0.06)),
        ((girdle[1], girdle[2], tip), color.lighter(0.25)), ((girdle[2], girdle[3], tip), color.darker(0.24)),
    ]
    for corners, shade in facets:
        c.polygon(corners).fill(shade)
    sparkle(c, b.spot(0.3, 0.36, 0.4))


def key(c: Canvas, box: Box, color: Color = GOLD) -> None:
    b = box.sized(box.side * 1.08)
    with c.turned(b, 45), c.faded(1):
        bow, hole = b.spot(0.5, 0.24, 0.46), b.spot(0.5, 0.21, 0.15)
        c.oval(bow).rect(b.part(0.435, 0.4, 0.13, 0.6), b.w * 0.06)
        for v in (0.7, 0.86):
            c.rect(b.part(0.5, v, 0.23, 0.1), b.w * 0.03)
        c.outlined(horizontal(bow, color.lighter(0.55), color, color.darker(0.14)), color.darker(0.52), b.w * 0.03)
        c.arc(bow.cx, bow.cy, bow.w * 0.39, -130, -60).stroke(WHITE.alpha(0.85), b.w * 0.035)
        c.oval(hole).stroke(color.darker(0.52), b.w * 0.06, keep=True).erase()


def bolt(c: Canvas, box: Box, color: Color = GOLD) -> None:
    b = box.sized(box.side * 0.9)
    corners = ((0.4, 0), (0.76, 0), (0.58, 0.36), (0.84, 0.36), (0.32, 1), (0.44, 0.56), (0.18, 0.56))
    c.polygon(b.at(*corner) for corner in corners)
    c.outlined(vertical(b, color.lighter(0.6), color, color.darker(0.08)), color.darker(0.52), b.w * 0.04)


def power(c: Canvas, box: Box) -> None:
    """Power-ups in general."""
    bolt(c, orb(c, box, PURPLE).scaled(0.8))


def experience(c: Canvas, box: Box) -> None:
    star(c, box, BLUE.lighter(0.15))
    text(c, box.spot(0.5, 0.56, 0.62), "XP", box.side * 0.36)


def chest(c: Canvas, box: Box, opening: float = 0, color: Color = WOOD) -> None:
    """`opening` runs from 0 (shut) to 1."""
    b = box.sized(box.side * 0.92)
    line, edge = b.w * 0.03, BROWN.darker(0.3)
    base = b.part(0.04, 0.5, 0.92, 0.44)
    lid = b.part(0.02, 0.14 - 0.14 * opening, 0.96, 0.38 - 0.12 * opening)

    def banded(part: Box, radius: float) -> None:
        c.rect(part, radius).outlined(vertical(part, color.lighter(0.22), color.darker(0.22)), edge, line)
        with c.rect(part, radius).clipped():
            c.line(part.at(0, 0.5), part.at(1, 0.5)).stroke(color.darker(0.35), line * 0.6)
            for u in (0.12, 0.74):
                c.rect(part.part(u, -0.1, 0.14, 1.2)).outlined(vertical(part, GOLD.lighter(0.5), GOLD.darker(0.1)), edge, line / 2)

    if opening:
        c.rect(b.part(0.08, 0.2, 0.84, 0.4)).fill(edge)
    banded(lid, b.w * 0.15)
    if opening:
        with c.faded(opening * 2):
            glow(c, b.spot(0.5, 0.45, 0.95), GOLD.lighter(0.6))
            for u, shape in ((0.24, coin), (0.76, coin), (0.5, gem)):
                shape(c, b.spot(u, 0.56 - (0.17 if shape is gem else 0.1) * opening, 0.34))
    banded(base, b.w * 0.06)
    c.rect(b.part(0.02, 0.48, 0.96, 0.08), line).outlined(GOLD, edge, line * 0.7)
    clasp = b.spot(0.5, 0.57, 0.22)
    c.rect(clasp, b.w * 0.06).outlined(vertical(clasp, GOLD.lighter(0.6), GOLD.darker(0.08)), edge, line * 0.7)
    c.oval(clasp.part(0.36, 0.24, 0.28, 0.3)).rect(clasp.part(0.43, 0.4, 0.14, 0.36)).fill(edge)


def padlock(c: Canvas, box: Box, unlocked: bool = False) -> None:
    b = box.sized(box.side * 0.92)
    steel = GREY.lighter(0.6)
    with c.turned(b.spot(0.7, 0.45, 0.1), 22 if unlocked else 0):
        c.curve(b.at(0.3, 0.32), b.at(0.3, 0.01), b.at(0.7, 0.01), b.at(0.7, 0.32))
        c.line(b.at(0.7, 0.32), b.at(0.7, 0.5)).line(b.at(0.3, 0.32), b.at(0.3, 0.34 if unlocked else 0.5))
        c.stroke(INK, b.w * 0.18, keep=True).stroke(steel, b.w * 0.11)
    body = b.part(0.13, 0.44, 0.74, 0.54)
    c.rect(body, b.w * 0.13).outlined(vertical(body, GOLD.lighter(0.5), GOLD, GOLD.darker(0.12)), BROWN, b.w * 0.035)
    c.oval(body.spot(0.5, 0.4, 0.3)).rect(body.part(0.455, 0.45, 0.09, 0.32), b.w * 0.03).fill(BROWN)


def dauber(c: Canvas, box: Box, color: Color = RED) -> None:
    """The ink bottle, with the daub that it has just made."""
    b = box.sized(box.side * 0.94)
    c.oval(b.part(0.02, 0.76, 0.56, 0.22)).outlined(color.lighter(0.15), color.darker(0.3), b.w * 0.02)
    with c.turned(b, 32):
        body, line = b.part(0.34, -0.03, 0.36, 0.68), b.w * 0.03
        c.rect(b.part(0.42, 0.7, 0.2, 0.2), b.w * 0.08).outlined(color, color.darker(0.52), line)
        c.rect(b.part(0.39, 0.62, 0.26, 0.15), b.w * 0.03).outlined(WHITE, color.darker(0.52), line)
        c.rect(body, b.w * 0.12).outlined(horizontal(body, color.lighter(0.4), color, color.darker(0.2)), color.darker(0.52), line)
        c.rect(body.part(0, 0.3, 1, 0.42)).fill(horizontal(body, WHITE, CREAM, CREAM.darker(0.15)))
        star_path(c, body.spot(0.5, 0.52, 0.66)).fill(color)


def ticket(c: Canvas, box: Box, color: Color = PINK, symbol: str = "🤝") -> None:
    b = box.sized(box.side * 0.86, box.side * 0.56)
    with c.turned(b, -14), c.faded(1):
        c.rect(b, b.h * 0.14).outlined(vertical(b, color.lighter(0.35), color), color.darker(0.5), b.h * 0.05)
        with c.rect(b, b.h * 0.14).clipped():
            c.oval(b.spot(0, 0.5, 0.3)).oval(b.spot(1, 0.5, 0.3)).stroke(color.darker(0.5), b.h * 0.1)
        c.oval(b.spot(0, 0.5, 0.3)).oval(b.spot(1, 0.5, 0.3)).erase()
        c.rect(b.part(0.17, 0.12, 0.66, 0.76), b.h * 0.1).fill(CREAM)
        emoji(c, b.scaled(0.6), symbol)


def bingo_card(c: Canvas, box: Box, color: Color = BLUE) -> None:
    """A miniature with a winning diagonal."""
    b = box.sized(box.side * 0.82)
    c.rect(b, b.w * 0.14).outlined(vertical(b, color.lighter(0.2), color.darker(0.1)), color.darker(0.5), b.w * 0.04)
    for row in range(3):
        for column in range(3):
            cell = b.spot(0.21 + 0.29 * column, 0.21 + 0.29 * row, 0.25)
            c.rect(cell, cell.w * 0.22).fill(CREAM)
            if row + column == 2:
                c.oval(cell.scaled(0.8)).fill(RED)


def _tagged(shape: Shape, label: str, color: Color) -> Shape:
    def draw(c: Canvas, box: Box) -> None:
        b = box.sized(box.side)
        shape(c, b.spot(0.47, 0.46, 0.92))
        text(c, b.part(0.42, 0.6, 0.58, 0.36), label, b.h * 0.42, WHITE, color.darker(0.5))

    return draw


def instant_bingo(c: Canvas, box: Box) -> None:
    bingo_card(c, box.spot(0.5, 0.46, 0.96), GREEN)
    with c.turned(box, -10):
        text(c, box.sized(box.side * 0.98).moved(0, box.side * 0.2), "BINGO", None, GOLD.lighter(0.2), BROWN)


def multiplier(c: Canvas, box: Box, label: str = "2x", color: Color = ORANGE) -> None:
    seal(c, box, color)
    text(c, box.sized(box.side * 0.72), label, box.side * 0.52, WHITE, color.darker(0.55))


def wildcard(c: Canvas, box: Box) -> None:
    b = box.sized(box.side * 0.64, box.side * 0.84)
    with c.turned(b, 10):
        c.rect(b, b.w * 0.16).outlined(WHITE, PURPLE.darker(0.5), b.w * 0.045)
        c.rect(b.inset(b.w * 0.07), b.w * 0.1).fill(radial(b.cx, b.cy, b.h / 2, PINK, PURPLE))
        text(c, b, "?", b.h * 0.66, GOLD.lighter(0.3), PURPLE.darker(0.5))


def portrait(c: Canvas, box: Box, symbol: str = "🦊", color: Color = CREAM) -> None:
    tile(c, box.sized(box.side), color, box.side * 0.2, GOLD)
    emoji(c, box.spot(0.5, 0.48, 0.64), symbol)


def icon(c: Canvas, box: Box, symbol: str) -> None:
    """An emoji that stands out from any background."""
    with c.shadowed(box.side * 0.018, box.side * 0.025, INK.darker(0.4).alpha(0.6)):
        emoji(c, box.spot(0.5, 0.48, 0.88), symbol)


def gift(c: Canvas, box: Box) -> None:
    icon(c, box, "🎁")


_HEAPS = ((1,), (2,), (1, 2), (2, 3), (1, 2, 3), (2, 3, 4), (1, 2, 3, 4), (2, 3, 4, 5))  # rows from the back


def heap(c: Canvas, box: Box, shape: Shape, size: int) -> None:
    """A pile that grows with `size`, from 1 to 8."""
    rows = _HEAPS[size - 1]
    across, up = 0.6, 0.4
    item = min(box.w / (1 + across * (max(rows) - 1)), box.h / (1 + up * (len(rows) - 1)), box.side * 0.78)
    for row, count in enumerate(rows):
        y = box.cy + (row - (len(rows) - 1) / 2) * item * up
        for offset in sorted((index - (count - 1) / 2 for index in range(count)), key=abs, reverse=True):
            shape(c, Box.around(box.cx + offset * item * across, y, item))


def _stock(shape: Shape) -> Shape:
    return _tagged(shape, "+", GREEN)


POWERS: dict[str, Shape] = {
    "daub": dauber, "daub5": _tagged(lambda c, box: dauber(c, box, PURPLE), "x5", PURPLE), "bingo": instant_bingo,
    "coin": _stock(coin), "chip": _stock(chip), "gem": _stock(gem), "chest": chest, "double": multiplier,
}

ITEMS: dict[str, Shape] = {
    "coin": coin, "chip": chip, "key": key, "power": power, "gem": gem, "xp": experience, "dauber": dauber,
    "treasure": lambda c, box: icon(c, box, "🏺"), "frame": portrait, "wildcard": wildcard,
    "multiplier": lambda c, box: multiplier(c, box, "x2", PURPLE),
    "unlimited": _tagged(bingo_card, "∞", BLUE), "combo": lambda c, box: chest(c, box, 1), "friendship": ticket,
}
