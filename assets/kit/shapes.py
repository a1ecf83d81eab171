"""The furniture of the screens. Every shape stays inside its box, shadow included."""

from .canvas import Box, Canvas, polar, radial, vertical
from .colors import BLUE, COLUMN_COLORS, CREAM, FRAME, GOLD, GREEN, ICE, INK, RED, SAND, WHITE, Color
from .lettering import text


def nothing(c: Canvas, box: Box) -> None:
    """For frames that only take up room or catch touches."""


def shadow(c: Canvas, box: Box, radius: float, spread: float = 1.5, opacity: float = 0.4) -> None:
    """The soft shadow of a rounded rectangle, reaching `spread` beyond it."""
    steps = 6
    for step in range(steps):
        reach = spread * (1 - 1.6 * step / steps)
        c.rect(box.inset(-reach), radius + reach).fill(INK.darker(0.5).alpha(opacity / steps))


def _lifted(c: Canvas, box: Box, radius: float, spread: float = 1) -> Box:
    """Draws a drop shadow, and returns what is left of the box for the thing that casts it."""
    body = Box(box.x + spread, box.y + spread / 2, box.w - 2 * spread, box.h - 2.5 * spread)
    shadow(c, body.moved(0, spread), radius, spread, 0.55)
    return body


def plate(c: Canvas, box: Box, color: Color = BLUE, radius: float | None = None, label: str = "",
          size: float | None = None) -> None:
    """A glossy button."""
    radius = min(box.side * 0.34, 12) if radius is None else radius
    body = _lifted(c, box, radius)
    c.rect(body, radius).fill(color.darker(0.42))
    lip = body.inset(1)
    c.rect(lip, radius - 1).fill(color.darker(0.2))
    face = Box(lip.x, lip.y, lip.w, lip.h - min(2, box.h * 0.06))
    c.rect(face, radius - 1).fill(vertical(face, color.lighter(0.3), (0.55, color), color.darker(0.05)))
    c.rect(face.inset(0.4), radius - 1.4).stroke(vertical(face, WHITE.alpha(0.65), WHITE.alpha(0.08)), 0.8)
    gloss = Box(face.x + 2, face.y + 1.5, face.w - 4, min(face.h * 0.44, 16))
    with c.rect(face.inset(1.5), radius - 2.5).clipped():
        c.rect(gloss, radius - 2.5).fill(vertical(gloss, WHITE.alpha(0.4), WHITE.alpha(0.1)))
    if label:
        text(c, face.inset(3, 0), label, size or face.h * 0.56, WHITE, color.darker(0.55))


def panel(c: Canvas, box: Box, color: Color = FRAME, radius: float = 16, rim: Color = WHITE) -> None:
    """The frame of a popup or a card."""
    body = _lifted(c, box, radius, 1.6)
    c.rect(body, radius).fill(rim)
    face = body.inset(2.2)
    c.rect(face, radius - 2.2).fill(vertical(face, color.lighter(0.2), color.darker(0.14)))
    c.rect(face.inset(0.5), radius - 2.7).stroke(color.darker(0.3).alpha(0.55), 1)
    c.rect(face.inset(1.5), radius - 3.7).stroke(vertical(face, WHITE.alpha(0.45), WHITE.alpha(0.05)), 1)


def well(c: Canvas, box: Box, color: Color = CREAM, radius: float = 11) -> None:
    """A sunken area that holds content."""
    c.rect(box, radius).fill(color)
    with c.rect(box, radius).clipped():
        for width in (1.5, 3, 4.5, 6):
            c.rect(box.inset(-0.6).moved(0, 0.9), radius + 0.6).stroke(color.darker(0.55).alpha(0.11), width)


def tile(c: Canvas, box: Box, color: Color = ICE, radius: float = 9, rim: Color | None = None) -> None:
    """A raised card that lies in a well."""
    body = _lifted(c, box, radius)
    border = 1.8 if rim else 0.9
    edge = vertical(body, rim.lighter(0.25), rim.darker(0.1)) if rim else color.darker(0.25)
    c.rect(body, radius).fill(edge)
    face = body.inset(border)
    c.rect(face, radius - border).fill(vertical(face, color.lighter(0.65), color))
    c.rect(face.inset(0.5), radius - border - 0.5).stroke(WHITE.alpha(0.7), 1)


