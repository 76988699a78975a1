# What ./play and ./check both begin with. They read this file from the repository's root.

# Where the package manager's long talk goes, so that the terminal shows a line a step.
setup_log=build/setup.log

# wanted_packages SECTION...: the packages that packages.txt names in those sections.
wanted_packages() {
    awk -v wanted=" $* " '
        { sub(/#.*/, ""); gsub(/[[:space:]]/, "") }
        /^\[.+\]$/ { section = substr($0, 2, length($0) - 2); next }
        $0 != "" && index(wanted, " " section " ") { print }
    ' packages.txt
}

# missing_packages SECTION...
missing_packages() {
    local installed
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    wanted_packages "$@" | grep --invert-match --line-regexp --fixed-strings "$installed" || true
}

can_be_root() {
    ((EUID == 0)) || command -v sudo >/dev/null
}

as_root() {
    if ((EUID == 0)); then "$@"; else sudo "$@"; fi
}

# The one line that someone who may act as root can run instead.
say_how_to_install() {
    echo "As root (su, or a console as root), this installs them; then try again:" >&2
    echo "  apt-get update && apt-get install --no-install-recommends $*" >&2
}

# install_missing_packages SECTION...
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        echo "This system has no apt. The build needs its equivalents of these Debian packages:" >&2
        wanted_packages "$@" | xargs | fold --spaces >&2
        return
    fi

    local missing
    mapfile -t missing < <(missing_packages "$@")
    ((${#missing[@]} > 0)) || return 0

    echo "${#missing[@]} packages are missing: ${missing[*]}" >&2
    if ! can_be_root; then
        echo "Installing them needs root, and there is no sudo here." >&2
        say_how_to_install "${missing[@]}"
        exit 1
    fi

    mkdir -p "$(dirname "$setup_log")"
    : >"$setup_log"
    echo "Updating the list of packages" >&2
    # One source that cannot be reached fails the update, although the others may have all that is needed.
    as_root apt-get update >>"$setup_log" 2>&1 || true
    echo "Downloading and installing them with what they need; the first time takes several minutes" >&2
    if ! as_root env DEBIAN_FRONTEND=noninteractive apt-get install --yes --no-install-recommends "${missing[@]}" \
        >>"$setup_log" 2>&1; then
        echo "Could not install them. What went wrong is at the end of $setup_log." >&2
        say_how_to_install "${missing[@]}"
        exit 1
    fi
    echo "Installed them" >&2
}

# build PRESET FOLDER [TARGET]... Its talk goes to standard error; standard output belongs to what is run afterwards.
build() {
    local preset=$1 folder=$2
    shift 2
    [[ -f $folder/build.ninja ]] || cmake --preset "$preset" >&2
    cmake --build "$folder" --target "${@:-all}" >&2
}
