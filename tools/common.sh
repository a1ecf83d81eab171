# shellcheck shell=bash
# What ./play and ./check share. They set $root.
: "${root:?}"

# Installs what is missing of the packages in the given lists.
install_packages() {
    local wanted missing sudo=()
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
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

configure() {
    cmake -S "$root" --preset "$1" --log-level=WARNING >/dev/null
}

# build PRESET [TARGET...]
build() {
    [[ -f $root/build/$1/build.ninja ]] || configure "$1"
    ninja -C "$root/build/$1" "${@:2}"
}
