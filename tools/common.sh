# shellcheck shell=bash
# What ./play and ./check share. They set $root.
: "${root:?}"
package_wait=300 # Seconds that an installation waits for another, such as that of ./play started beside ./check.

# Installs what is missing of the packages in the given lists.
install_packages() {
    local wanted missing sudo=() deadline
    wanted=$(sed -e 's/#.*//' -e '/^\s*$/d' "$@" | sort -u)
    if ! grep -qx 'VERSION_CODENAME=bookworm' /etc/os-release 2>/dev/null; then
        [[ -d $root/build ]] || echo "This is not Debian 12. The build needs your system's equivalents of:" \
            "${wanted//$'\n'/ }" >&2
        return 0
    fi
    mapfile -t missing < <(comm -23 <(echo "$wanted") \
        <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p' | sort -u))
    ((${#missing[@]})) || return 0
    echo "Installing ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    deadline=$((SECONDS + package_wait))
    apt_get update -qq
    apt_get install -y -qq --no-install-recommends "${missing[@]}"
}

# apt_get ARGUMENT...: apt-get as root, which waits until the deadline for the locks that another installation holds.
# Asked to, apt-get waits for the lock of the packages' database, but not for those of the lists and the downloads.
apt_get() {
    local said lists status archives waiting=
    eval "$(apt-config shell lists Dir::State::Lists/d status Dir::State::status/f archives Dir::Cache::Archives/d)"
    until { said=$("${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get \
        -o DPkg::Lock::Timeout=$((deadline > SECONDS ? deadline - SECONDS : 0)) "$@" 2>&1 >&3); } 3>&1; do
        if [[ $said != *@("${lists}lock"|"${status%/*}/lock"|"${archives}lock")* ]]; then
            echo "$said" >&2
            return 1
        elif ((SECONDS >= deadline)); then
            echo "$said" >&2
            echo "Another installation has kept the package manager busy for $package_wait seconds;" \
                "run this again once it has finished." >&2
            return 1
        fi
        [[ -n $waiting ]] || echo "Waiting for another installation to finish"
        waiting=1
        sleep 2
    done
    [[ -z $said ]] || echo "$said" >&2
}

configure() {
    cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    [[ -f $root/build/$1/build.ninja ]] || configure "$1"
    ninja -C "$root/build/$1" "${@:2}"
}
