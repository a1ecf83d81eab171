"""The tutorial's overlay. The holes of its masks lie where the game lets touches through."""

from builder import sheet
from kit import *

masks = sheet("tutorialMask_1.plist")
pointers = sheet("tutorialMask_2.plist")


def mask(c: Canvas, box: Box, opacity: float, holes: tuple[tuple[float, float, float, float], ...]) -> None:
    """The holes are given as the game gives rectangles, from the bottom left."""
    c.rect(box).fill(INK.darker(0.4).alpha(opacity))
    boxes = [Box(x, box.h - y - h, w, h) for x, y, w, h in holes]
    for hole in boxes:
        c.rect(hole, 12).stroke(GOLD, 5)
    for hole in boxes:
        c.rect(hole, 12).erase()


masks.add("mask_2.png", *WINDOW, mask, 0.6, ((62, 183, 58, 74),))
masks.add("mask_7.png", *WINDOW, lambda c, box: c.rect(box).fill(
    radial(box.cx, box.cy - 10, 360, (0.55, INK.alpha(0)), (1, INK.darker(0.4).alpha(0.55)))))


@pointers.picture("hand.png", 76, 76)
def hand(c: Canvas, box: Box) -> None:
    with c.shadowed(1.5, 1.5), c.turned(box, 45):
        emoji(c, box.sized(66).moved(5, -3), "👆")


for name, width, height in (("pop1.png", 200, 58), ("pop2.png", 186, 40), ("pop3.png", 156, 40)):
    pointers.add(name, width, height, panel, PURPLE.darker(0.1), 14)
