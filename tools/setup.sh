# What ./play and ./check both begin with. They read this file from the repository's root.

wanted_packages() {
    sed -e 's/#.*//' -e '/^[[:space:]]*$/d' packages.txt
}

missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    wanted_packages | grep --invert-match --line-regexp --fixed-strings "$installed" || true
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

install_missing_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This system has no apt. The build needs its equivalents of these Debian packages:" >&2
        wanted_packages | xargs | fold --spaces >&2
        return
    fi

    local missing
    mapfile -t missing < <(missing_packages)
    ((${#missing[@]} > 0)) || return 0

    echo "Installing ${missing[*]}" >&2
    # One source that cannot be reached fails the update, although the others may have all that is needed.
    as_root apt-get update -qq || true
    if ! as_root env DEBIAN_FRONTEND=noninteractive apt-get install -qq --no-install-recommends "${missing[@]}" >&2; then
        echo "Could not install these packages: ${missing[*]}" >&2
        exit 1
    fi
}

# build PRESET FOLDER [TARGET]... Its talk goes to standard error; standard output belongs to what is run afterwards.
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build "$folder" --target "${@:-all}" >&2
}
