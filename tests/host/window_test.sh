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

# click_until TIMES LOG_LINE X,Y...: clicks those points of the scene in turn until the line was logged that often.
click_until() {
    local point
    for _ in {1..100}; do
        for point in "${@:3}"; do
            (($(grep -c "$2" "$player/game.log") >= $1)) && return
            xdotool mousemove --window "$window" $((${point%,*} * 2)) $((768 - ${point#*,} * 2)) click 1
            sleep 0.4 # Two clicks in quicker succession are a double tap, which the rooms ignore.
        done
    done
    fail "never logged $1 times: $2"
}

# The tutorial's overlay swallows every click but the one that it asks for, so the order need not be timed.
play_the_tutorial() {
    click_until 1 InventoryHomeLayer::getFBAppRequests 284,86 358,108
    click_until 1 InventoryHomeLayer::popupOnRepop 284,109
    click_until 1 TutorialLayer::registerWithTouchDispatcher 320,204
    click_until 2 TutorialLayer::registerWithTouchDispatcher 91,228
    click_until 2 TutorialLayer::onExit 184,175 225,173 304,173 470,343 289,60 285,129
    click_until 1 CompleteLayer::bonusClaimCallback 320,94
    click_until 1 InventoryHomeLayer::enterRoomCallback 320,190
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

play_the_tutorial
xdotool windowsize "$window" 800 600 windowunmap --sync "$window" windowmap --sync "$window"
# The Lobby button, which the black bars have moved down.
click_until 3 InventoryHomeLayer::getFBAppRequests 34,348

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
