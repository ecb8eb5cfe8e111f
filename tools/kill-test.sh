#!/usr/bin/env bash
# Plays the real game in a window with random taps and drags, and kills it with SIGKILL at a random moment, again and
# again on the same save. Just before each kill the game is frozen and its save read by SQLite's own command line;
# afterwards the save must open through the game's loading code with exactly those entries, never set aside as
# damaged, and the game must start and play on the files that the kill left. tools/kill-test/save.sh tells why that
# reading is what had been flushed.
# usage: tools/kill-test.sh [KILLS [BUILD]]    (200 kills of build/release by default: build it with ./run.sh
#                                              --build-only first)
#
# Writes are short, and a freeze seldom falls inside one by chance: every few kills the test lets the game go on in
# steps of half a millisecond, looking between steps whether it has taken the save's write lock, and freezes it there.
set -euo pipefail
export LC_ALL=C

kills=${1:-200}
build=$(realpath "${2:-$(dirname "$(realpath "$0")")/../build/release}")
[[ $kills =~ ^[1-9][0-9]*$ ]] || {
    echo "usage: $0 [KILLS [BUILD]]" >&2
    exit 2
}
for program in narenj playtest; do
    [[ -x $build/$program ]] || {
        echo "There is no $build/$program: build the game first (./run.sh --build-only)." >&2
        exit 2
    }
done

if [[ -z ${NARENJ_HAS_TEST_DISPLAY:-} ]]; then
    exec env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY NARENJ_HAS_TEST_DISPLAY=1 SDL_AUDIODRIVER=dummy \
        xvfb-run --auto-servernum --server-args="-screen 0 540x960x24" "$0" "$kills" "$build"
fi

parts=$(dirname "$(realpath "$0")")/kill-test
# shellcheck source=tools/kill-test/save.sh
source "$parts/save.sh"
# shellcheck source=tools/kill-test/game.sh
source "$parts/game.sh"
# shellcheck source=tools/kill-test/touch.sh
source "$parts/touch.sh"

readonly game=$build/narenj playtest=$build/playtest
# Each data folder takes this many kills in a row, starting alternately from a new install and from a save far along:
# a short run has one of each.
readonly kills_per_folder=$((kills < 40 ? (kills + 1) / 2 : 20))
# Most kills come after this much play at most, in milliseconds; one in five comes while the game is starting.
readonly longest_play=8000 longest_start=1500
readonly window_timeout=60
# Every this many kills, the game is stepped until it is inside a write, for this many milliseconds at most.
readonly forced_every=6 longest_wait_for_write=8000
# From this many kills on, a run in which no kill came inside a write has not shown what it is for.
readonly kills_that_must_catch_a_write=50

# The state of the run, which the parts share.
scratch=$(mktemp -d)           # the run's files, removed at the end
keeps_scratch=0                # unless a failure keeps them
kill_number=0                  # the kill under way, from 1
kill_description=              # when it comes and on what save, for messages
data_folder=                   # the folder of the save that the kills of the moment take turns on
folder_origin=                 # how that save began
folder_first_kill=             # the first kill on it
game_pid=                      # the game's process while it runs
launch_folder=                 # the data folder that it was launched on
launch_refusals=0              # the display's refusals of a window since that launch
moment_counted_from=           # when the game was launched, or its window opened, in milliseconds
kill_after_ms=                 # how long after that the game is frozen and killed
window=                        # the game's window, once awaited
window_width='' window_height='' # and its size
visible_window=                # the window, once seen while looking whether the game has drawn
launch_has_drawn=0             # whether the game has drawn frames since its launch
times_at_rest=0 first_rest_at= # how often it was seen at rest between frames, and since when
waits_for_a_write=0            # whether this kill waits for the game to be inside a write
caught_by_waiting=0            # whether that wait caught one
frozen_inside_write=0          # whether the game was frozen inside a write for the kill
left_save_unshown=0            # whether the save that the last kill left has yet to be shown to start the game
# What the run has seen, for its last lines.
declare -A tally=([kills_inside_a_write]=0 [writes_forced]=0 [kills_that_waited]=0 [writes_kept]=0
    [writes_run_together]=0 [saves_with_entries]=0 [relaunches]=0)

