#!/bin/bash
# ./play on data folders that it cannot use: each must be refused in one line that says why, leaving nothing running.
# Needs no display: the game's window is never opened.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
build=$1

# A read-only folder and a full disk need mounts of their own, which a private mount namespace gives even to root.
if [[ -z ${private_mounts:-} ]]; then
    mapping=()
    ((EUID == 0)) || mapping=(--map-root-user)
    if unshare --mount "${mapping[@]}" true 2>/dev/null; then
        private_mounts=1 exec unshare --mount "${mapping[@]}" "$0" "$@"
    fi
fi

folder=$(mktemp -d)
trap 'umount "$folder/read-only" "$folder/read-only-log/game.log" "$folder/full" 2>/dev/null || true; rm -rf "$folder"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy LC_ALL=C.UTF-8
failures=0

# play BUILD OPTION...: ./play itself on the game's own build; on a stand-in build, as ./play runs it once it is built,
# with the greeting awaited for $greeting_wait seconds.
play() {
    if [[ $1 -ef $root/build/default ]]; then
        timeout 60 "$root/play" "${@:2}"
        return
    fi
    # shellcheck disable=SC2016 # Expanded by that shell.
    timeout 60 bash -c 'set -euo pipefail
        source "$0/tools/launch.sh"
        [[ -z $1 ]] || greeting_wait=$1
        read_options "${@:3}"
        launch "$2"' "$root" "${greeting_wait:-}" "$@"
}

fail() {
    echo "FAILED: $1"
    failures=$((failures + 1))
}

# refused DATA LINE [BUILD]: ./play --data DATA must say that line alone and fail, and leave no server nor lock behind.
refused() {
    local said status=0 left=()
    said=$(play "${3:-$build}" --data "$1" 2>&1 >/dev/null) || status=$?
    ((status != 124)) || fail "still running after a minute: $1"
    ((status != 0)) || fail "not refused: $1"
    [[ $said == "Merrowdale cannot start: $2" ]] || fail "expected \"Merrowdale cannot start: $2\" for $1, but it said: $said"
    mapfile -t left < <(pgrep -f -- "--data $1/server")
    if ((${#left[@]})); then
        fail "a server outlived the launch: $1"
        kill -KILL "${left[@]}"
    fi
    [[ ! -f $1/server.lock ]] || flock --nonblock "$1/server.lock" true || fail "the lock is still held: $1"
}

# fake_build NAME SCRIPT: a build whose server is that script.
fake_build() {
    mkdir -p "$folder/$1/bin"
    printf '#!/bin/bash\n%s\n' "$2" >"$folder/$1/bin/merrowdale-server"
    chmod +x "$folder/$1/bin/merrowdale-server"
    echo "$folder/$1"
}

mkdir -p "$folder/logs/game.log" "$folder/server-logs/server.log" "$folder/device"
refused "$folder/logs" "$folder/logs/game.log is a folder, not a file"
refused "$folder/server-logs" "$folder/server-logs/server.log is a folder, not a file"
touch "$folder/file"
refused "$folder/file" "$folder/file is a file, not a folder"
ln -s "$folder/nowhere/merrowdale" "$folder/dangling"
refused "$folder/dangling" "$folder/dangling is a link to $folder/nowhere/merrowdale, which is not there"

# Servers that die without a word, never greet, or cannot even be stopped by a SIGTERM until they do.
silent=$(fake_build silent 'exit 3')
stalled=$(fake_build stalled 'exec -a "merrowdale-server $*" sleep 600')
deaf=$(fake_build deaf 'trap "" TERM && exec -a "merrowdale-server $*" sleep 600')
refused "$folder/silent" "the local server stopped without a word in $folder/silent/server.log" "$silent"
greeting_wait=2 refused "$folder/stalled" \
    "the local server has not started in 2 seconds; its log is $folder/stalled/server.log" "$stalled"
greeting_wait=2 refused "$folder/deaf" "the local server has not started in 2 seconds; its log is $folder/deaf/server.log" "$deaf"

# A game log that is a device, which reads without end, is written and never read back: the game plays, and when it
# fails, the launcher ends with it.
greeter=$(fake_build greeter 'echo "listening on http://127.0.0.1:9"; exec -a "merrowdale-server $*" sleep 600')
printf '#!/bin/bash\necho "the last words of the game" >&2\nexit 3\n' >"$greeter/bin/java"
chmod +x "$greeter/bin/java"
echo "Java_JAVA_EXECUTABLE:FILEPATH=$greeter/bin/java" >"$greeter/CMakeCache.txt"
ln -s /dev/zero "$folder/device/game.log"
status=0
said=$(play "$greeter" --data "$folder/device" 2>&1 >/dev/null) || status=$?
((status == 3)) || fail "a game log that is a device: the launch ended with $status rather than the game's 3"
[[ -z $said ]] || fail "a game log that is a device: expected nothing on stderr, but it said: $said"
! pgrep -f -- "--data $folder/device/server" >/dev/null || fail "a server outlived the launch: $folder/device"

if [[ -n ${private_mounts:-} ]]; then
    mkdir -p "$folder/read-only/merrowdale"
    touch "$folder/read-only/merrowdale/server.lock"
    mount --bind "$folder/read-only" "$folder/read-only"
    mount -o remount,bind,ro "$folder/read-only"
    refused "$folder/read-only/merrowdale" "$folder/read-only/merrowdale cannot be written: Read-only file system"
    mkdir "$folder/read-only-log"
    touch "$folder/read-only-log/game.log"
    mount --bind -o ro "$folder/read-only-log/game.log" "$folder/read-only-log/game.log"
    refused "$folder/read-only-log" "$folder/read-only-log/game.log cannot be written: Read-only file system"

    mkdir "$folder/full"
    mount -t tmpfs -o size=64k tmpfs "$folder/full"
    mkdir "$folder/full/merrowdale"
    head -c 1M /dev/zero >"$folder/full/filler" 2>/dev/null || true
    refused "$folder/full/merrowdale" "no space left on the device of $folder/full/merrowdale"
    # A disk that fills as the server starts leaves it no room for its last words.
    rm "$folder/full/filler"
    # shellcheck disable=SC2016 # The server's own arguments.
    filling=$(fake_build filling 'head -c 1M /dev/zero >"${4%/server}/filler"; exit 1')
    refused "$folder/full/merrowdale" "no space left on the device of $folder/full/merrowdale/server.log" "$filling"
elif ((EUID != 0)); then
    echo "No mount namespace here: a read-only folder is one without write permission, and the full disk is skipped"
    mkdir -p "$folder/read-only/merrowdale"
    chmod a-w "$folder/read-only/merrowdale"
    refused "$folder/read-only/merrowdale" "$folder/read-only/merrowdale cannot be written: Permission denied"
    chmod u+w "$folder/read-only/merrowdale"
else
    echo "Skipped: a read-only folder and a full disk, which need a mount namespace to be made for root"
fi

((failures == 0))
