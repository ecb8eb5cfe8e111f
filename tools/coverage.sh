#!/usr/bin/env bash
# Finds the code that a player should meet and that never runs. Builds the game with line counting (the coverage
# preset, in build/coverage), then plays it without a display: the tour of every scene in Persian and in English, a new
# install's journey, every level with the bot, and the monkey from a few seeds. Prints the files of src/ with the
# largest share of lines that never ran first, and writes the whole report, line by line, to
# build/coverage/report/index.html.
#
# Building takes about 8 minutes on 3 cores the first time, and then only what changed. Playing takes about 6 minutes,
# or under a minute with --quick. Nothing else counts the lines: ./test.sh does not run this.
#
# usage: tools/coverage.sh [--quick] [--seeds N] [--monkeys N] [--minutes M] [--jobs J]
#   --quick       one seed of each level and one short monkey: as --seeds 1 --monkeys 1 --minutes 10
#   --seeds N     plays of each level (3)
#   --monkeys N   monkeys, each from a seed of its own (6)
#   --minutes M   game minutes that each monkey plays (60; from 30 on, it fails if it missed a scene or menu)
#   --jobs J      plays at a time (3)
set -euo pipefail
export LC_ALL=C
cd "$(dirname "$(realpath "$0")")/.."

seeds=3 monkeys=6 minutes=60 jobs=3
usage() {
    sed -n '/^# usage:/,/^set /p' "$0" | sed '$d; s/^# \{0,1\}//' >&2
    exit 2
}
count() { [[ ${2:-} =~ ^[1-9][0-9]*$ ]] || usage; }
while (($# > 0)); do
    case $1 in
    --quick) seeds=1 monkeys=1 minutes=10 ;;
    --seeds) count "$@" && seeds=$2 && shift ;;
    --monkeys) count "$@" && monkeys=$2 && shift ;;
    --minutes) count "$@" && minutes=$2 && shift ;;
    --jobs) count "$@" && jobs=$2 && shift ;;
    *) usage ;;
    esac
    shift
done

for tool in llvm-profdata-19 llvm-cov-19; do
    command -v $tool >/dev/null || {
        echo "There is no $tool: it comes with the llvm-19 package (./run.sh --build-only installs it)." >&2
        exit 1
    }
done

source tools/setup.sh
started=$SECONDS
out=build/coverage
playtest=$out/playtest
# The build runs the art baker, which would count its own lines into the build folder.
LLVM_PROFILE_FILE="$PWD/$out/profiles/build-%m.profraw" build coverage
rm -rf "$out/profiles" "$out/plays" "$out/report"
mkdir -p "$out/profiles" "$out/plays"

# Each play counts into a file of its own. The level trials fork, and %m has their processes add to it in turn.
failed=()
play() {
    local name=$1
    shift
    if LLVM_PROFILE_FILE="$PWD/$out/profiles/$name-%m.profraw" "$playtest" "$@" --out "$out/plays/$name" \
        >"$out/plays/$name.log" 2>&1; then
        echo "  played $name"
    else
        echo "  $name FAILED, as its log $out/plays/$name.log ends:" >&2
        tail -n 3 "$out/plays/$name.log" | sed 's/^/    /' >&2
        return 1
    fi
}
# Runs a play beside the others, never more than the jobs at a time.
running=0
beside() {
    if ((running >= jobs)); then
        wait -n || failed+=(play)
        running=$((running - 1))
    fi
    play "$@" &
    running=$((running + 1))
}
finish() {
    for (( ; running > 0; running--)); do
        wait -n || failed+=(play)
    done
}

echo "Playing: the tour, the journey, every level ${seeds} times, ${monkeys} monkeys of ${minutes} minutes"
played=$SECONDS
beside tour-persian run tests/scenarios/tour.play --language Persian
beside tour-english run tests/scenarios/tour.play --language English --size 720x960
beside journey journey
for ((seed = 1; seed <= monkeys; seed++)); do
    beside monkey-$seed monkey --seed $seed --minutes "$minutes"
done
finish
play levels levels --seeds "$seeds" --jobs "$jobs" || failed+=(levels)
echo "Played in $(((SECONDS - played) / 60)) min $(((SECONDS - played) % 60)) s"

profile=$out/narenj.profdata
llvm-profdata-19 merge --sparse -o "$profile" "$out"/profiles/*.profraw

# The report has a row for each file; here they are sorted by the share of their lines that never ran, the largest
# first, and among equal shares by the number of those lines.
echo
llvm-cov-19 report "$playtest" --instr-profile="$profile" src >"$out/report.txt"
sed -n '1,2p' "$out/report.txt"
awk '$1 != "TOTAL" && NF >= 10 && $8 > 0 { print $9 / $8, $0 }' <(sed '1,2d' "$out/report.txt") |
    sort -s -k1,1gr -k10,10nr | cut -d' ' -f2-
sed -n '/^-\{10,\}/h; /^TOTAL/{x; p; x; p}' "$out/report.txt"

# A file whose code nothing calls is left out of a program by the linker, and so out of its report too. The game's own
# window loop is not played here, so what only it calls is named apart.
mapped() {
    # The game differs from playtest in a few functions, whose counts it would warn do not fit it.
    llvm-cov-19 export --summary-only "$out/$1" --instr-profile="$profile" src 2>/dev/null |
        grep -o '"filename":"[^"]*"' | cut -d'"' -f4 | sort
}
unlinked=$(find "$PWD/src" -name '*.cpp' | sort | comm -13 <(mapped playtest) -)
windowed=$(comm -12 <(echo "$unlinked") <(mapped narenj))
unlinked=$(comm -23 <(echo "$unlinked") <(echo "$windowed"))
list() {
    [[ -n $2 ]] || return 0
    printf '\n%s (%d files):\n' "$1" "$(wc -l <<<"$2")"
    while read -r file; do echo "  ${file#"$PWD"/}"; done <<<"$2"
}
list "Never linked into the game, so none of their lines ran" "$unlinked"
list "Only in the game's own window loop, which is not played here" "$windowed"

llvm-cov-19 show "$playtest" --instr-profile="$profile" --format=html --output-dir="$out/report" \
    --show-line-counts-or-regions --project-title=Narenj src
echo
echo "Line by line: $out/report/index.html (all in $(((SECONDS - started) / 60)) min $(((SECONDS - started) % 60)) s)"

if ((${#failed[@]} > 0)); then
    echo "Some plays failed (above). The report counts what they played up to then." >&2
    exit 1
fi
