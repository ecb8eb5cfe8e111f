#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments while a player goes through it, and checks after each kill that the
# save opens whole and that the level reached never goes back.
# usage: tools/kill-test.sh [KILLS]    (default 200; build with ./run.sh --build-only first)
set -euo pipefail
root=$(dirname "$(realpath "$0")")/..
playtest=$root/build/release/playtest
kills=${1:-200}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

printf 'launch\nwait 1\nprint-saved levelIndex\n' >"$scratch/check.play"
reached=0
for ((kill = 1; kill <= kills; ++kill)); do
    # Somewhere between a tenth of a second and four seconds of play, which is dozens of levels.
    milliseconds=$((RANDOM % 3900 + 100))
    seconds=$((milliseconds / 1000)).$(printf '%03d' $((milliseconds % 1000)))
    # Waited for, so that the next check never meets the dying game still holding the data folder.
    "$playtest" journey --to 200 --data-dir "$scratch/data" --out "$scratch/out" >/dev/null 2>&1 &
    game=$!
    sleep "$seconds"
    if kill -KILL "$game" 2>/dev/null; then
        wait "$game" 2>/dev/null || true
    elif ! wait "$game"; then
        # It ended by itself before the kill, and not well: what follows would test a save that nothing was writing.
        echo "Kill $kill, after $milliseconds ms: the game had already stopped with a failure." >&2
        exit 1
    fi

    if ! output=$("$playtest" run "$scratch/check.play" --data-dir "$scratch/data" --out "$scratch/out" 2>&1); then
        printf 'Kill %d, after %d ms: the save did not open whole.\n%s\n' "$kill" "$milliseconds" "$output" >&2
        exit 1
    fi
    level=$(awk '$1 == "levelIndex" { print $2 }' <<<"$output")
    if ((${level:-0} < reached)); then
        echo "Kill $kill, after $milliseconds ms: the level went back from $reached to ${level:-0}." >&2
        exit 1
    fi
    reached=${level:-0}
done
echo "$kills kills: the save opened every time, and the level never went back (it reached level $((reached + 1)))."
