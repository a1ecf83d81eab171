#!/bin/bash
# The installing of ./play and ./check, beside another installation that holds the package manager's locks.
# Only locks of a package manager of its own are held, which has no sources and is asked for a package that none has.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")/../..
skipped=77
if ! grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null || ((EUID != 0)); then
    echo "Skipped: this installs only on Debian 12, and the test runs apt-get only as root"
    exit "$skipped"
fi

folder=$(mktemp -d)
holders=()
trap 'release; rm -rf "$folder"' EXIT
mkdir -p "$folder/state/lists/partial" "$folder/cache/archives/partial" "$folder/dpkg" "$folder/sources"
cp /var/lib/dpkg/status "$folder/dpkg/status"
cat >"$folder/apt.conf" <<END
Dir::State "$folder/state/";
Dir::State::status "$folder/dpkg/status";
Dir::Cache "$folder/cache/";
Dir::Etc::sourcelist "/dev/null";
Dir::Etc::sourceparts "$folder/sources/";
END
export APT_CONFIG=$folder/apt.conf
absent=merrowdale-no-such-package
failures=0

fail() {
    echo "FAILED: $1"
    failures=$((failures + 1))
}

# hold SECONDS FILE...: holds the locks of those files, as apt does, for that long.
hold() {
    python3 -c '
import fcntl, os, sys, time
for name in sys.argv[2:]:
    fcntl.lockf(os.open(name, os.O_RDWR | os.O_CREAT, 0o640), fcntl.LOCK_EX)
print(flush=True)
time.sleep(float(sys.argv[1]))' "$@" >"$folder/held" &
    holders+=($!)
    until [[ -s $folder/held ]]; do sleep 0.1; done
    rm "$folder/held"
}

# installs WAIT SECONDS LAST_LINE: installing the absent package, waiting WAIT seconds at most, ends with that line,
# and not before SECONDS have passed.
installs() {
    local said start=$SECONDS
    # shellcheck disable=SC2016 # Expanded by that shell.
    said=$(timeout 120 bash -c 'set -euo pipefail
        root=$0
        source "$root/tools/common.sh"
        package_wait=$1
        install_packages <(echo "$2")' "$root" "$1" "$absent" 2>&1 >/dev/null) && fail "installed $absent"
    [[ ${said##*$'\n'} == "$3" ]] || fail "expected \"$3\" but it said: $said"
    ((SECONDS - start >= $2)) || fail "gave up after $((SECONDS - start)) seconds, not waiting for $2: $said"
}

release() {
    kill "${holders[@]}" 2>/dev/null || true
    wait
    holders=()
}

busy="Another installation has kept the package manager busy for 3 seconds; run this again once it has finished."
for lock in state/lists/lock dpkg/lock-frontend; do
    hold 60 "$folder/$lock"
    installs 3 3 "$busy"
    release
done

# Locks that are let go of within the wait hold nothing up.
hold 2 "$folder/state/lists/lock"
hold 4 "$folder/dpkg/lock-frontend" "$folder/dpkg/lock"
installs 60 4 "E: Unable to locate package $absent"

((failures == 0))
