"""The waiting room's card buttons and the payout's chest."""

import math

from builder import sheet
from kit import *

waiting = sheet("waitingRoom.plist")


def card_choice(c: Canvas, box: Box, cards: int, color: Color) -> None:
    plate(c, box, color, 11)
    shown = min(cards, 4)
    for index in range(shown):
        spread = index - (shown - 1) / 2
        card = box.sized(27).moved(spread * 4.5, -6 + abs(spread))
        with c.turned(card, spread * 11):
            bingo_card(c, card, color.darker(0.25))
    text(c, box.part(0, 0.44, 1, 0.46), str(cards), 22, width=2.4)


for kind, color in (("normal", BLUE), ("treasure", PURPLE), ("tournament", ORANGE)):
    for count in range(1, 9):
        waiting.button(f"choose_{kind}_{count}.png", 50, 50, card_choice, count, color)


def opening_chest(c: Canvas, box: Box, t: float) -> None:
    body = box.sized(84).moved(0, 14)
    lid = ease_out(min(1, max(0, (t - 0.25) / 0.3)))
    if lid > 0:
        with c.faded(lid):
            rays(c, box, degrees=t * 50)
    with c.turned(body, 0 if lid or t == 0 else 7 * math.cos(t * 9 * math.pi)):
        chest(c, body, lid)
    if 0.4 < t < 1:
        burst(c, box, (t - 0.35) / 0.65, coin, 7)


sheet("ingame_ani_1.plist").animation("chance_open_%d.png", 10, 136, 136, opening_chest)
sheet("popupType017.plist").add("payout_chest.png", 136, 136, opening_chest, 0)
sheet("ingame_ani_2.plist").animation("common_presseffect_%d.png", 3, 70, 70,
                                      lambda c, box, t: burst(c, box, 0.2 + 0.55 * t, star))
