"""The tunes.

A melody has a symbol for each eighth note: a degree of the scale (' an octave up, a comma an octave down), "-" to hold
or "." to rest. The chords are one degree for each bar.
"""

from audio.band import DORIAN, LYDIAN, MAJOR, MINOR, Groove, Score, perform
from builder import package
from builder.sound import Sound

LOUDNESS = -27  # well under the caller

PIANO, CELESTA, MUSIC_BOX, VIBRAPHONE, MARIMBA, XYLOPHONE, GUITAR, UPRIGHT_BASS, FRETLESS = 0, 8, 10, 11, 12, 13, 24, 32, 35
PIZZICATO, HARP, STRINGS, TRUMPET, TUBA, HORN, OBOE, CLARINET, FLUTE, PAN_FLUTE = 45, 46, 48, 56, 58, 60, 68, 71, 73, 75
WARM_PAD, KOTO, KALIMBA, STEEL_DRUM = 89, 107, 108, 114

STROLL = Groove("1-..5-..", "..x...x.", ("..h...hh", "k...r..."), swing=0.3)
PICKING = Groove("1---5---", "15853585", ("..m...m.", "k...k..."))
CALYPSO = Groove("1--3--5-", ".x.x.xx.", ("m.mmm.mm", "l..c..c."))
POLKA = Groove("1.5.1.5.", ".x.x.x.x", ("..w...w.", "k...k..."))
MARCH = Groove("1-5-1-5-", "x..xx.x.", ("s..ss.s.", "k...k..."))
WALTZ = Groove("1-----", "..x-x-", ("..t.t.",))
DRIFT = Groove("1-------", "1585-85-")
TRIBAL = Groove("1--1--5-", "1.5.85.5", ("l..cl.cc", ".m.m.m.m"))

LOBBY = Score(112, 72, MAJOR, (VIBRAPHONE, CLARINET), PIANO, UPRIGHT_BASS, STROLL, "16251451",
              "3 - 5 6 5 - 3 - | 1 - 3 5 3 - . . | 2 - 4 6 4 - 2 - | 7, 1 2 3 2 - . . |"
              "3 - 5 6 1' - 5 - | 6 - 1' 6 4 - 6 - | 5 6 5 4 2 - 7, - | 1 - - - . . 1 2")

MEADOW = Score(100, 67, MAJOR, (FLUTE, OBOE), GUITAR, UPRIGHT_BASS, PICKING, "14156451",
               "5 - 1' - 3' - 2' 1' | 6 - 1' - 4' - - - | 3' - 1' - 5 - 1' 3' | 2' - - - 5 - - . |"
               "6 - 1' - 3' - 2' 1' | 4' - 3' - 1' - 6 - | 5 - 7 - 2' - 3' 2' | 1' - - - - - . .")

ROOM_SCORES = {
    154000: MEADOW,
    151000: Score(116, 65, MAJOR, (STEEL_DRUM, MARIMBA), GUITAR, FRETLESS, CALYPSO, "14511451",
                  "3 5 . 1' . 5 3 . | 4 6 . 1' . 6 4 . | 2 5 . 7 . 2' 7 5 | 1' - . 5 3 - . . |"
                  "3' 3' . 2' 1' . 5 . | 6 6 . 1' 4' . 1' . | 2' . 7 5 . 6 7 . | 1' - . 1' 1' - . ."),
    151001: Score(104, 74, MAJOR, (MUSIC_BOX, XYLOPHONE), PIZZICATO, UPRIGHT_BASS, POLKA, "15511451",
                  "5 3 5 3 1' . 5 . | 4 2 4 2 7 . 5 . | 2 3 4 5 7 6 5 4 | 3 . 5 . 1 . . . |"
                  "5 3 5 3 1' . 3' . | 1' 6 1' 6 4 . 6 . | 5 7 2' 7 5 4 3 2 | 1 . 1' . 1 . . ."),
    151002: Score(84, 69, MINOR, (KOTO, FLUTE), HARP, FRETLESS, DRIFT, "13741371",
                  "5 - 7 1' 5 - 4 3 | 3 - 4 5 7 - 5 - | 4 - 5 7 4 - 3 4 | 1 - 3 - 4 - - . |"
                  "1' - 7 5 1' - 3' - | 7 - 5 4 5 - 3 - | 4 5 4 3 7, - 3 - | 1 - - - - - . ."),
    151003: Score(132, 75, MAJOR, (CELESTA, FLUTE), HARP, PIZZICATO, WALTZ, "1645164514251451",
                  "3 - - 4 5 - | 1' - - - 6 - | 6 - - 5 4 - | 5 - - - . . | 3 - - 4 5 - | 1' - - - 3' - |"
                  "1' - 6 - 4 - | 2 - - - . . | 5 - 3 - 5 - | 6 - 4 - 6 - | 2' - - 1' 6 - | 7 - - - 5 - |"
                  "1' - 5 - 3 - | 4 - 6 - 1' - | 7 - 5 - 2 - | 1 - - - . ."),
    152000: Score(108, 74, DORIAN, (PAN_FLUTE, KALIMBA), MARIMBA, FRETLESS, TRIBAL, "11741371",
                  "1 - . 3 5 - 4 3 | 5 - - . 1 3 1 . | 7, - . 2 4 - 2 7, | 4 - 6 - 4 - . . |"
                  "1' - . 7 5 - 4 5 | 7 - 5 - 3 - . . | 4 5 4 2 7, - 2 - | 1 - - - . . . ."),
    152001: Score(76, 72, LYDIAN, (VIBRAPHONE, CELESTA), HARP, WARM_PAD, DRIFT, "12126321",
                  "5 - - - 3 - 7 - | 6 - - - 4 - - - | 5 - 1' - 3' - 7 - | 2' - - - 6 - - - |"
                  "1' - - 7 6 - 3 - | 7 - - 6 5 - 3 - | 4 - 6 - 2' - 6 - | 5 - - - - - . ."),
    153000: Score(92, 62, MINOR, (HORN, OBOE), STRINGS, PIZZICATO, Groove("1..1.15.", "x--x--x-", ("k..k....", "....l.l.")), "16471671",
                  "1 - - 5 5 - 4 3 | 3 - - 1 6 - - - | 4 - - 6 1' - 6 4 | 7 - - - 4 - - . |"
                  "5 - - 1' 1' - 7 5 | 6 - - 1' 3' - 1' - | 2' - 7 - 4 - 2 - | 1 - - - - - . ."),
    154010: Score(120, 70, MAJOR, (TRUMPET, HORN), STRINGS, TUBA, MARCH, "14151451",
                  "1 - . 1 3 - 5 - | 6 - . 6 4 - 6 - | 5 - 3 5 1' - 5 3 | 2 - - - 5, - . . |"
                  "1 - . 3 5 - 1' - | 1' - 6 - 4 5 6 - | 5 - 7 - 5 4 3 2 | 1 - 1 1 1 - . ."),
}


def room_music(name: str, room_id: int) -> Sound:
    music = Sound(name, LOUDNESS, perform, ROOM_SCORES.get(room_id, MEADOW))
    music.modules = {__name__}  # so that redrawing a room does not record its tune again
    return music


package(Sound("audio/bgm/outside_rooms.mp3", LOUDNESS, perform, LOBBY))
