"""What the art needs to know of the server's catalogue."""

import json
from pathlib import Path
from typing import Any, NamedTuple

_FOLDER = Path(__file__).resolve().parent.parent / "catalogue"


class Thing(NamedTuple):
    id: int
    name: str
    emoji: str


class Collection(NamedTuple):
    id: int
    frame: Thing
    treasures: tuple[Thing, ...]


class Room(NamedTuple):
    id: int
    name: str
    emoji: tuple[str, ...]
    downloaded: bool
    art_version: int
    collection: Collection | None


class Person(NamedTuple):
    id: int
    facebook_id: str | None
    emoji: str


def read(name: str) -> Any:
    """A module that calls this sets its FINGERPRINT to what it uses, so that it is rebuilt when that changes."""
    return json.loads((_FOLDER / f"{name}.json").read_text("utf-8"))


def _thing(record: dict[str, Any]) -> Thing:
    return Thing(record["id"], record["name"], record["emoji"])


_COLLECTIONS = {
    record["room"]: Collection(record["id"], _thing(record["frame"]), tuple(map(_thing, record["treasures"])))
    for record in read("collections")
}
_PEOPLE = [line.split("\t") for line in (_FOLDER / "people.tsv").read_text("utf-8").splitlines() if line[:1].isdigit()]

ROOMS = [
    Room(record["id"], record["name"], tuple(record["theme"]["emoji"]), record["downloaded"], record["art_version"],
         _COLLECTIONS.get(record["id"]))
    for record in read("rooms")
]
PEOPLE = [Person(int(number), None if facebook == "-" else facebook, emoji) for number, facebook, _, emoji in _PEOPLE]
DAUBERS = [_thing(record) for record in read("items") if record["type"] == "dauber"]
CAMPAIGNS = [_thing(record) for record in read("campaigns")]
LEVELS = [record["level"] for record in read("levels")]

FINGERPRINT = repr((ROOMS, PEOPLE, DAUBERS, CAMPAIGNS, LEVELS))
