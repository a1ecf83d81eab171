#!/bin/bash
# The game as Java loads it, in a real window, started as ./play starts it. Needs an X server.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
build=$1
folder=$(mktemp -d)
player="$folder/spïeler 1"
export SDL_AUDIODRIVER=none

play() {
    # shellcheck source=tools/launch.sh
    source "$root/tools/launch.sh"
    read_options "$@"
    launch "$build"
}

fail() {
    echo "FAILED: $1"
    tail -n 30 "$player/game.log"
    exit 1
}

eventually() {
    for _ in {1..600}; do
        "$@" >/dev/null 2>&1 && return
        sleep 0.1
    done
    fail "never: $*"
}

# refused REASON COMMAND...
refused() {
    local said
    said=$("${@:2}" 2>&1) && fail "not refused: ${*:2}"
    [[ $said == *"$1"* ]] || fail "expected \"$1\", but it said: $said"
}

clicked_through() {
    xdotool mousemove --window "$window" 400 40 click 1
    grep -qE 'MaskLayer (visble|inVisibleRect)!' "$player/game.log"
}

if nm -D --defined-only "$build/lib/libmerrowdale.so" | grep -vE ' (JNI_OnLoad|Java_com_merrowdale_\w+)$'; then
    fail "the library exports more than its natives"
fi

play --data "$player" >"$folder/said" &
game=$!
trap 'kill "$game" 2>/dev/null; wait; rm -rf "$folder"' EXIT
eventually xdotool search --onlyvisible --class '^Merrowdale$'
window=$(xdotool search --onlyvisible --class '^Merrowdale$')
url=$(grep -o 'http://.*' "$folder/said")

xdotool windowsize "$window" 800 600 windowunmap --sync "$window" windowmap --sync "$window"
eventually clicked_through

refused "another game is already using" play --data "$player"
refused "another game is already using" play --data "$player" --server "$url"
refused "usage:" play --sizes 1
refused "usage:" play --data "$folder/other" --server "$url" --size big
DISPLAY='' WAYLAND_DISPLAY='' refused "there is no display" play --data "$folder/other"
DISPLAY=:nowhere WAYLAND_DISPLAY='' refused "cannot be opened" play --data "$folder/other" --server "$url"
SDL_VIDEODRIVER=dummy refused "OpenGL ES 2.0 is not available" play --data "$folder/other" --server "$url"

kill "$game"
wait "$game" || fail "the game did not close cleanly"
trap 'rm -rf "$folder"' EXIT
flock --nonblock "$player/server.lock" true || fail "the server outlived the game"
[[ ! -e $player/crash.log ]] || fail "the game crashed"
! grep -E '^(error: |Exception)' "$player/game.log" || fail "the game logged errors"
