"""The title and login screens and the lobby."""

import json

from art.rooms.day import meadow
from art.rooms.terrain import clouds, flower, land, scatter, sky, tuft
from builder import File, image, package, sheet
from builder.catalogue import read
from kit import *

TIPS = read("world")["tips"]
FINGERPRINT = repr(TIPS)

package(File("tips.txt", json.dumps({"news_tips": TIPS}).encode()))

startup = sheet("startup.plist")
home = sheet("Home.plist")

image("startup/common/bg.png", *WINDOW, lambda c, box: meadow(c))
startup.add("loading.png", 36, 18, bar, GREEN)


@startup.picture("logo.png", 400, 86)
def logo(c: Canvas, box: Box) -> None:
    with c.shadowed(2, 3):
        text(c, box.inset(6, 0), "Merrowdale", 68, WHITE, WHITE, 9)
    text(c, box.inset(6, 0), "Merrowdale", 68, GOLD_LEAF, BROWN, 5.5)


@sheet("icon.plist").picture("icon_friends.png", 48, 48)
def friends(c: Canvas, box: Box) -> None:
    for u, symbol in ((0.3, "🐼"), (0.7, "🐸")):
        icon(c, box.spot(u, 0.36, 0.56), symbol)
    icon(c, box.spot(0.5, 0.66, 0.64), "🦊")


def dale(c: Canvas) -> None:
    """Calm in the middle, where the rooms pass by."""
    sky(c, 230, 0x55B4F7, 0xA5DBFB, 0xE2F5FE)
    sun(c, Box.around(496, 98, 54))
    clouds(c, (150, 84, 70), (540, 150, 74), (330, 76, 52))
    land(c, 196, 0xBDE5A0, 0x9BD47E, 18, 3)
    land(c, 244, 0x93D46C, 0x6FBF50, 16, 5)
    land(c, 306, 0x62B846, 0x3F9632, 12, 8)
    tree(c, Box(512, 226, 62, 78))
    for index, (x, y, size) in enumerate(scatter(Box(6, 312, 556, 44), 44, 4)):
        if index % 3:
            tuft(c, x, y, 5 + 4 * size, GREEN.darker(0.3))
        else:
            flower(c, x, y, 6 + 3 * size, (WHITE, GOLD, PINK)[index // 3 % 3])


def edge_mask(c: Canvas, box: Box, left: float, solid_at: float, clear_at: float) -> None:
    """The lobby's own background, which comes in over the rooms at the carousel's edge."""
    c.ctx.push_group()
    with c.saved():
        c.ctx.translate(-left, box.h + 32 - WINDOW[1])
        dale(c)
    c.ctx.pop_group_to_source()
    c.ctx.mask(horizontal(Box(solid_at - left, 0, clear_at - solid_at, box.h), WHITE, WHITE.alpha(0)))


image("lobby_bg.jpg", *WINDOW, lambda c, box: dale(c))
home.add("bg_mask_left.png", 170, 260, edge_mask, 0, 126, 160)
home.add("bg_mask_right.png", 90, 260, edge_mask, 478, 514, 480)


@home.picture("top_bar.png", 568, 64)
def top_bar(c: Canvas, box: Box) -> None:
    face = Box(-4, -4, box.w + 8, 63)
    with c.shadowed(1.5, 1.5):
        c.rect(face).fill(FRAME.darker(0.4))
    c.rect(face.moved(0, -2)).fill(vertical(face, FRAME.lighter(0.25), FRAME.darker(0.1)))


def room_ribbon(c: Canvas, box: Box, color: Color, width: float, label: str = "", label_x: float = 120) -> None:
    plate(c, Box.around(box.cx, box.cy + 1, width, 36), color, 18)
    if label:
        text(c, Box.around(label_x, box.cy + 1, 130, 20), label, 16)


home.add("large_ribbon_green.png", 240, 50, room_ribbon, GREEN, 150)
home.add("large_ribbon_red.png", 240, 50, room_ribbon, RED, 150)
home.add("large_ribbon_unlock.png", 240, 50, room_ribbon, PURPLE, 190, "Unlock at level", 108)
home.add("large_ribbon_coming.png", 240, 50, room_ribbon, BLUE, 170, "Coming soon")
home.add("info_green.png", 30, 30, round_button, "info", GREEN)
home.add("guest_picture.png", 50, 50, lambda c, box: (c.rect(box, 6).fill(CREAM), icon(c, box.scaled(0.86), "🦊")))
for name, symbol in (("treasures", "🧭"), ("games", "🎮"), ("sale", "🏷️")):
    home.add(f"home_{name}.png", 40, 40, icon, symbol)
