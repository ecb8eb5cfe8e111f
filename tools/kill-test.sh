#!/usr/bin/env bash
# Plays the real game in a window with random taps and drags, and kills it with SIGKILL at a random moment, again and
# again on the same save. Just before each kill the game is frozen and its save read by SQLite's own command line;
# afterwards the save must open through the game's loading code with exactly those entries, never set aside as
# damaged, and the game must start on it again.
# usage: tools/kill-test.sh [KILLS [BUILD]]    (200 kills of build/release by default: build it with ./run.sh
#                                              --build-only first)
#
# Why reading the frozen game's save tells what had been flushed: the save keeps a write-ahead log, and a write reaches
# readers only when its last page is in the log and the log's index in the -shm file says so. A reader takes its
# snapshot from that index, without waiting for the writer, so a frozen game is to it just a slow one, and it sees
# every finished write and none of an unfinished one. The reader changes nothing that lasts: it opens the file
# read-only, so it can neither write, fold the log back into the file nor rebuild the index in the file itself, and
# it is told besides not to fold the log when it closes. What it marks in the -shm file are locks and read marks, as any
# reader would, or, when nothing has the save open, the index rebuilt from the log, which the game's next opening
# rebuilds anew. Without a log there is nothing to rebuild, and a copy of the file is read instead, so that no empty
# log and index are left beside the save. The one moment when the saved entries and the index can differ is
# inside a write: its last page may already be in the log while the index does not yet say so. A kill then keeps the
# write or drops it, whole, so for a game frozen while it held the log's write lock, the entries that a reader finds
# in a copy of the files after the kill are allowed too.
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

game=$build/narenj
playtest=$build/playtest
scratch=$(mktemp -d)
running=
keeps_scratch=0
cleanup() {
    if [[ -n $running ]]; then
        kill -KILL "$running" 2>/dev/null || true
        wait "$running" 2>/dev/null || true
    fi
    ((keeps_scratch)) || rm -rf "$scratch"
}
trap cleanup EXIT
# SDL asks D-Bus for a desktop to talk to, and D-Bus never frees one of the buffers of that search (sanitizer builds).
echo "leak:libdbus-1.so" >"$scratch/leaks"
export LSAN_OPTIONS="suppressions=$scratch/leaks:print_suppressions=0"

# Each data folder takes this many kills in a row, starting alternately from a new install and from a save far along:
# a short run has one of each.
readonly kills_per_folder=$((kills < 40 ? (kills + 1) / 2 : 20))
# Most kills come after this much play at most, in milliseconds; one in five comes while the game is starting.
readonly longest_play=8000
readonly longest_start=1500
readonly window_timeout=60

kill_number=0
what=
fail() {
    echo "FAILED at kill $kill_number of $kills ($what): $*" >&2
    if [[ -s $scratch/game.log ]]; then
        echo "The game's last words:" >&2
        tail -n 20 "$scratch/game.log" >&2
    fi
    if [[ -n ${data:-} ]]; then
        keeps_scratch=1
        echo "The data folder is kept: $data" >&2
    fi
    exit 1
}

random_between() {
    echo $((((RANDOM << 15) | RANDOM) % ($2 - $1 + 1) + $1))
}

milliseconds_now() {
    echo $(($(date +%s%N) / 1000000))
}

# Each line is one entry: its key in hexadecimal, then `int N`, `float MANTISSApEXPONENT` or `text HEX`, as read-save
# prints them. A float is told exactly, by the integers whose product with a power of two it is: decimal digits would
# differ in their rounding.
readonly entries_query="
SELECT hex(key) || ' ' || CASE typeof(value)
    WHEN 'integer' THEN 'int ' || value
    WHEN 'real' THEN 'float ' || CASE value WHEN 0 THEN '0' WHEN 9e999 THEN 'inf' WHEN -9e999 THEN '-inf'
        ELSE ieee754_mantissa(value) || 'p' || ieee754_exponent(value) END
    ELSE 'text ' || hex(value) END
FROM entries ORDER BY hex(key);"

# Writes the entries of a save, read with SQLite's command line, to a file; no file is no entries. Says why it could
# not, if it could not.
read_entries() {
    local file=$1 into=$2 output
    : >"$into"
    [[ -e $file ]] || return 0
    # The setting is told back on the output, which is not the entries.
    if ! output=$(sqlite3 -readonly -batch -bail -cmd ".output /dev/null" -cmd ".dbconfig no_ckpt_on_close on" \
        -cmd ".output" -cmd ".timeout 100" "$file" "$entries_query" 2>&1 >"$into"); then
        # A save that the game has not yet given its table holds nothing.
        [[ $output == *"no such table: entries"* ]] && return 0
        echo "$output"
        return 1
    fi
}

