# shellcheck shell=bash
# Shared by run.sh and test.sh, which source it from the project's root.

# Installs whichever of packages.txt is missing. On a system without apt it can only name them.
install_packages() {
    local wanted missing=() package sudo=()
    mapfile -t wanted < <(grep -vE '^\s*(#|$)' packages.txt)

    if ! command -v dpkg-query >/dev/null || ! command -v apt-get >/dev/null; then
        if ! command -v clang++-19 >/dev/null || ! command -v cmake >/dev/null; then
            echo "This is not a Debian system. Install its equivalents of these packages, then run this again:" >&2
            printf '  %s\n' "${wanted[@]}" >&2
            exit 1
        fi
        echo "This is not a Debian system. If the build fails, it needs the equivalents of: ${wanted[*]}"
        return
    fi

    for package in "${wanted[@]}"; do
        [[ $(dpkg-query -W -f='${Status}' "$package" 2>/dev/null) == *"ok installed"* ]] || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        sudo=(sudo)
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. Run this as root, then try again:" >&2
            echo "  apt-get update && apt-get install --no-install-recommends ${missing[*]}" >&2
            exit 1
        fi
    fi

    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# Builds one of the presets of CMakePresets.json into build/<preset>.
build() {
    # Configured afresh when the presets have changed since, as a build keeps the settings that it was first given.
    [[ build/$1/build.ninja -nt CMakePresets.json ]] || cmake --fresh --preset "$1"
    cmake --build "build/$1"
}
