"""The game screen's cards, balls and side panel, and what happens on a card."""

import math

from builder import sheet
from kit import *

table = sheet("Ingame_TreasureHunt.plist")
banners = sheet("ingame_ani_1.plist")
cell_effects = sheet("ingame_ani_2.plist")

# The grid is where InGameCardNode.xml puts its cells.
CARD_SIZE = (214, 254)
FIRST_CELL = (27, 47)
CELL_STEP = (40, 35)
CELL_EFFECT = (64, 64)
BANNER = (214, 130)


def card(c: Canvas, box: Box, color: Color, rim: Color, paper: Color) -> None:
    panel(c, box, color, 13, rim)
    for column, (letter, tint) in enumerate(COLUMN_COLORS.items()):
        x = FIRST_CELL[0] + column * CELL_STEP[0]
        plate(c, Box.around(x, 18.5, 40, 24), tint, 7, letter, 15)
        for row in range(5):
            cell = Box.around(x, FIRST_CELL[1] + row * CELL_STEP[1], 38, 33)
            c.rect(cell.moved(0, 0.9), 5.5).fill(color.darker(0.45))
            c.rect(cell, 5.5).fill(vertical(cell, WHITE, paper))


table.add("card_normal.png", *CARD_SIZE, card, FRAME, WHITE, CREAM.darker(0.04))
table.add("card_treasure.png", *CARD_SIZE, card, PURPLE.darker(0.15), GOLD, rgb(0xFFE9B8))
table.add("card_shade.png", 202, 177, lambda c, box: c.rect(box, 6).fill(INK.darker(0.3).alpha(0.55)))
table.add("card_shine.png", 202, 177, lambda c, box: c.rect(box, 6).fill(GOLD.alpha(0.3)))


def free_cell(c: Canvas, box: Box) -> None:
    glow(c, box.sized(32), GOLD.alpha(0.7))
    star(c, box.sized(30))


def faint(c: Canvas, box: Box, shape) -> None:
    """Pale enough for the cell's number to be read over it."""
    c.rect(box.sized(36, 31), 5).fill(GOLD.alpha(0.22), keep=True).stroke(GOLD, 1.6)
    with c.shaded(0.58 if shape is chest else 0.4, WHITE):
        shape(c, box.sized(29))


table.add("card_pattern_center_ball.png", 38, 34, free_cell)
for name, shape in {"key": key, "bingo": instant_bingo, "coin": coin, "chip": chip, "token": gem, "dice": chest}.items():
    table.add(f"card_pattern_{name}_semi.png", 38, 34, faint, shape)


def auto_daub_button(c: Canvas, box: Box, color: Color, caption: str, second_line: str = "") -> None:
    plate(c, box, color, 10)
    text(c, box.part(0, 0.1, 1, 0.38), caption, 10, WHITE, color.darker(0.55))
    if second_line:
        text(c, box.part(0, 0.43, 1, 0.4), second_line, 11, WHITE, color.darker(0.55))


table.button("stick_btn_buy.png", 60, 38, auto_daub_button, GREEN, "Auto")
table.add("stick_btn.png", 60, 38, auto_daub_button, TEAL, "Auto", "ON")
table.add("stick_btn_dim.png", 60, 38, auto_daub_button, GREY, "Auto", "OFF")
table.button("bingo_btn.png", 136, 38, plate, ORANGE, label="BINGO!", size=20)
table.add("bingo_btn_dim.png", 136, 38, plate, GREY, label="BINGO!", size=20)


def numberless_ball(c: Canvas, box: Box, column: str) -> None:
    body = orb(c, box, COLUMN_COLORS[column])
    face = body.spot(0.5, 0.57, 0.64)
    c.oval(face).fill(vertical(face, WHITE, ICE))
    text(c, body.spot(0.5, 0.15, 0.3), column, 8.5, WHITE, COLUMN_COLORS[column].darker(0.4), 0.6)


for column in COLUMN_COLORS:
    table.add(f"{column.lower()}.png", 44, 44, numberless_ball, column)
table.add("ball_rail.png", 150, 48, pill, INK.alpha(0.62))
table.add("board_spot.png", 12, 12, lambda c, box: c.oval(box.inset(0.1)).fill(vertical(box, *GOLD_LEAF)))
table.add("side_panel.png", 86, 218, panel, FRAME.darker(0.08), 12)
table.add("bingos_left.png", 62, 50, plate, FRAME.darker(0.12))
table.add("seconds_left.png", 62, 50, plate, RED)
table.add("item_frame9.png", 72, 60, tile, ICE, 8)
table.add("chat.png", 16, 16, orb, RED, WHITE)
table.add("avatar_bg3.png", 40, 40, lambda c, box: c.rect(box, 5).fill(
    vertical(box, WHITE.alpha(0.3), (0.45, WHITE.alpha(0)), INK.alpha(0.15))))
