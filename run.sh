#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game; --build-only stops before it starts.
set -euo pipefail
root=$(dirname "$(realpath "$0")")

(
    cd "$root"
    source tools/setup.sh
    install_packages
    build release
)

[[ ${1:-} == --build-only ]] || exec "$root/build/release/narenj" "$@"
