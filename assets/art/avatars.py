"""Players' pictures, the frames around them, and their daubers' marks."""

from builder import image, server_image, sheet
from builder.catalogue import DAUBERS, PEOPLE
from kit import *

AVATAR_SIZE = (40, 40)
FRAME_SIZE = (52, 52)
PLAIN_FRAME = 144000
BACKDROPS = (BLUE, GOLD, PINK, GREEN, PURPLE, ORANGE, TEAL)


def avatar(c: Canvas, box: Box, symbol: str, number: int, radius: float = 0) -> None:
    color = BACKDROPS[number % len(BACKDROPS)]
    c.rect(box, radius).fill(radial(box.cx, box.cy, box.w * 0.7, color.lighter(0.85), color.lighter(0.35)))
    icon(c, box.scaled(0.86), symbol)


def nobody(c: Canvas, box: Box, radius: float = 0) -> None:
    with c.rect(box, radius).clipped():
        c.rect(box).fill(vertical(box, ICE.lighter(0.4), BLUE.lighter(0.55)))
        c.oval(box.spot(0.5, 0.4, 0.4)).oval(box.part(0.14, 0.64, 0.72, 0.7)).fill(vertical(box, BLUE, FRAME.darker(0.1)))


def avatar_frame(c: Canvas, box: Box, color: Color, symbol: str = "") -> None:
    """Wide enough to hide the corners of a square picture."""
    ring = box.sized(AVATAR_SIZE[0] + 1)
    with c.shadowed(0.7, 0.8):
        c.rect(ring, 7).stroke(color.darker(0.45), 5.4)
        c.rect(ring, 7).stroke(vertical(ring, color.lighter(0.45), color, color.darker(0.08)), 4)
        c.rect(ring.inset(-0.8), 7.8).stroke(WHITE.alpha(0.55), 0.7)
    if symbol:
        medal = orb(c, box.spot(0.19, 0.19, 0.38), color.lighter(0.85), color.darker(0.15))
        emoji(c, medal.scaled(0.7), symbol)
        for corner in ((1, 0), (1, 1), (0, 1)):
            orb(c, Box.around(*ring.inset(1.8).at(*corner), 7), GOLD)


def daub(c: Canvas, box: Box, symbol: str) -> None:
    """White, because the game tints it; always on a blot, so that the number over it stays readable."""
    if symbol == "🔴":
        c.oval(box.inset(1.6)).outlined(vertical(box, WHITE, rgb(0xE2E2E2)), rgb(0xBDBDBD), 0.9)
        return
    c.oval(box.scaled(0.8)).fill(WHITE.alpha(0.5))
    with c.shadowed(0.4, 0.5, rgb(0x555555)), c.shaded(1, WHITE):
        emoji(c, box.inset(1), symbol)


icons = sheet("icon.plist")
icons.add("avatar_empty.png", *AVATAR_SIZE, nobody, 5)
icons.add(f"{PLAIN_FRAME}.png", *FRAME_SIZE, avatar_frame, GOLD)

for mark in DAUBERS:
    sheet("dauber.plist").add(f"{mark.id}.png", 32, 32, daub, mark.emoji)

server_image("profile/default.png", 100, 100, avatar, "🦊", 0)
for person in PEOPLE:
    image(f"fake_avatar/{person.id}.jpg.pvr.ccz", *AVATAR_SIZE, avatar, person.emoji, person.id, 5)
    if person.facebook_id:
        server_image(f"profile/{person.facebook_id}.png", 100, 100, avatar, person.emoji, person.id)
