"""Sounds: notes played on a sound font, speech, and their encoding. A wave is mono samples at RATE."""

import subprocess
import tempfile
from pathlib import Path
from typing import Any, Callable, Iterable, NamedTuple

import mido
import numpy

from .target import Target

RATE = 44100
DRUMS = -1  # as an instrument; the pitch then picks the drum
SOUND_FONT = "/usr/share/sounds/sf2/TimGM6mb.sf2"
Wave = numpy.ndarray

_RAW = ["-t", "f32", "-r", str(RATE), "-c", "1"]
_DRUM_CHANNEL = 9
_TICKS_PER_SECOND = 960
_RING_OUT = 2.5  # seconds
_PEAK = 0.89


class Note(NamedTuple):
    instrument: int  # a General MIDI program, from 0
    pitch: int
    start: float  # seconds
    length: float
    velocity: int = 90


def _run(*command: Any, feed: bytes | None = None) -> bytes:
    return subprocess.run([str(word) for word in command], input=feed, stdout=subprocess.PIPE, check=True).stdout


def _decode(path: Path, *effects: str) -> Wave:
    return numpy.frombuffer(_run("sox", "-R", "-V1", path, *_RAW, "-", *effects), numpy.float32).copy()


def _midi(notes: list[Note]) -> mido.MidiFile:
    instruments = sorted({note.instrument for note in notes} - {DRUMS})
    channels = {DRUMS: _DRUM_CHANNEL} | dict(zip(instruments, range(_DRUM_CHANNEL)))
    events = [(0.0, mido.Message("program_change", channel=channels[program], program=program)) for program in instruments]
    events += [(0.0, mido.Message("control_change", channel=channel, control=91, value=45)) for channel in channels.values()]
    for note in notes:
        played = {"channel": channels[note.instrument], "note": note.pitch, "velocity": note.velocity}
        events.append((note.start, mido.Message("note_on", **played)))
        events.append((note.start + note.length * 0.96, mido.Message("note_off", **played)))
    events.append((max(time for time, _ in events) + _RING_OUT, mido.MetaMessage("end_of_track")))

    file = mido.MidiFile(ticks_per_beat=_TICKS_PER_SECOND // 2)
    track, now = file.add_track(), 0
    for time, message in sorted(events, key=lambda event: event[0]):
        tick = round(time * _TICKS_PER_SECOND)
        track.append(message.copy(time=tick - now))
        now = tick
    return file


def play(notes: Iterable[Note]) -> Wave:
    with tempfile.TemporaryDirectory() as scratch:
        score, recording = Path(scratch, "score.mid"), Path(scratch, "recording.wav")
        _midi(list(notes)).save(score)
        _run("fluidsynth", "-niq", "-C0", "-r", RATE, "-O", "float", "-F", recording, SOUND_FONT, score)
        return _decode(recording)


def speak(words: str) -> Wave:
    with tempfile.TemporaryDirectory() as scratch:
        recording = Path(scratch, "recording.wav")
        _run("flite", "-voice", "slt", "--setf", "int_f0_target_mean=195", "--setf", "int_f0_target_stddev=30",
             "--setf", "duration_stretch=0.95", "-t", words, "-o", recording)
        return trimmed(_decode(recording, "gain", "-6", "highpass", "110", "treble", "4"))


def trimmed(wave: Wave) -> Wave:
    """Without the silence at either end."""
    audible = numpy.flatnonzero(abs(wave) > abs(wave).max() * 0.012)
    wave = wave[max(0, audible[0] - RATE // 500) : audible[-1]].copy()
    fade = min(len(wave) // 4, RATE // 30)
    wave[-fade:] *= numpy.linspace(1, 0, fade)
    return wave


def looped(wave: Wave, seconds: float) -> Wave:
    """What rings on past the end is heard at the start, so that the seam cannot be."""
    length = round(seconds * RATE)
    return numpy.pad(wave, (0, -len(wave) % length)).reshape(-1, length).sum(axis=0)


class Sound(Target):
    """An MP3 or WAV file of make(*args), brought to a mean level of `loudness` decibels without clipping."""

    scaled = False

    def __init__(self, name: str, loudness: float, make: Callable[..., Wave], *args: Any) -> None:
        super().__init__(name)
        self._loudness, self._make, self._args = loudness, make, args

    def write(self, folder: Path, scale: int) -> None:
        wave = self._make(*self._args)
        gain = min(10 ** (self._loudness / 20) / numpy.sqrt(numpy.mean(wave**2)), _PEAK / abs(wave).max())
        with tempfile.TemporaryDirectory() as scratch:
            path = self.path_in(folder)
            recording = path if path.suffix == ".wav" else Path(scratch, "recording.wav")
            _run("sox", "-R", *_RAW, "-", "-b", 16, recording, feed=(wave * gain).astype(numpy.float32).tobytes())
            if recording != path:
                _run("lame", "--quiet", "-b", 96, recording, path)