unhex() {
    local escaped='' at
    for ((at = 0; at < ${#1}; at += 2)); do
        escaped+="\\x${1:at:2}"
    done
    printf '%b' "$escaped"
}

# The entries as a player would read them, for a message.
readable() {
    local key kind value
    while read -r key kind value; do
        case $kind in
            text) value=\"$(unhex "$value")\" ;;
            float) [[ $value != *p* ]] || value=$(awk -v exact="$value" \
                'BEGIN { split(exact, part, "p"); printf "%.9g", part[1] * 2 ^ part[2] }') ;;
        esac
        printf '    %s = %s\n' "$(unhex "$key")" "$value"
    done
}

describe_difference() {
    echo "Flushed before the kill, but not in the save that opened:"
    comm -23 "$1" "$2" | readable
    echo "In the save that opened, but not flushed before the kill:"
    comm -13 "$1" "$2" | readable
}

# Whether the frozen game holds the write lock of the save's log, which SQLite keeps at byte 120 of the -shm file.
holds_write_lock() {
    local shm=$data/save.sqlite-shm inode
    [[ -e $shm ]] || return 1
    inode=$(stat -c %i "$shm")
    awk -v pid="$running" -v inode="$inode" '
        $2 == "POSIX" && $4 == "WRITE" && $5 == pid && $6 ~ (":" inode "$") && $7 <= 120 && ($8 == "EOF" || $8 >= 120) {
            found = 1
        }
        END { exit !found }' /proc/locks
}

# Whether every thread of the game has stopped: until then one could still be writing.
is_stopped() {
    local task state
    for task in /proc/"$running"/task/*; do
        state=$(awk '{ sub(/.*\) /, ""); print $1 }' "$task/stat" 2>/dev/null) || return 1
        [[ $state == T ]] || return 1
    done
}

launch() {
    : >"$scratch/game.log"
    "$game" --data-dir "$data" >>"$scratch/game.log" 2>&1 &
    running=$!
    started=$(milliseconds_now)
    window=
}

# Waits for the window of the game just launched, which shows that it started on the save.
await_window() {
    local deadline=$(($(milliseconds_now) + window_timeout * 1000))
    while [[ -z $window ]]; do
        kill -0 "$running" 2>/dev/null || fail "the game ended before its window opened"
        (($(milliseconds_now) < deadline)) || fail "the game's window did not open within $window_timeout seconds"
        window=$(xdotool search --pid "$running" --name "Narenj Garden" 2>/dev/null | head -n 1) || true
        [[ -n $window ]] || sleep 0.05
    done
    read -r width height < <(xdotool getwindowgeometry --shell "$window" |
        awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }')
}

# A tap or a drag somewhere over the window, as a finger would, then a moment's thought.
touch_at_random() {
    local x=$((RANDOM % width)) y=$((RANDOM % height))
    if ((RANDOM % 3 > 0)); then
        xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
    else
        local to_x=$((x + RANDOM % 241 - 120)) to_y=$((y + RANDOM % 241 - 120))
        to_x=$((to_x < 0 ? 0 : to_x >= width ? width - 1 : to_x))
        to_y=$((to_y < 0 ? 0 : to_y >= height ? height - 1 : to_y))
        xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.05 \
            mousemove --window "$window" $(((x + to_x) / 2)) $(((y + to_y) / 2)) sleep 0.05 \
            mousemove --window "$window" "$to_x" "$to_y" sleep 0.05 mouseup 1 2>/dev/null || true
    fi
    sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
}

expect_no_failure() {
    if grep -q '^\[exception\]' "$scratch/game.log"; then
        fail "the game counted a failure"
    fi
}

# Plays until the moment, then freezes the game.
play_and_freeze() {
    while (($(milliseconds_now) - started < moment)); do
        if [[ -n $window ]]; then
            touch_at_random
        else
            sleep 0.01
        fi
    done
    freeze
    expect_no_failure
}

freeze() {
    kill -STOP "$running" 2>/dev/null || fail "the game had ended by itself"
    until is_stopped; do
        kill -0 "$running" 2>/dev/null || fail "the game had ended by itself"
    done
}

# Copies the save's files, less the log's index, for a reader to rebuild it from the log as the game will.
copy_save() {
    local suffix
    rm -rf "$scratch/copy"
    mkdir "$scratch/copy"
    for suffix in "" -wal -journal; do
        [[ ! -e $data/save.sqlite$suffix ]] || cp "$data/save.sqlite$suffix" "$scratch/copy/"
    done
}

# Reads what the frozen game had flushed. A game frozen halfway through updating the log's index, or while opening
# the save, keeps readers out: outside a write it is let go on for a moment and frozen again.
read_flushed() {
    local tries problem
    for ((tries = 1; ; ++tries)); do
        writing=0
        if [[ ! -e $data/save.sqlite-wal ]]; then
            # Without a log the file holds all that was written.
            copy_save
            problem=$(read_entries "$scratch/copy/save.sqlite" "$scratch/flushed") && return
        else
            holds_write_lock && writing=1
            problem=$(read_entries "$data/save.sqlite" "$scratch/flushed") && return
            ((!writing)) || return 0
        fi
        ((tries < 20)) || fail "SQLite could not read the frozen game's save: $problem"
        kill -CONT "$running"
        sleep "0.00$((RANDOM % 10))"
        freeze
    done
}

# Every few kills the save begins anew, alternately from a new install and from a player far along.
new_folder() {
    data=$scratch/data-$kill_number
    mkdir "$data"
    if (((kill_number - 1) / kills_per_folder % 2 == 1)); then
        local level
        level=$(random_between 20 80)
        origin="a save made at level $level"
        "$playtest" late-save --level "$level" --data-dir "$data" >"$scratch/late-save.log" 2>&1 ||
            fail "playtest could not write the save: $(cat "$scratch/late-save.log")"
    else
        origin="a new install"
    fi
}

# The game starts on the save, and quits as it should.
expect_to_start() {
    what="starting again on the save that the kill left, on $origin"
    launch
    await_window
    kill -TERM "$running"
    wait "$running" || fail "the game did not quit normally on SIGTERM"
    running=
    expect_no_failure
}

begin=$(date +%s)
writes_caught=0
writes_kept=0
for ((kill_number = 1; kill_number <= kills; ++kill_number)); do
    if (((kill_number - 1) % kills_per_folder == 0)); then
        first_of_folder=$kill_number
        new_folder
    fi
    launch
    if ((RANDOM % 5 == 0)); then
        moment=$(random_between 0 "$longest_start")
        what="$moment ms after launch, on $origin"
    else
        moment=$(random_between 0 "$longest_play")
        what="after $moment ms of play, on $origin"
        # Counted from the window, so that play and not the start fills the time.
        await_window
        started=$(milliseconds_now)
    fi
    play_and_freeze

    read_flushed
    kill -KILL "$running"
    wait "$running" 2>/dev/null || true
    running=
    xdotool mouseup 1 2>/dev/null || true

    if ((writing)); then
        ((++writes_caught))
        copy_save
        problem=$(read_entries "$scratch/copy/save.sqlite" "$scratch/kept") ||
            fail "SQLite could not read a copy of the killed game's save: $problem"
    fi

    "$playtest" read-save --data-dir "$data" >"$scratch/opened" 2>"$scratch/read-save.log" ||
        fail "the save did not open whole: $(cat "$scratch/read-save.log")"
    damaged=$(find "$data" -name '*.damaged-*' | head -n 1)
    [[ -z $damaged ]] || fail "the save was set aside as damaged, as $(basename "$damaged")"
    if ! cmp -s "$scratch/flushed" "$scratch/opened"; then
        if ((writing)) && cmp -s "$scratch/kept" "$scratch/opened"; then
            ((++writes_kept))
        else
            fail "the save opened with other entries than had been flushed.
$(describe_difference "$scratch/flushed" "$scratch/opened")"
        fi
    fi

    # The next launch that waits for its window shows that the game starts on this save; the last of each folder is
    # shown here.
    if ((kill_number % kills_per_folder == 0 || kill_number == kills)); then
        expect_to_start
        echo "Kills $first_of_folder to $kill_number, on $origin: each time the save opened with what had been" \
            "flushed, last with $(wc -l <"$scratch/opened") entries."
    fi
done

echo "$kills kills in $(($(date +%s) - begin)) s: the save opened every time with exactly what had been flushed," \
    "and the game started on it again. $writes_caught kills came inside a write, and $writes_kept of those writes were" \
    "kept whole."