table.add("win_number.png", 16, 20, lambda c, box: orb(c, box.sized(16).moved(0, -1.5), RED, WHITE))


def page_button(c: Canvas, box: Box, direction: str) -> None:
    plate(c, box, BLUE)
    sign(c, box.sized(18).moved(0, -1.5), direction)


for direction in ("up", "down"):
    table.button(f"page_{direction}.png", 66, 32, page_button, direction)


def bingo_banner(c: Canvas, box: Box, t: float) -> None:
    """Five balls drop into a row, one after another."""
    with c.faded(min(1, 3 * t)):
        rays(c, box, degrees=40 * t)
    if 0.3 < t < 1:
        burst(c, box, (t - 0.25) / 0.75, star, 10)
    for index, column in enumerate(COLUMN_COLORS):
        arrived = min(1, (t + 0.1 - 0.11 * index) / 0.4)
        if arrived > 0:
            spot = Box.around(box.cx + (index - 2) * 38, box.cy + 2.5 * (index - 2) ** 2 - 5, 50 * overshoot(arrived))
            with c.turned(spot, (index - 2) * 7):
                ball(c, spot, column)


table.add("card_pop_bingo.png", *BANNER, bingo_banner, 1)
banners.animation("ingame_ani_bingo_%d.png", 10, *BANNER, bingo_banner)


def auto_daub_banner(c: Canvas, box: Box, t: float) -> None:
    with c.faded(min(1, 5 * (1 - t))), c.turned(box, sx=overshoot(min(1, 0.2 + 4 * t)), sy=overshoot(min(1, 0.2 + 4 * t))):
        dauber(c, box.spot(0.5, 0.33 - 0.06 * pulse(3 * t), 0.5))
        ribbon(c, box.part(0.05, 0.56, 0.9, 0.34), TEAL, "Auto-Daub On")


sheet("ingame_ani_6.plist").animation("ingame_ani_autodaub_%d.png", 15, 190, 100, auto_daub_banner)


def double_payout(c: Canvas, box: Box, t: float) -> None:
    rays(c, box, degrees=60 * t)
    with c.turned(box, 200 * (ease_out(t) - 1)):
        multiplier(c, box.scaled(0.66 * overshoot(0.15 + 0.85 * t)))


banners.animation("ingame_ani_2X_%d.png", 9, 64, 64, double_payout)


def daub_splash(c: Canvas, box: Box, t: float) -> None:
    with c.faded(1 - min(1, 1.8 * t)):
        c.circle(box.cx, box.cy, 15 + 13 * ease_out(t)).stroke(GOLD.lighter(0.3), 3.5 * (1 - t))
    burst(c, box, t, lambda c, spot: star(c, spot.scaled(0.75)), 6)


def item_lands(c: Canvas, box: Box, t: float, shape) -> None:
    with c.faded(pulse(t)):
        rays(c, box, GOLD, 10, 70 * t)
    with c.faded(0.4 + 2 * t), c.turned(box, -40 * (1 - ease_out(t))):
        shape(c, box.sized(56 - 27 * ease_out(t)))


def item_collected(c: Canvas, box: Box, t: float, shape) -> None:
    burst(c, box, t)
    with c.faded(1.6 - 1.3 * t), c.turned(box, sx=0.35 + 0.65 * abs(math.cos(t * math.pi))):
        shape(c, box.sized(28 + 10 * ease_out(t)).moved(0, -12 * ease_out(t)))


def cell_opens(c: Canvas, box: Box, t: float) -> None:
    cell = box.sized(38, 33)
    c.rect(cell, 5.5).fill(radial(box.cx, box.cy, 24, GOLD.lighter(0.6), GOLD.mix(ORANGE, t)))
    chest(c, box.sized(20 + 12 * overshoot(t)), t)
    if 0 < t < 1:
        burst(c, box, t)


cell_effects.animation("ingame_ani_exp_%d.png", 11, *CELL_EFFECT, daub_splash)
cell_effects.animation("opencell_%d.png", 6, *CELL_EFFECT, cell_opens)
for name, shape, given, collected in (
    ("center_ball", star, 10, 0), ("bingo", instant_bingo, 7, 0), ("coin", coin, 10, 8), ("chip", chip, 10, 9),
    ("gem", gem, 10, 9), ("dice", chest, 7, 4), ("ticket", key, 5, 5),
):
    cell_effects.animation(f"ingame_ani_effect_{name}_give_%d.png", given, *CELL_EFFECT, item_lands, shape)
    cell_effects.animation(f"ingame_ani_effect_{name}_get_%d.png", collected, *CELL_EFFECT, item_collected, shape)
