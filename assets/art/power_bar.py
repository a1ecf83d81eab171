"""The power bar: a gauge that daubs fill, and the item that waits on it."""

import math

from builder import sheet
from kit import *

bar_states = sheet("ingame_ani_4.plist")
bar_effects = sheet("ingame_ani_3.plist")

BAR = (90, 60)
RADIUS, THICKNESS, SWEEP = 31, 8, 92


def gauge(c: Canvas, box: Box, start: float, end: float, color: Color = GOLD, bed: Color = FRAME) -> None:
    """Lit from one fraction of its arc to another."""
    box = box.sized(*BAR)
    panel(c, box, bed, 14)
    x, y = box.cx, box.bottom - 15
    c.arc(x, y, RADIUS, -SWEEP, SWEEP).stroke(WHITE.alpha(0.3), THICKNESS + 2.4, keep=True)
    c.stroke(INK.darker(0.2), THICKNESS + 1)
    if end > start:
        c.arc(x, y, RADIUS, SWEEP * (2 * start - 1), SWEEP * (2 * end - 1))
        c.stroke(horizontal(box, color.lighter(0.35), color, color.darker(0.08)), THICKNESS - 1)
        c.arc(x, y, RADIUS + 1.3, SWEEP * (2 * start - 1), SWEEP * (2 * end - 1)).stroke(WHITE.alpha(0.55), 1.5)


def full(c: Canvas, box: Box, t: float) -> None:
    halo(c, box, 0.45 + 0.55 * pulse(t))
    gauge(c, box, 0, 1, GOLD.lighter(0.5 * pulse(t)), PURPLE)
    sparkle(c, Box.around(*polar(box.cx, box.cy + 15, RADIUS, SWEEP * (2 * t - 1)), 8 + 12 * pulse(t)))


def waiting(c: Canvas, box: Box, t: float) -> None:
    gauge(c, box, 0.7 * pulse(t), 0.3 + 0.7 * pulse(t), WHITE.mix(GOLD, 0.4))
    with c.faded(0.6):
        bolt(c, box.sized(28).moved(0, 9))


def halo(c: Canvas, box: Box, strength: float) -> None:
    for width in (14, 10, 6, 3):
        c.rect(box.sized(BAR[0] - 4, BAR[1] - 4), 14).stroke(GOLD.lighter(0.4).alpha(0.32 * strength), width)


def thunder(c: Canvas, box: Box, t: float) -> None:
    """The sprite stands 20 points below the middle of the bar."""
    spot = box.sized(28).moved(0, -11)
    with c.faded(pulse(t)):
        glow(c, spot.scaled(1.5))
    with c.turned(spot, 14 * math.sin(2 * math.pi * t)):
        bolt(c, spot.scaled(1 + 0.35 * pulse(t)))


def no_stock(c: Canvas, box: Box) -> None:
    bolt(c, box, GREY.lighter(0.4))
    round_button(c, box.spot(0.78, 0.74, 0.52), "plus", GREEN)


def ready(c: Canvas, box: Box, t: float, shape) -> None:
    spot = box.sized(36 + 5 * pulse(t)).moved(0, 5)
    glow(c, spot.sized(52))
    with c.turned(spot, 6 * math.sin(2 * math.pi * t)):
        shape(c, spot)


bar_states.animation("powerbar_%d.png", 60, *BAR, lambda c, box, t: gauge(c, box, 0, t))
bar_effects.animation("ingame_ani_power_full_%d.png", 19, 104, 74, full, loop=True)
bar_effects.animation("ingame_ani_power_loading_%d.png", 12, *BAR, waiting, loop=True)
bar_effects.animation("ingame_ani_thunder_%d.png", 8, 48, 68, thunder)
# This sprite stands 30 points below the middle of the bar.
bar_effects.animation("powerbar_light_%d.png", 6, 104, 134, lambda c, box, t: halo(c, box.moved(0, -30), 1 - t))

for name, shape in {
    "nostock": no_stock, "freeball": POWERS["daub"], "freeball5": POWERS["daub5"], "bingo": POWERS["bingo"],
    "coin": POWERS["coin"], "chip": POWERS["chip"], "gem": POWERS["gem"], "dice": POWERS["chest"], "2x": POWERS["double"],
}.items():
    bar_states.animation(f"ingame_ani_power_full_{name}_%d.png", 5, 54, 64, ready, shape, loop=True)

bar_states.button("buy_bubble.png", *BAR, plate, GREEN, 14)