def pill(c: Canvas, box: Box, color: Color = INK.alpha(0.7)) -> None:
    """The dark bed of a counter or a progress bar."""
    c.rect(box, box.side).fill(vertical(box, color.darker(0.35), color))
    c.rect(box.inset(0.4), box.side).stroke(vertical(box, INK.alpha(0.3), WHITE.alpha(0.05), WHITE.alpha(0.4)), 0.8)


def bar(c: Canvas, box: Box, color: Color = GREEN) -> None:
    """The filling of a progress bar."""
    c.rect(box, box.side).fill(vertical(box, color.lighter(0.3), color, color.darker(0.18)))
    gloss = Box(box.x + box.h * 0.25, box.y + box.h * 0.12, box.w - box.h * 0.5, box.h * 0.32)
    c.rect(gloss, gloss.h).fill(WHITE.alpha(0.4))


def orb(c: Canvas, box: Box, color: Color = RED, rim: Color | None = None) -> Box:
    """A glossy sphere. Returns the square that it fills."""
    body = box.sized(box.side * 0.92).moved(0, -box.side * 0.025)
    shadow(c, body.moved(0, box.side * 0.035), body.w / 2, box.side * 0.03, 0.55)
    c.oval(body).fill(rim or color.darker(0.42))
    face = body.scaled(0.86 if rim else 0.94)
    light = radial(*face.at(0.4, 0.28), face.w * 0.78, color.lighter(0.4), (0.5, color), color.darker(0.3))
    c.oval(face).fill(light)
    gloss = face.part(0.18, 0.04, 0.64, 0.42)
    c.oval(gloss).fill(vertical(gloss, WHITE.alpha(0.55), WHITE.alpha(0.03)))
    return body


def ball(c: Canvas, box: Box, column: str = "B", label: str = "") -> None:
    """A bingo ball in its column's colour. Without a label, the letter is on its face."""
    body = orb(c, box, COLUMN_COLORS[column])
    face = body.spot(0.5, 0.56 if label else 0.5, 0.62)
    c.oval(face).fill(vertical(face, WHITE, ICE))
    text(c, face, label or column, face.h * (0.62 if label else 0.78), INK, None)
    if label:
        text(c, body.spot(0.5, 0.15, 0.3), column, body.h * 0.19, WHITE, None)


SIGNS = {
    "close": [[(0, 0), (1, 1)], [(1, 0), (0, 1)]],
    "plus": [[(0.5, -0.1), (0.5, 1.1)], [(-0.1, 0.5), (1.1, 0.5)]],
    "minus": [[(-0.1, 0.5), (1.1, 0.5)]],
    "info": [[(0.5, -0.15), (0.5, -0.14)], [(0.5, 0.42), (0.5, 1.12)]],
    "check": [[(-0.1, 0.55), (0.33, 0.98), (1.1, 0.05)]],
    "left": [[(0.7, -0.05), (0.15, 0.5), (0.7, 1.05)]],
    "right": [[(0.3, -0.05), (0.85, 0.5), (0.3, 1.05)]],
    "up": [[(-0.05, 0.7), (0.5, 0.15), (1.05, 0.7)]],
    "down": [[(-0.05, 0.3), (0.5, 0.85), (1.05, 0.3)]],
}


def sign(c: Canvas, box: Box, name: str, color: Color = WHITE, outline: Color = INK) -> None:
    """One of SIGNS, in thick round strokes."""
    area = box.sized(box.side * 0.56)
    for stroke in SIGNS[name]:
        c.line(*(area.at(*point) for point in stroke))
    c.stroke(outline, box.side * 0.29, keep=True).stroke(color, box.side * 0.19)


def round_button(c: Canvas, box: Box, name: str, color: Color = BLUE) -> None:
    sign(c, orb(c, box, color, WHITE).scaled(0.6), name, WHITE, color.darker(0.4))


def check_box(c: Canvas, box: Box, checked: bool) -> None:
    body = box.scaled(0.84)
    c.rect(body, body.side * 0.28).fill(SAND.darker(0.3))
    well(c, body.inset(1), CREAM, body.side * 0.28 - 1)
    if checked:
        sign(c, box.moved(0.5, -0.5), "check", GREEN, GREEN.darker(0.5))


