# Steps shared by scripts/run, scripts/test and .ci/run. Source it; it defines functions and changes nothing.

QUILLORY_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# Prints the packages of scripts/packages.txt, one a line, without comments.
quillory_packages() {
    sed -e 's/#.*//' -e 's/[[:space:]]//g' -e '/^$/d' "$QUILLORY_ROOT/scripts/packages.txt"
}

# Installs whichever listed packages are missing. Outside Debian it prints the list and fails, since the names are
# Debian's; QUILLORY_SKIP_PACKAGES=1 skips this step for a machine set up by hand.
quillory_install_packages() {
    [[ "${QUILLORY_SKIP_PACKAGES:-0}" == 1 ]] && return 0
    local packages
    mapfile -t packages < <(quillory_packages)
    if [[ ! -f /etc/debian_version ]] || ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        echo "quillory: this is not a Debian system; install the equivalents of these Debian 12 packages," >&2
        echo "then run again with QUILLORY_SKIP_PACKAGES=1:" >&2
        printf '  %s\n' "${packages[@]}" >&2
        return 1
    fi
    local missing=() package
    for package in "${packages[@]}"; do
        if [[ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" != installed ]]; then
            missing+=("$package")
        fi
    done
    [[ ${#missing[@]} -eq 0 ]] && return 0
    echo "quillory: installing ${missing[*]}"
    local sudo=()
    if [[ "$(id -u)" != 0 ]]; then
        if ! command -v sudo >/dev/null; then
            echo "quillory: not root and no sudo; install these packages first:" >&2
            printf '  %s\n' "${missing[@]}" >&2
            return 1
        fi
        sudo=(sudo)
    fi
    "${sudo[@]}" apt-get update -q
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

# Configures and builds one preset (release, debug, sanitize) into build/<preset>.
quillory_build() {
    local preset="$1"
    (cd "$QUILLORY_ROOT" && cmake --preset "$preset" >/dev/null && cmake --build --preset "$preset")
}

# Runs every test of a built preset with no display and no audio device.
quillory_ctest() {
    local preset="$1"
    (cd "$QUILLORY_ROOT" &&
        SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy ctest --preset "$preset" --no-tests=error)
}

# Lets the automatic player play a built preset with no display and no audio device; the arguments go to it.
quillory_playtest() {
    local preset="$1"
    shift
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy "$QUILLORY_ROOT/build/$preset/quillory-playtest" "$@"
}

# Fails, naming them, unless the playtest reports all end in the same state hash.
quillory_same_state() {
    python3 - "$@" <<'EOF'
import json, sys
hashes = {path: json.load(open(path))["stateHash"] for path in sys.argv[1:]}
if len(set(hashes.values())) != 1:
    sys.exit("quillory: the same seed ended in different states: " + ", ".join(f"{h} ({p})" for p, h in hashes.items()))
print(f"quillory: the runs ended in the same state {next(iter(hashes.values()))}")
EOF
}

# Plays one visit of every level kind that the shipped settings offer, three at a time; prints the output of each
# that fails and fails when any does.
quillory_playtest_each_kind() {
    local preset="$1"
    shift
    local logs
    logs="$(mktemp -d)"
    local kinds
    kinds="$(quillory_playtest "$preset" --kind list 2>/dev/null)"
    [[ -n "$kinds" ]] || { echo "quillory-playtest listed no kinds" >&2; rm -rf "$logs"; return 1; }
    export -f quillory_playtest
    export QUILLORY_ROOT
    local failed=0
    # shellcheck disable=SC2016
    printf '%s\n' $kinds | xargs -P 3 -I{} bash -c \
        'quillory_playtest "$0" --kind {} "$@" >"'"$logs"'/{}.log" 2>&1 || { echo "{}" >>"'"$logs"'/failed"; }' \
        "$preset" "$@"
    if [[ -s "$logs/failed" ]]; then
        failed=1
        while read -r kind; do
            echo "quillory-playtest --kind $kind failed:" >&2
            cat "$logs/$kind.log" >&2
        done <"$logs/failed"
    fi
    rm -rf "$logs"
    return "$failed"
}
