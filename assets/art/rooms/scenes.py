"""Which scenery belongs to which room."""

from typing import Callable, NamedTuple

from art.rooms import day, night
from builder.catalogue import Room
from kit import *


class Scene(NamedTuple):
    paint: Callable[[Canvas], None]
    color: Color  # of the room's logo and avatar frame
    cast: tuple[str, ...]  # on the lobby tile: the lead in the middle, then one on either side


# One scene for each art version of a room.
_SCENES = {
    154000: [Scene(day.meadow, GREEN, ("🏡", "🐑", "🌻"))],
    151000: [Scene(day.bay, TEAL, ("🐬", "🐢", "🦀"))],
    151001: [Scene(paint, PINK, ("🎂", "🍭", "🍬")) for paint in (day.candy_lane, day.candy_lane_at_sunset)],
    151002: [Scene(night.lantern_festival, RED, ("⛩️", "🌸", "🏮"))],
    151003: [Scene(night.frosty_peaks, BLUE, ("⛄", "🦌", "🛷"))],
    152000: [Scene(day.jungle, rgb(0x2E9B57), ("", "🐆", "🏺"))],
    152001: [Scene(night.starlight_station, PURPLE, ("🚀", "🤖", "🛸"))],
    153000: [Scene(night.dragons_hoard, ORANGE.darker(0.12), ("🐉", "💰", "🔥"))],
    154010: [Scene(night.champions_hall, FRAME, ("🏆", "🎉", "🎊"))],
}


def scene_of(room: Room, version: int = 1) -> Scene:
    scenes = _SCENES.get(room.id, [Scene(day.meadow, GREEN, room.emoji[:3])])
    return scenes[min(version, len(scenes)) - 1]