def ribbon(c: Canvas, box: Box, color: Color = RED, label: str = "") -> None:
    """A banner with folded, notched tails."""
    box = box.inset(1)
    h = box.h
    band = Box(box.x + h * 0.5, box.y, box.w - h, h * 0.82)
    for flip in (1, -1):
        with c.turned(box, sx=flip):
            top, inner = box.y + h * 0.26, box.x + h * 0.9
            c.polygon([(box.x, top), (inner, top), (inner, box.bottom), (box.x, box.bottom),
                       (box.x + h * 0.24, (top + box.bottom) / 2)])
            c.outlined(vertical(box, color, color.darker(0.25)), color.darker(0.45), 0.8)
            c.polygon([(band.x + 1, band.bottom), (inner, band.bottom), (inner, box.bottom)]).fill(color.darker(0.55))
    c.rect(band, h * 0.1).outlined(vertical(band, color.lighter(0.28), color, color.darker(0.1)), color.darker(0.45), 0.8)
    for v in (0.1, 0.9):
        c.line((band.x + 2, band.at(0, v)[1]), (band.right - 2, band.at(0, v)[1])).stroke(GOLD.lighter(0.4), h * 0.025)
    if label:
        text(c, band.inset(4, 0), label, band.h * 0.62, WHITE, color.darker(0.55))


def star_path(c: Canvas, box: Box, points: int = 5, inner: float = 0.52) -> Canvas:
    radii = (box.side / 2, box.side / 2 * inner)
    return c.polygon(polar(box.cx, box.cy, radii[i % 2], 180 * i / points) for i in range(2 * points))


def star(c: Canvas, box: Box, color: Color = GOLD) -> None:
    body = box.spot(0.5, 0.54, 0.88)
    star_path(c, body).stroke(color.darker(0.4), box.side * 0.14, keep=True)
    paint = vertical(body, color.lighter(0.5), color, color.darker(0.1))
    c.outlined(paint, paint, box.side * 0.03)
    for tip in range(5):
        facet = [(body.cx, body.cy), polar(body.cx, body.cy, body.w / 2, 72 * tip),
                 polar(body.cx, body.cy, body.w * 0.26, 72 * tip - 36)]
        c.polygon(facet).fill(WHITE.alpha(0.3))


def seal(c: Canvas, box: Box, color: Color = RED, label: str = "") -> None:
    """A starburst sticker, as for a sale."""
    body = box.scaled(0.92)
    star_path(c, body, 14, 0.84).outlined(vertical(body, color.lighter(0.25), color.darker(0.1)), color.darker(0.4), 0.9)
    c.circle(body.cx, body.cy, body.side * 0.37).stroke(WHITE.alpha(0.45), 0.7)
    if label:
        with c.turned(body, -10):
            text(c, body.scaled(0.72), label, body.side * (0.28 if "\n" in label else 0.4), WHITE, color.darker(0.5))


def bubble(c: Canvas, box: Box, tail: float = 0.5, color: Color = CREAM, outline: Color = FRAME) -> None:
    """A speech bubble whose tail points down from that fraction of its width."""
    body = Box(box.x + 2, box.y + 2, box.w - 4, box.h - 11)
    x = body.at(tail, 0)[0]
    c.rect(body, 10).polygon([(x + 7, body.bottom - 1), (x, box.bottom - 2.5), (x - 7, body.bottom - 1)])
    c.outlined(vertical(body, color.lighter(0.6), color), outline, 1.6)


def bunting(c: Canvas, box: Box, flags: int = 9) -> None:
    """A sagging string of pennants in the columns' colours."""

    def on_string(u: float) -> tuple[float, float]:
        return box.at(u, 1.5 * u * (1 - u))

    colors = list(COLUMN_COLORS.values())
    for index in range(flags):
        left, right = on_string((index + 0.08) / flags), on_string((index + 0.92) / flags)
        tip = ((left[0] + right[0]) / 2 - (right[1] - left[1]), (left[1] + right[1]) / 2 + box.h * 0.6)
        color = (GOLD, *colors[1:])[index % len(colors)]
        c.polygon([left, right, tip]).outlined(vertical(box, color.lighter(0.3), color), WHITE, 0.6)
    c.line(*(on_string(step / 24) for step in range(25))).stroke(WHITE, 1.1)
