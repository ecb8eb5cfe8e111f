#!/usr/bin/env bash
# The same seed and script must give the same picture, and another seed another one.
# usage: replay.sh PATH_TO_PLAYTEST
set -euo pipefail
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf '%s\n' "level 12" "play-moves 3" "wait 0.4" "screenshot board" >"$scratch/script"
"$1" run "$scratch/script" --seed 7 --out "$scratch/first"
"$1" run "$scratch/script" --seed 7 --out "$scratch/again"
"$1" run "$scratch/script" --seed 8 --out "$scratch/other"

cmp "$scratch"/{first,again}/board.png
! cmp -s "$scratch"/{first,other}/board.png