fail() {
    echo "FAILED at kill $kill_number of $kills ($kill_description): $*" >&2
    if [[ -s $scratch/game.log ]]; then
        echo "The game's last words:" >&2
        tail -n 20 "$scratch/game.log" >&2
    fi
    if [[ -n $data_folder ]]; then
        keeps_scratch=1
        echo "The data folder is kept: $data_folder" >&2
    fi
    exit 1
}

cleanup() {
    if [[ -n $game_pid ]]; then
        kill -KILL "$game_pid" 2>/dev/null || true
        wait "$game_pid" 2>/dev/null || true
    fi
    ((keeps_scratch)) || rm -rf "$scratch"
}
trap cleanup EXIT
# SDL asks D-Bus for a desktop to talk to, and D-Bus never frees one of the buffers of that search (sanitizer builds).
echo "leak:libdbus-1.so" >"$scratch/leaks"
export LSAN_OPTIONS="suppressions=$scratch/leaks:print_suppressions=0"
# A pipe that never has anything to read: reading it with a time limit waits less than a millisecond can.
mkfifo "$scratch/never"
exec {never_ready}<>"$scratch/never"

begin=$(date +%s)
touch "$scratch/game.log"
for ((kill_number = 1; kill_number <= kills; ++kill_number)); do
    (((kill_number - 1) % kills_per_folder)) || new_folder
    # The save that the last kill left is kept, in case this launch is killed before it shows that it plays.
    if ((left_save_unshown)); then
        rm -rf "$scratch/unshown"
        cp -a "$data_folder" "$scratch/unshown"
    fi
    play_until_the_moment

    read_what_the_kill_leaves
    kill_the_game
    ((!frozen_inside_write)) || leave_the_save_inside_the_write
    open_the_killed_save
    expect_what_was_flushed

    # Each save that a kill left is shown to start the game: by the next launch, if it draws before its kill, by a
    # start on the copy of it kept before that launch, or, for the last of each folder, here.
    if ((left_save_unshown && !launch_has_drawn)); then
        kill_description="starting on the save that kill $((kill_number - 1)) left, on $folder_origin"
        expect_to_start "$scratch/unshown"
    fi
    left_save_unshown=1
    if ((kill_number % kills_per_folder == 0 || kill_number == kills)); then
        kill_description="starting again on the save that the kill left, on $folder_origin"
        expect_to_start
        left_save_unshown=0
        echo "Kills $folder_first_kill to $kill_number, on $folder_origin: each time the save opened with what had" \
            "been flushed, last with $(wc -l <"$scratch/opened") entries."
    fi
done

kill_description="at the end of the run"
((tally[saves_with_entries])) || fail "no save that was read held any entry: the run showed nothing"
((kills < kills_that_must_catch_a_write || tally[kills_inside_a_write])) ||
    fail "no kill of $kills came inside a write"
# "1 kill", "2 kills".
counted() {
    local noun=$2
    (($1 == 1)) || noun+=s
    echo "$1 $noun"
}
echo "$(counted "$kills" kill) in $(($(date +%s) - begin)) s: the save opened every time with exactly what had been" \
    "flushed, and the game started on it again. $(counted "${tally[kills_inside_a_write]}" kill) came inside a write" \
    "(${tally[writes_forced]} of them among the $(counted "${tally[kills_that_waited]}" kill) that" \
    "waited for one): after ${tally[writes_kept]} of those the save held the whole write, after the others none of" \
    "it. $(counted "${tally[writes_run_together]}" time) a kill moved on as the game had finished more than the" \
    "write that it was frozen in."
echo "Launches made again after the display refused a window: ${tally[relaunches]}."
