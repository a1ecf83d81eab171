"""The treasures screen, the treasure popups and the gift center."""

from builder import image, sheet
from kit import *

treasures = sheet("treasures.plist")
treasures.add("collection_tile.png", 140, 86, tile, ICE)
treasures.add("collection_tile_press.png", 140, 86, tile, BLUE.lighter(0.45))
treasures.add("gift_letter.png", 20, 20, emoji, "💌")


@treasures.picture("treasure_price_line.png", 54, 12)
def price_line(c: Canvas, box: Box) -> None:
    c.line(box.at(0.05, 0.8), box.at(0.95, 0.2)).stroke(RED, 2.2)


def golden_hour(c: Canvas, box: Box) -> None:
    landscape(c, box, (rgb(0x6F8FEA), rgb(0xFFDCA8)), horizon=0.58, seed=4)
    tree(c, Box(-22, 196, 76, 104))
    tree(c, Box(520, 206, 70, 96))


image("treasures/bg.png", *WINDOW, golden_hour)
