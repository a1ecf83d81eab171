# shellcheck shell=bash
# The command line of ./play, and the running of a game that is already built.

data=${XDG_DATA_HOME:-$HOME/.local/share}/merrowdale
server=
size=1136x768
server_pid=
terminated=143 # How Java ends after it has closed the game for a SIGTERM.

usage() {
    cat <<END
usage: ./play [--data DIR] [--server URL] [--size WxH]
  --data DIR    the player's folder (default $data)
  --server URL  play on that server and start none
  --size WxH    the window's size (default $size)
END
}

read_options() {
    while (($#)); do
        case $1 in
        --help | -h) usage && exit 0 ;;
        --data | --server | --size)
            [[ -n ${2:-} ]] || { echo "$1 needs a value" && usage && exit 2; } >&2
            printf -v "${1#--}" %s "$2"
            shift 2
            ;;
        *) { echo "unknown option $1" && usage && exit 2; } >&2 ;;
        esac
    done
}

refuse() {
    echo "Merrowdale cannot start: $1" >&2
    exit 1
}

stop_server() {
    kill "$server_pid" 2>/dev/null || true
    # The server holds the lock for as long as it lives.
    flock --wait 10 "$data/server.lock" true
}

start_server() {
    local lock greeting
    exec {lock}>"$data/server.lock"
    flock --nonblock "$lock" || refuse "another game is already using $data"
    exec {greeting}< <(exec "$1/bin/merrowdale-server" --listen 127.0.0.1:0 --data "$data/server" 2>"$data/server.log")
    server_pid=$!
    exec {lock}>&-
    trap stop_server EXIT
    read -r -u "$greeting" _ _ server || refuse "the local server says: $(tail -n 1 "$data/server.log")"
    echo "While this game runs, a second player can join it with: ./play --data ANOTHER_FOLDER --server $server"
}

# launch BUILD_FOLDER
launch() {
    local java earlier_lines game_pid status=0
    [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-} ]] || refuse "there is no display"
    (umask 077 && mkdir -p "$data")
    [[ -n $server ]] || start_server "$1"
    # Java names files in the locale's encoding.
    [[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8
    java=$(sed -n 's/^Java_JAVA_EXECUTABLE:FILEPATH=//p' "$1/CMakeCache.txt")

    # Appending, so that a launch which is refused leaves the log of the running game alone.
    find "$data" -maxdepth 1 -name game.log -size +2M -delete
    touch "$data/game.log"
    earlier_lines=$(wc -l <"$data/game.log")
    "$java" -Xmx96m -XX:+UseSerialGC -XX:TieredStopAtLevel=1 -XX:-UsePerfData -XX:ErrorFile="$data/crash.log" \
        -Dawt.useSystemAAFontSettings=on -Djava.library.path="$1/lib" -cp "$1/lib/merrowdale.jar" \
        com.merrowdale.host.Main --data "$data" --resources "$1/../resources" --server "$server" --size "$size" \
        2>>"$data/game.log" &
    game_pid=$!
    # The game closes first, so that its server is there to the end.
    trap 'kill "$game_pid" 2>/dev/null' INT TERM HUP
    wait "$game_pid" || status=$?
    while kill -0 "$game_pid" 2>/dev/null; do
        wait "$game_pid" && status=0 || status=$?
    done
    ((status != terminated)) || status=0
    ((status == 0)) || tail -n "+$((earlier_lines + 1))" "$data/game.log" | tail -n 20 >&2
    return "$status"
}
