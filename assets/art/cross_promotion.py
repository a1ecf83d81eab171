"""The list of other games, and the interstitial that advertises one."""

from builder import sheet
from kit import *

sheet("popupType011.plist").add("list_item1.png", 440, 70, tile, BLUE)


@sheet("popupType011.plist").picture("more_games_empty.png", 96, 96)
def no_games(c: Canvas, box: Box) -> None:
    orb(c, box.scaled(0.92), BLUE, WHITE)
    icon(c, box.scaled(0.6), "🎮")


interstitial = sheet("rvinterstitial.plist")
interstitial.add("interstitial-btn-green", 60, 40, plate, GREEN)
interstitial.add("interstitial-btn-grey", 60, 40, tile, WHITE.darker(0.05), 12)


@interstitial.picture("interstitial-bg", 464, 352)
def poster(c: Canvas, box: Box) -> None:
    """The title lies 120 above the middle and the advertised picture 36; the last button is 138 below it."""
    frame = Box(0, 30, box.w, box.h - 30)
    panel(c, frame, PURPLE)
    text(c, Box(250, 46, 196, 22), "You may also like...", 16, GOLD_LEAF, BROWN)
    page = Box(12, 78, box.w - 24, box.h - 90)
    well(c, page)
    stage = Box(page.x, page.y, page.w, 122)
    with c.rect(stage.inset(4), 8).clipped():
        tile(c, stage.inset(-6), BLUE)
        with c.faded(0.7):
            rays(c, stage.sized(460), WHITE)
        confetti(c, stage, 30)
