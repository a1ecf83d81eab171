"""The pieces that scene files and several screens share."""

import math

from builder import sheet
from kit import *

PLATE_COLORS = {"blue": BLUE, "orange": ORANGE, "green": GREEN, "red": RED, "purple": PURPLE, "grey": GREY}

common = sheet("common.plist")

# Made to be stretched as nine-slice sprites: their corners fit into a third of each side.
common.add("panel.png", 72, 72, panel)
common.add("panel_purple.png", 72, 72, panel, PURPLE.darker(0.1))
common.add("panel_gold.png", 72, 72, panel, ORANGE, rim=GOLD.lighter(0.6))
common.add("well.png", 48, 48, well)
common.add("well_blue.png", 48, 48, well, FRAME.darker(0.3))
common.add("tile.png", 42, 42, tile)
common.add("tile_cream.png", 42, 42, tile, CREAM.darker(0.03))
common.add("tile_gold.png", 42, 42, tile, GOLD.lighter(0.6), rim=GOLD)
common.add("tile_green.png", 42, 42, tile, GREEN.lighter(0.7), rim=GREEN)
common.add("tile_grey.png", 42, 42, tile, GREY.lighter(0.45))
common.add("shade.png", 36, 36, lambda c, box: c.rect(box, 10).fill(INK.alpha(0.7)))
common.add("pill.png", 66, 22, pill)
common.add("bar_track.png", 42, 14, pill)
for name, color in PLATE_COLORS.items():
    common.button(f"plate_{name}.png", 60, 36, plate, color, 10)
    common.add(f"bar_{name}.png", 36, 12, bar, color)
    common.add(f"ribbon_{name}.png", 240, 40, ribbon, color)
    common.add(f"badge_{name}.png", 20, 20, orb, color, WHITE)

common.button("round_close.png", 32, 32, round_button, "close", RED)
common.button("round_info.png", 26, 26, round_button, "info", GREEN)
common.button("round_plus.png", 26, 26, round_button, "plus", GREEN)
common.button("round_minus.png", 26, 26, round_button, "minus", ORANGE)
for direction in ("left", "right", "up", "down"):
    common.button(f"round_{direction}.png", 30, 30, round_button, direction)
common.button("check_off.png", 24, 24, check_box, False)
common.button("check_on.png", 24, 24, check_box, True)
common.add("check_mark.png", 24, 24, sign, "check", GREEN, GREEN.darker(0.5))
common.add("seal_red.png", 44, 44, seal)
common.add("rays.png", 220, 220, rays)
common.add("glow.png", 96, 96, glow)
common.add("sparkle.png", 18, 18, sparkle)
common.add("confetti.png", 300, 130, confetti, 60)
common.add("bunting.png", 200, 26, lambda c, box: bunting(c, box.inset(1)))
common.add("white.png", 6, 6, lambda c, box: c.rect(box).fill(WHITE))
common.add("invisible.png", 12, 12, nothing)

common.add("item_frame2.png", 98, 98, tile)
common.add("item_frame8.png", 98, 98, tile, GOLD.lighter(0.6), rim=GOLD)
common.add("item_frame4.png", 70, 70, tile, GOLD.lighter(0.7), 12, GOLD)
common.add("box1.png", 50, 48, tile, GOLD.lighter(0.7), rim=GOLD)


def page_dot(c: Canvas, box: Box, color: Color) -> None:
    c.oval(box.inset(1.6)).outlined(vertical(box, color.lighter(0.3), color), color.darker(0.25), 0.7)


def page_arrow(c: Canvas, box: Box, direction: str) -> None:
    plate(c, box, ORANGE, 9)
    sign(c, box.sized(19).moved(0, -1), direction, WHITE, ORANGE.darker(0.45))


buttons = sheet("commonBtn.plist")
BUTTON_SIZES = {"btn1_s1": (92, 34), "btn1_s2": (108, 34), "btn2_s1": (78, 26), "btn2_s2": (92, 34)}
for family, size in BUTTON_SIZES.items():
    for name, color in {"green": GREEN, "blue": BLUE, "orange": ORANGE, "dim": GREY}.items():
        buttons.button(f"{family}_{name}.png", *size, plate, color)
for direction in ("left", "right"):
    buttons.button(f"arrow{direction}.png", 24, 51, page_arrow, direction)
buttons.add("slidedot.png", 11, 11, page_dot, SAND)
buttons.add("slidedot_press.png", 11, 11, page_dot, ORANGE)

message_popup = sheet("popupType1.plist")
for home in (buttons, message_popup):
    home.button("close_pop.png", 34, 34, round_button, "close", RED)


# The message popup derives its close button's place from this size, which puts it on the corner.
@message_popup.picture("bg4.png", 426, 190)
def message_frame(c: Canvas, box: Box) -> None:
    panel(c, box, radius=18)
    inside = box.inset(10).moved(0, -1)
    well(c, inside, FRAME.darker(0.16))
    with c.rect(inside, 11).clipped():
        rays(c, inside.spot(0.5, 0.24, 2.6), WHITE.alpha(0.13), 18)
        glow(c, inside.spot(0.5, 0.24, 1.7), BLUE.lighter(0.4).alpha(0.35))
        for half in (0, 0.5):
            bunting(c, inside.part(half, 0, 0.5, 0.12), 10)


def loading_frame(c: Canvas, box: Box, t: float) -> None:
    c.oval(box.inset(1.5)).outlined(INK.alpha(0.78), WHITE.alpha(0.9), 1.4)
    for index, column in enumerate("BINGO"):
        lead = (1 + math.cos(math.tau * (t - index / 5))) / 2
        ball(c, Box.around(*polar(box.cx, box.cy, 21, 72 * index), 16 + 11 * lead**2), column)
    with c.turned(box, 72 * t):
        star_path(c, box.sized(13)).outlined(GOLD, GOLD, 0.6)


sheet("animation_loading.plist").animation("loading_%d.png", 11, 76, 76, loading_frame, loop=True)

digits = sheet("PopupType003.plist")
for digit in "0123456789":
    digits.add(f"{digit}.png", 22, 32, lambda c, box, d: text(c, box.inset(-9), d, 29, GOLD_LEAF, BROWN, 2.2), digit)
