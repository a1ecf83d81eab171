"""Every room's background, tiles, logo, treasures, avatar frame and music: packaged, or in its download."""

from art.avatars import FRAME_SIZE, avatar_frame
from art.rooms.scenes import Scene, scene_of
from art.rooms.terrain import STAGE, standing
from audio.scores import room_music
from builder import Image, Pack, Sheet, Target, package, serve, sheet
from builder.catalogue import ROOMS, Room
from kit import *

LARGE_TILE = (270, 164)  # the lobby puts the padlock at x = 135
SMALL_TILE = (112, 76)
LOGO = (104, 64)
TREASURE = (42, 42)
CAST_PLACES = ((0.5, 0.5), (0.27, 0.25), (0.73, 0.25))  # across a tile, and size
PACKS = "data/respack/itemres/room"


def background(c: Canvas, box: Box, scene: Scene, with_cast: bool = False) -> None:
    """Covers the box, whatever its shape."""
    zoom = max(box.w / STAGE.w, box.h / STAGE.h)
    # Composed apart at a whole scale and then shrunk, so that fine detail does not shimmer on a small tile.
    stage = Canvas(*WINDOW, 2 if c.pixels(zoom) > 1 else 1)
    scene.paint(stage)
    with c.rect(box).clipped():
        c.paste(stage.image(), box.sized(STAGE.w * zoom, STAGE.h * zoom))
        for symbol, (u, size) in zip(scene.cast if with_cast else (), CAST_PLACES):
            if symbol:
                with c.shadowed(box.h * 0.012, box.h * 0.008):
                    prop(c, standing(*box.at(u, 0.82), box.h * size), symbol, flip=u < 0.5)


def _framed(c: Canvas, box: Box, radius: float, border: float) -> Box:
    shadow(c, box.moved(0, 1.2), radius, 1.6, 0.55)
    c.rect(box, radius).fill(vertical(box, WHITE, ICE))
    return box.inset(border)


def large_tile(c: Canvas, box: Box, scene: Scene, name: str) -> None:
    inside = _framed(c, box.inset(8, 3), 15, 4)
    with c.rect(inside, 11).clipped():
        background(c, inside, scene, with_cast=True)
    with c.shadowed(2, 1.5, INK.alpha(0.6)):
        text(c, inside.part(0.08, 0.04, 0.84, 0.22), name, 25, GOLD_LEAF, BROWN, 2.4)


def small_tile(c: Canvas, box: Box, scene: Scene) -> None:
    inside = _framed(c, box.inset(2, 3), 10, 2.5)
    with c.rect(inside, 7.5).clipped():
        background(c, inside, scene, with_cast=True)


def logo(c: Canvas, box: Box, room: Room) -> None:
    medal = orb(c, box.spot(0.5, 0.39, 0.78), scene_of(room).color.lighter(0.8), GOLD)
    icon(c, medal.spot(0.5, 0.46, 0.7), room.emoji[0])
    ribbon(c, box.part(0, 0.64, 1, 0.36), scene_of(room).color, room.name)


@sheet("Home.plist").picture("coming_roomimage_large.png", *LARGE_TILE)
def coming_soon(c: Canvas, box: Box) -> None:
    inside = _framed(c, box.inset(8, 3), 15, 4)
    with c.rect(inside, 11).clipped():
        with c.shaded(0.35, ICE):
            landscape(c, inside, seed=4)
        rays(c, inside.spot(0.5, 0.45, 1.6), WHITE.alpha(0.7))
    icon(c, inside.spot(0.5, 0.46, 0.5), "🚧")


def _view(room: Room, version: int) -> list[Target]:
    """What a later art version replaces."""
    scene = scene_of(room, version)
    tiles = Sheet(f"{room.id}_room_image.plist", overrides=version > 1)
    tiles.add(f"{room.id}_roomimage_large.png", *LARGE_TILE, large_tile, scene, room.name)
    tiles.add(f"{room.id}_roomimage_small.png", *SMALL_TILE, small_tile, scene)
    return [tiles, Image(f"{room.id}_room_bg.pvr.ccz", *WINDOW, background, scene)]


def _belongings(room: Room) -> Sheet:
    misc = Sheet(f"{room.id}_room_misc.plist")
    misc.add(f"{room.id}_logo_small.png", *LOGO, logo, room)
    if room.collection:
        frame = room.collection.frame
        misc.add(f"{frame.id}.png", *FRAME_SIZE, avatar_frame, scene_of(room).color, frame.emoji)
        for treasure in room.collection.treasures:
            misc.add(f"{treasure.id}.png", *TREASURE, icon, treasure.emoji)
    return misc


def _offer(name: str, folder: str, members: list[Target], room: Room) -> None:
    pack = serve(Pack(f"{PACKS}/{name}", folder))
    for member in (*members, room_music(f"{room.id}.mp3", room.id)):
        pack.add(member)


for room in ROOMS:
    art = [*_view(room, 1), _belongings(room)]
    if room.downloaded:
        _offer(str(room.id), f"room/{room.id}", art, room)
    else:
        for target in (*art, room_music(f"audio/bgm/{room.id}.mp3", room.id)):
            package(target)
    for version in range(2, room.art_version + 1):
        _offer(f"{room.id}_v{version}", f"room/{room.id}/{version}", _view(room, version), room)
