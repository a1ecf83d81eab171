"""Achievements and tournaments."""

from builder import image, sheet
from builder.catalogue import read
from kit import *

CHAINS = [(chain["chain"], chain["emoji"], len(chain["levels"])) for chain in read("achievements")]
FINGERPRINT = repr(CHAINS)

BRONZE, SILVER = rgb(0xD98A4B), rgb(0xC5D0DE)

achievements = sheet("popupType016.plist")


def medal(c: Canvas, box: Box, metal: Color, symbol: str) -> None:
    with c.shadowed(0.8, 1):
        star_path(c, box.inset(2), 14, 0.86).outlined(vertical(box, metal.lighter(0.4), metal), metal.darker(0.4), 0.8)
    face = orb(c, box.scaled(0.76), metal.lighter(0.75), metal.darker(0.2))
    if symbol:
        emoji(c, face.scaled(0.7), symbol)
    else:
        text(c, face, "?", 26, GREY, None)


def stars(c: Canvas, box: Box, earned: int) -> None:
    for index in range(3):
        star(c, box.part(index / 3, 0, 1 / 3, 1), GOLD if index < earned else GREY.lighter(0.5))


achievements.add("blank.png", 56, 56, medal, GREY.lighter(0.3), "")
for count in range(4):
    achievements.add(f"popup_star_{count}.png", 51, 17, stars, count)
for number, emblem, levels in CHAINS:
    for level, metal in enumerate((BRONZE, SILVER, GOLD)[-levels:], 1):
        achievements.add(f"achievement_{number}_{level}.png", 56, 56, medal, metal, emblem)

image("popup/treasure_earned/empty_box.png", 50, 48, tile, GREY.lighter(0.45))

tournament = sheet("tournament.plist")


def place(c: Canvas, box: Box, metal: Color, label: str) -> None:
    star_path(c, box.inset(1), 10, 0.82).outlined(vertical(box, metal.lighter(0.5), metal), metal.darker(0.4), 0.8)
    text(c, box, label, 15, WHITE, metal.darker(0.55), 1.5)


for rank, metal in enumerate((GOLD, SILVER, BRONZE), 1):
    tournament.add(f"rank_{rank}.png", 30, 30, place, metal, str(rank))
tournament.add("rank_4.png", 26, 26, orb, BLUE, WHITE)
tournament.add("rank_row.png", 374, 34, tile, BLUE.lighter(0.45))
tournament.add("rank_row_wide.png", 428, 34, tile, BLUE.lighter(0.45))
tournament.add("reward_row.png", 374, 44, tile)


def play_face(c: Canvas, box: Box, t: float) -> None:
    text(c, box.moved(0, -1.5), "Play Now", 16, outline=BROWN)
    sparkle(c, box.spot(0.12 + 1.14 * t, 0.26, 0.4))


sheet("commonBtn.plist").animation("btn_play_%d.png", 3, 104, 36, play_face, loop=True)
