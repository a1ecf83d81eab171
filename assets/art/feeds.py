"""The pictures that the server offers for shared posts and for the advertised games."""

from art.avatars import BACKDROPS
from art.rooms.pictures import background, logo
from art.rooms.scenes import scene_of
from builder import server_image
from builder.catalogue import CAMPAIGNS, LEVELS, ROOMS, Room, Thing
from kit import *

POST_SIZE = (180, 180)
CAMPAIGN_SIZE = (208, 208)


def _sunburst(c: Canvas, box: Box, color: Color) -> None:
    c.rect(box).fill(radial(box.cx, box.cy, box.w * 0.7, color.lighter(0.6), color))
    rays(c, box.scaled(1.6), WHITE.alpha(0.5))


def level_post(c: Canvas, box: Box, level: int) -> None:
    _sunburst(c, box, BLUE)
    star(c, box.spot(0.5, 0.42, 0.76))
    text(c, box.spot(0.5, 0.47, 0.5), str(level), box.h * 0.26, WHITE, BROWN)
    ribbon(c, box.part(0.04, 0.76, 0.92, 0.21), RED, "Level up!")


def collection_post(c: Canvas, box: Box, room: Room) -> None:
    background(c, box, scene_of(room))
    logo(c, box.sized(box.w * 0.96, box.w * 0.6), room)


def treasure_post(c: Canvas, box: Box, treasure: Thing, color: Color) -> None:
    _sunburst(c, box, color)
    icon(c, box.spot(0.5, 0.42, 0.64), treasure.emoji)
    text(c, box.part(0.04, 0.78, 0.92, 0.16), treasure.name, box.h * 0.13)


def invitation(c: Canvas, box: Box) -> None:
    landscape(c, box)
    ball(c, box.spot(0.5, 0.4, 0.62), "I", "25")
    text(c, box.part(0.02, 0.72, 0.96, 0.22), "Merrowdale", None, GOLD_LEAF, BROWN)


def campaign_icon(c: Canvas, box: Box, game: Thing) -> None:
    plate(c, box, BACKDROPS[game.id % len(BACKDROPS)], box.w * 0.22)
    icon(c, box.scaled(0.72), game.emoji)


server_image("data/newsfeed/referral/fb_90x90.png", 90, 90, invitation)
for level in LEVELS:
    server_image(f"data/newsfeed/level/{level}.png", *POST_SIZE, level_post, level)
for room in (room for room in ROOMS if room.collection):
    server_image(f"data/newsfeed/room/{room.collection.id}.png", *POST_SIZE, collection_post, room)
    for treasure in room.collection.treasures:
        server_image(f"data/newsfeed/treasure/{treasure.id}.png", *POST_SIZE, treasure_post, treasure, scene_of(room).color)
for game in CAMPAIGNS:
    server_image(f"data/campaign/{game.id}.png", *CAMPAIGN_SIZE, campaign_icon, game)
