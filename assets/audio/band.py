"""Turns a score into a loop: the melody twice over, on two instruments, above an accompaniment."""

from dataclasses import dataclass
from typing import Iterator

from builder.sound import DRUMS, Note, Wave, looped, play

MAJOR = (0, 2, 4, 5, 7, 9, 11)
MINOR = (0, 2, 3, 5, 7, 8, 10)
DORIAN = (0, 2, 3, 5, 7, 9, 10)
LYDIAN = (0, 2, 4, 6, 7, 9, 11)
DRUM_KEYS = {"k": 36, "s": 38, "r": 37, "h": 42, "m": 70, "t": 54, "c": 63, "l": 64, "w": 76}


@dataclass(frozen=True)
class Groove:
    """One bar, a character to an eighth note. Digits count up the scale from the chord's root; x is the whole chord."""

    bass: str
    harmony: str
    drums: tuple[str, ...] = ()
    swing: float = 0  # how far every second eighth is late, as a fraction of one


@dataclass(frozen=True)
class Score:
    tempo: int
    tonic: int
    scale: tuple[int, ...]
    leads: tuple[int, int]
    harmony: int
    bass: int
    groove: Groove
    chords: str
    melody: str


def _sounded(slots: list[str] | str) -> Iterator[tuple[int, int, str]]:
    """The start, the end and the symbol of each note: "-" holds the one before and "." is a rest."""
    for start, symbol in enumerate(slots):
        if symbol not in "-.":
            end = start + 1
            while end < len(slots) and slots[end] == "-":
                end += 1
            yield start, end, symbol


def perform(score: Score) -> Wave:
    groove = score.groove
    bar, eighth = len(groove.bass), 30 / score.tempo
    melody = score.melody.replace("|", " ").split()
    if len(melody) != bar * len(score.chords):
        raise ValueError(f"the melody does not fill its bars: {score.melody}")
    notes: list[Note] = []

    def pitch(step: int, octave: int) -> int:
        return score.tonic + score.scale[step % 7] + 12 * (step // 7 + octave)

    def add(instrument: int, key: int, start: int, end: int, velocity: int) -> None:
        begin, finish = ((slot + groove.swing * (slot % 2)) * eighth for slot in (start, end))
        notes.append(Note(instrument, key, begin, finish - begin, velocity + (6 if start % bar == 0 else 0)))

    for verse, lead in enumerate(score.leads):
        offset = verse * len(melody)
        for start, end, symbol in _sounded(melody):
            add(lead, pitch(int(symbol[0]) - 1, symbol.count("'") - symbol.count(",")), offset + start, offset + end, 88)
        for index, chord in enumerate(score.chords):
            # Roots above the fourth are taken from below, which keeps the accompaniment in one register.
            root, at = (int(chord) + 2) % 7 - 3, offset + index * bar
            for start, end, symbol in _sounded(groove.bass):
                add(score.bass, pitch(root + int(symbol) - 1, -2), at + start, at + end, 76)
            for start, end, symbol in _sounded(groove.harmony):
                for degree in (1, 3, 5) if symbol == "x" else (int(symbol),):
                    add(score.harmony, pitch(root + degree - 1, -1), at + start, at + end, 52 if symbol == "x" else 62)
            for line in groove.drums[: None if verse else 1]:
                for start, end, symbol in _sounded(line):
                    add(DRUMS, DRUM_KEYS[symbol], at + start, at + end, 52)
    return looped(play(notes), len(score.leads) * len(melody) * eighth)
