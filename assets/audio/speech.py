"""The caller: every ball with its letter, and the countdown."""

from builder import package
from builder.sound import Sound, speak

LOUDNESS = -16
LETTERS = ("bee", "eye", "en", "gee", "oh")  # spelled so that the voice cannot mistake them
BALLS_PER_COLUMN = 15

lines = {f"char_num/{n}.mp3": f"{LETTERS[(n - 1) // BALLS_PER_COLUMN]}, {n}!" for n in range(1, 76)}
lines |= {f"go{n}.mp3": f"{n}!" for n in (1, 2, 3)}
lines["go.wav"] = "Let's play bingo!"
for name, words in lines.items():
    package(Sound(f"audio/human_sound/{name}", LOUDNESS, speak, words))
