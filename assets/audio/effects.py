"""Sound effects."""

import numpy

from builder import package
from builder.sound import DRUMS, RATE, Note, Sound, Wave, play, trimmed

CELESTA, GLOCKENSPIEL, MARIMBA, HARP, TRUMPET, MUTED_TRUMPET, BRASS, TIMPANI = 8, 9, 12, 46, 56, 59, 61, 47
CYMBAL, LOW_BLOCK = 49, 77
C4, C5, C6 = 60, 72, 84


def run(instrument: int, root: int, steps: tuple[int, ...], pace: float, start: float = 0, hold: float = 0.3) -> list[Note]:
    """One note after another, the last one held; with no pace, a chord."""
    lengths = [pace or hold] * (len(steps) - 1) + [hold]
    return [Note(instrument, root + step, start + index * pace, lengths[index]) for index, step in enumerate(steps)]


def jingle(*runs: list[Note]) -> Wave:
    return trimmed(play(note for notes in runs for note in notes))


def blip(start_hertz: float, end_hertz: float, seconds: float) -> Wave:
    """A soft, bubble-like glide."""
    t = numpy.linspace(0, 1, round(seconds * RATE))
    phase = 2 * numpy.pi * numpy.cumsum(start_hertz * (end_hertz / start_hertz) ** t) / RATE
    return (numpy.sin(phase) + 0.2 * numpy.sin(2 * phase)) * numpy.minimum(1, t * 25) * (1 - t) ** 2


def whoosh(seconds: float) -> Wave:
    t = numpy.linspace(0, 1, round(seconds * RATE))
    noise = numpy.random.default_rng(1).normal(size=len(t))
    dull, bright = (numpy.convolve(noise, numpy.hanning(width) / width**0.5, "same") for width in (70, 16))
    return (dull * (1 - t) + bright * t) * numpy.sin(numpy.pi * t) ** 2


EFFECTS = {
    "click.mp3": (-21, blip, 620, 1150, 0.07),
    "close_popup.mp3": (-22, blip, 820, 330, 0.13),
    "daub.wav": (-16, blip, 210, 560, 0.11),
    "swipe.mp3": (-29, whoosh, 0.22),
    "item_cell.mp3": (-22, jingle, run(GLOCKENSPIEL, C6, (7, 12), 0.07, hold=0.2)),
    "power_use.mp3": (-20, jingle, run(HARP, C5, (0, 2, 4, 7, 9, 12, 14, 16, 19), 0.035), run(CELESTA, C6, (7, 12), 0, 0.32)),
    "chest_open.mp3": (-21, jingle, run(DRUMS, LOW_BLOCK, (0, -1, 0), 0.16), run(HARP, C4, (5, 9, 12, 17, 21, 24, 29), 0.07, 0.6),
                       run(GLOCKENSPIEL, C6, (5, 9, 12, 9, 17), 0.1, 1.1, 0.6)),
    "bingo.mp3": (-17, jingle, run(TRUMPET, C4, (7, 12, 16, 19), 0.1, hold=0.7), run(BRASS, C4, (0, 7, 12, 16), 0, 0.3, 0.7),
                  run(GLOCKENSPIEL, C6, (0, 4, 7, 12), 0.08, 0.3), run(DRUMS, CYMBAL, (0,), 0, 0.3)),
    "bongo.mp3": (-21, jingle, run(MUTED_TRUMPET, C4, (3, 2, 1, 0), 0.24, hold=0.6)),
    "round over.mp3": (-20, jingle, run(MARIMBA, C5, (12, 7, 4, 5, 2, 0), 0.14), run(CELESTA, C5, (0, 4, 7), 0, 0.7, 0.7)),
    "congratulations.mp3": (-18, jingle, run(TRUMPET, C5, (-5, -5, -5), 0.11, hold=0.11), run(TRUMPET, C5, (0, 2, 4), 0.26, 0.33, 0.8),
                            run(BRASS, C4, (-4, 3, 8), 0, 0.33, 0.26), run(BRASS, C4, (-2, 5, 10), 0, 0.59, 0.26),
                            run(BRASS, C4, (0, 7, 12), 0, 0.85, 0.8), run(TIMPANI, 48, (0,), 0, 0.85),
                            run(GLOCKENSPIEL, C6, (0, 4, 7, 12, 7, 12), 0.07, 0.85)),
}
for name, recipe in EFFECTS.items():
    package(Sound(f"audio/effect/{name}", *recipe))
