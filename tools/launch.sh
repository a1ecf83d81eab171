# shellcheck shell=bash
# The command line of ./play, and the running of a game that is already built.

data=${XDG_DATA_HOME:-$HOME/.local/share}/merrowdale
server=
size=1136x768
server_pid=
terminated=143   # How Java ends after it has closed the game for a SIGTERM.
greeting_wait=60 # Seconds for the local server to say where it listens; it takes a fraction of one.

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

# refuse_unwritable PATH MESSAGE: refuses with the system's reason, the last part of the message of what failed.
refuse_unwritable() {
    local reason=${2##*: }
    [[ $reason != 'No space left on device' ]] || refuse "no space left on the device of $1"
    refuse "$1 cannot be written: $reason"
}

# kind_of PATH: what the path is, in words, following links.
kind_of() {
    local kind
    kind=$(stat -L -c %F -- "$1")
    case $kind in
    directory) echo folder ;;
    regular*) echo file ;;
    *) echo "$kind" ;;
    esac
}

# The folder must be there and take new files. Writing to one finds a full disk, which would silence the server's log.
make_data_folder() {
    local said probe
    [[ ! -L $data || -e $data ]] || refuse "$data is a link to $(readlink -- "$data"), which is not there"
    [[ ! -e $data || -d $data ]] || refuse "$data is a $(kind_of "$data"), not a folder"
    said=$(umask 077 && mkdir -p -- "$data" 2>&1) || refuse "$data cannot be made: ${said##*: }"
    probe=$(mktemp -p "$data" .written.XXXXXX 2>&1) || refuse_unwritable "$data" "$probe"
    said=$({ echo >"$probe"; } 2>&1) || { rm -f -- "$probe" && refuse_unwritable "$data" "$said"; }
    rm -f -- "$probe"
}

# check_file FILE [device]: a log or a lock, which must be a file that can be written, or not there yet. The game's own
# log may also be a device such as /dev/null, which is written and never read back.
check_file() {
    local said
    [[ ! -e $1 || -f $1 || (${2:-} == device && -c $1) ]] || refuse "$1 is a $(kind_of "$1"), not a file"
    said=$({ : >>"$1"; } 2>&1) || refuse_unwritable "$1" "$said"
}

stop_server() {
    kill "$server_pid" 2>/dev/null || true
    # The server holds the lock for as long as it lives. One that is still starting takes no SIGTERM until it listens.
    flock --wait 10 "$data/server.lock" true && return
    kill -KILL "$server_pid" 2>/dev/null || true
    flock --wait 10 "$data/server.lock" true
}

# server_failed STATUS: why the server gave no address, given the status of reading its greeting.
server_failed() {
    local said
    (($1 <= 128)) || refuse "the local server has not started in $greeting_wait seconds; its log is $data/server.log"
    said=$(tail -n 1 -- "$data/server.log")
    [[ -z $said ]] || refuse "the local server says: $said"
    # It had nothing to say, or no room to say it.
    said=$({ echo >>"$data/server.log"; } 2>&1) || refuse_unwritable "$data/server.log" "$said"
    refuse "the local server stopped without a word in $data/server.log"
}

start_server() {
    local lock greeting
    check_file "$data/server.lock"
    check_file "$data/server.log"
    exec {lock}>"$data/server.lock"
    flock --nonblock "$lock" || refuse "another game is already using $data"
    exec {greeting}< <(exec "$1/bin/merrowdale-server" --listen 127.0.0.1:0 --data "$data/server" 2>"$data/server.log")
    server_pid=$!
    exec {lock}>&-
    trap stop_server EXIT
    read -r -t "$greeting_wait" -u "$greeting" _ _ server || server_failed $?
    echo "While this game runs, a second player can join it with: ./play --data ANOTHER_FOLDER --server $server"
}

# launch BUILD_FOLDER
launch() {
    local java log=$data/game.log earlier_bytes game_pid status=0
    [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-}${SDL_VIDEODRIVER:-} ]] || refuse "there is no display"
    make_data_folder
    check_file "$log" device
    [[ -n $server ]] || start_server "$1"
    # Java names files in the locale's encoding.
    [[ $(locale charmap 2>/dev/null) == UTF-8 ]] || export LC_ALL=C.UTF-8
    java=$(sed -n 's/^Java_JAVA_EXECUTABLE:FILEPATH=//p' "$1/CMakeCache.txt")

    # Appending, so that a launch which is refused leaves the log of the running game alone.
    [[ -L $log || ! -f $log ]] || (($(stat -c %s -- "$log") <= 2 * 1024 * 1024)) || rm -- "$log"
    : >>"$log"
    earlier_bytes=$(stat -L -c %s -- "$log")
    "$java" -Xmx96m -XX:+UseSerialGC -XX:TieredStopAtLevel=1 -XX:-UsePerfData -XX:ErrorFile="$data/crash.log" \
        -Dawt.useSystemAAFontSettings=on -Djava.library.path="$1/lib" -cp "$1/lib/merrowdale.jar" \
        com.merrowdale.host.Main --data "$data" --resources "$1/../resources" --server "$server" --size "$size" \
        2>>"$log" &
    game_pid=$!
    # The game closes first, so that its server is there to the end.
    trap 'kill "$game_pid" 2>/dev/null' INT TERM HUP
    wait "$game_pid" || status=$?
    while kill -0 "$game_pid" 2>/dev/null; do
        wait "$game_pid" && status=0 || status=$?
    done
    ((status != terminated)) || status=0
    ((status == 0)) || [[ ! -f $log ]] || tail -c "+$((earlier_bytes + 1))" -- "$log" | tail -n 20 >&2 || true
    return "$status"
}
