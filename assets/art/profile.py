"""The profile: its tabs, the tiles of daubers and frames, the inks, the switches and the ways to invite a friend."""

from builder import sheet
from kit import *

profile = sheet("profile.plist")

for name, symbol in {
    "stats": "📊", "inventory": "🎒", "frames": "🖼️", "name": "🙂", "id": "🏷️", "invite": "💌", "friends": "👥",
    "music": "🎵", "sound": "🔊", "bell": "🔔", "clock": "🕰️", "treasure": "💍", "collection": "📚",
    "sms": "💬", "email": "✉️", "tweet": "🐦",
}.items():
    profile.add(f"profile_{name}.png", 40, 40, icon, symbol)

profile.add("profile_tab.png", 84, 36, plate, BLUE)
profile.add("profile_tab_chosen.png", 84, 36, plate, ORANGE)


def gear_button(c: Canvas, box: Box) -> None:
    plate(c, box, PURPLE)
    x, y, radius = box.cx, box.cy - 1, box.side * 0.24
    for paint, extra in ((PURPLE.darker(0.55), 2), (WHITE, 0)):
        for degrees in range(0, 360, 45):
            c.line(polar(x, y, radius * 0.7, degrees), polar(x, y, radius, degrees))
        c.stroke(paint, 3.4 + extra)
        c.circle(x, y, radius * 0.6).stroke(paint, 4 + extra)


profile.button("profile_settings.png", 36, 36, gear_button)

# Tiles

TILE = (70, 72)


def item_tile(c: Canvas, box: Box, color: Color, strip: Color) -> None:
    tile(c, box, color)
    plate(c, Box(box.x + 3, box.bottom - 23, box.w - 6, 20), strip)


profile.add("item_frame3.png", *TILE, item_tile, ICE, GREEN)
profile.add("item_frame3_active.png", *TILE, item_tile, GOLD.lighter(0.6), ORANGE)
profile.add("item_frame3_dim.png", *TILE, item_tile, GREY.lighter(0.5), GREY)


@profile.picture("item_frame3_press.png", *TILE)
def pressed_tile(c: Canvas, box: Box) -> None:
    c.rect(box.inset(1), 9).fill(INK.alpha(0.25))


def ink(c: Canvas, box: Box, color: Color, chosen: bool) -> None:
    face = orb(c, box if chosen else box.scaled(0.84), color, WHITE)
    if chosen:
        sign(c, face.scaled(0.6), "check", WHITE, color.darker(0.45))


for number, color in enumerate((0xE83F24, 0xFFB604, 0x4DD301, 0x009DD9, 0xBE7AE7), 1):
    profile.add(f"ink_{number}.png", 36, 36, ink, rgb(color), False)
    profile.add(f"ink_{number}_chosen.png", 36, 36, ink, rgb(color), True)


def switch(c: Canvas, box: Box, on: bool) -> None:
    color = GREEN if on else GREY
    pill(c, box.inset(1, 3), color)
    text(c, box.part(0.08 if on else 0.44, 0.2, 0.48, 0.6), "ON" if on else "OFF", 11, WHITE, color.darker(0.55))
    orb(c, Box.around(box.right - box.h / 2 if on else box.x + box.h / 2, box.cy, box.h), CREAM, WHITE)


profile.button("switch_on.png", 64, 28, switch, True)
profile.button("switch_off.png", 64, 28, switch, False)
