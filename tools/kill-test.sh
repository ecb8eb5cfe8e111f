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
# write or drops it, whole. So for a game frozen while it held the log's write lock, the save's files are copied as
# they are, which is just what a kill would leave, since nothing changes while the game is frozen; the game is then let
# go on in steps of a tenth of a millisecond until that write has ended, and read again. The copied files take the place of the
# save, and must open with the entries from before that write or those from after it.
#
# Writes are short, and a freeze seldom falls inside one by chance: every few kills the test waits for one, freezing
# the game as soon as it takes the write lock.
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
# Every this many kills, the game is stepped until it is inside a write, for this many milliseconds at most.
readonly forced_every=6
readonly longest_wait_for_write=8000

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
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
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

# Whether the game holds the write lock of the save's log, which SQLite keeps at byte 120 of the -shm file. Read
# without starting a process, so that it can be asked again and again while the game runs.
holds_write_lock() {
    local shm=$data/save.sqlite-shm inode number kind advisory mode pid file start end
    [[ -e $shm ]] || return 1
    inode=${1:-$(stat -c %i "$shm")}
    while read -r number kind advisory mode pid file start end; do
        [[ $kind == POSIX && $mode == WRITE && $pid == "$running" && $file == *:"$inode" ]] || continue
        ((start <= 120)) && [[ $end == EOF || $end -ge 120 ]] && return 0
    done </proc/locks
    return 1
}

# The log's count of finished writes, from its index in the -shm file: one more for each write that added to the log.
writes_finished() {
    local count
    count=$(od -An -tu4 -j8 -N4 "$data/save.sqlite-shm" | tr -d ' ')
    echo "${count:-0}"
}

# Whether every thread of the game has stopped: until then one could still be writing.
# Read without starting a process, as the game is frozen again and again in small steps.
is_stopped() {
    local task stat
    for task in /proc/"$running"/task/*; do
        { read -r stat <"$task/stat"; } 2>/dev/null || return 1
        stat=${stat##*) }
        [[ ${stat%% *} == T ]] || return 1
    done
}

launch() {
    launched_on=${1:-$data}
    : >"$scratch/game.log"
    "$game" --data-dir "$launched_on" >>"$scratch/game.log" 2>&1 &
    running=$!
    started=$(milliseconds_now)
    window=
}

# Waits for the window of the game just launched, which shows that it started on the save.
await_window() {
    local deadline=$(($(milliseconds_now) + window_timeout * 1000))
    while [[ -z $window ]]; do
        if ! kill -0 "$running" 2>/dev/null; then
            # Now and then, under load, the virtual display refuses a connection: that says nothing of the save.
            if grep -q "no display to open a window on" "$scratch/game.log" && ((display_refusals++ < 3)); then
                echo "The display refused the game's window; it is started again on the same save." >&2
                wait "$running" 2>/dev/null || true
                launch "$launched_on"
                continue
            fi
            fail "the game ended before its window opened"
        fi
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

# Plays until the moment, then freezes the game. While the game is starting, it notes whether the window opened.
play_and_freeze() {
    while (($(milliseconds_now) - started < moment)); do
        if [[ -n $window ]]; then
            touch_at_random
        else
            [[ -n $seen_window ]] ||
                seen_window=$(xdotool search --pid "$running" --name "Narenj Garden" 2>/dev/null | head -n 1) || true
            sleep 0.01
        fi
    done
    freeze
    expect_no_failure
}

# Goes on playing, in steps, until the game is frozen inside a write; after so long without one, it freezes the game
# wherever it is. Says whether it caught a write. Writes are too short to be seen and frozen while the game runs free.
freeze_inside_a_write() {
    local deadline=$(($(milliseconds_now) + longest_wait_for_write)) toucher inode= caught=0
    (while true; do touch_at_random; done) &
    toucher=$!
    # The clock is read without starting a process, to come round again soon.
    while ((${EPOCHREALTIME/[.,]/} / 1000 < deadline)); do
        step 0.0005
        [[ -n $inode || ! -e $data/save.sqlite-shm ]] || inode=$(stat -c %i "$data/save.sqlite-shm")
        if [[ -n $inode ]] && holds_write_lock "$inode"; then
            caught=1
            break
        fi
    done
    kill "$toucher" 2>/dev/null || true
    wait "$toucher" 2>/dev/null || true
    expect_no_failure
    return $((!caught))
}

# Lets the frozen game run for a moment, by default about a tenth of a millisecond, and freezes it again.
step() {
    kill -CONT "$running" 2>/dev/null || fail "the game had ended by itself"
    read -r -t "${1:-0.0001}" -u "$never" || true
    freeze
}

freeze() {
    kill -STOP "$running" 2>/dev/null || fail "the game had ended by itself"
    until is_stopped; do
        kill -0 "$running" 2>/dev/null || fail "the game had ended by itself"
    done
}

# Copies the save's files into a folder, by default less the log's index, for a reader to rebuild it from the log as
# the game will.
copy_save() {
    local into=$1 suffix
    shift
    rm -rf "$into"
    mkdir "$into"
    for suffix in "" -wal -journal "$@"; do
        [[ ! -e $data/save.sqlite$suffix ]] || cp "$data/save.sqlite$suffix" "$into/"
    done
}

# Reads what the frozen game had flushed, and says in `writing` whether it was frozen inside a write. A game frozen
# halfway through updating the log's index, or while opening the save, keeps readers out: it is let go on for a moment
# and frozen again, and the kill comes at that later moment.
read_flushed() {
    local tries problem
    for ((tries = 1; ; ++tries)); do
        writing=0
        if [[ ! -e $data/save.sqlite-wal ]]; then
            # Without a log the file holds all that was written.
            copy_save "$scratch/copy"
            problem=$(read_entries "$scratch/copy/save.sqlite" "$scratch/flushed") && return
        else
            holds_write_lock && writing=1
            problem=$(read_entries "$data/save.sqlite" "$scratch/flushed") && return
        fi
        ((tries < 20)) || fail "SQLite could not read the frozen game's save: $problem"
        kill -CONT "$running"
        sleep "0.00$((RANDOM % 10))"
        freeze
    done
}

# With the game frozen inside a write, keeps its save's files as they are, lets it finish that write and reads what it
# had flushed then. The game may flush several times in a row, and even a step of a tenth of a millisecond can then
# finish more writes than that one: the log's count of finished writes shows it, and it says so, as what it read is
# not the save just after that write.
read_after_the_write() {
    local before steps=0 tries problem finished
    copy_save "$scratch/killed" -shm
    before=$(writes_finished)
    while holds_write_lock && [[ $(writes_finished) == "$before" ]]; do
        ((++steps < 10000)) || fail "the game held the save's write lock for $steps steps"
        step
    done
    for ((tries = 1; ; ++tries)); do
        problem=$(read_entries "$data/save.sqlite" "$scratch/after") && break
        ((tries < 20)) || fail "SQLite could not read the save after the write that the game was frozen in: $problem"
        step
    done
    finished=$(writes_finished)
    ((finished - before <= 1))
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

# The game starts on the save in a data folder, the given one or that of the kills, and quits as it should.
expect_to_start() {
    launch "$@"
    await_window
    kill -TERM "$running"
    wait "$running" || fail "the game did not quit normally on SIGTERM"
    running=
    expect_no_failure
}

# A pipe that never has anything to read: reading it with a time limit waits less than a millisecond can.
mkfifo "$scratch/never"
exec {never}<>"$scratch/never"

begin=$(date +%s)
display_refusals=0
writes_caught=0
writes_kept=0
writes_forced=0
waits_for_a_write=0
writes_run_together=0
# Whether the save that the last kill left has yet to be shown to start the game.
unshown=0
for ((kill_number = 1; kill_number <= kills; ++kill_number)); do
    if (((kill_number - 1) % kills_per_folder == 0)); then
        first_of_folder=$kill_number
        new_folder
        unshown=0
    fi
    forced=$((kill_number % forced_every == forced_every / 2))
    caught_by_waiting=0
    seen_window=
    if ((!forced && RANDOM % 5 == 0)); then
        # This launch may be killed before its window opens: the save it starts on is kept, to show otherwise.
        if ((unshown)); then
            rm -rf "$scratch/unshown"
            cp -a "$data" "$scratch/unshown"
        fi
        launch
        moment=$(random_between 0 "$longest_start")
        what="$moment ms after launch, on $origin"
        play_and_freeze
    else
        launch
        moment=$(random_between 0 "$longest_play")
        what="after $moment ms of play, on $origin"
        # Counted from the window, so that play and not the start fills the time.
        await_window
        seen_window=$window
        started=$(milliseconds_now)
        play_and_freeze
        if ((forced)); then
            ((++waits_for_a_write))
            if freeze_inside_a_write; then
                caught_by_waiting=1
                what="inside a write after more than $moment ms of play, on $origin"
            else
                what="after more than $moment ms of play (no write came), on $origin"
            fi
        fi
    fi

    read_flushed
    # When more writes than the one the game was frozen in ended, the kill comes at the later moment instead.
    for ((moves = 1; writing; ++moves)); do
        read_after_the_write && break
        ((moves < 20)) || fail "the game finished more than one write in a step, $moves times in a row"
        ((++writes_run_together))
        what+=", moved on past writes run together"
        read_flushed
    done
    kill -KILL "$running"
    wait "$running" 2>/dev/null || true
    running=
    xdotool mouseup 1 2>/dev/null || true

    if ((writing)); then
        # The save as the kill inside the write would have left it.
        ((++writes_caught))
        if ((caught_by_waiting)); then
            ((++writes_forced))
        fi
        rm -f "$data"/save.sqlite "$data"/save.sqlite-{wal,shm,journal}
        cp "$scratch/killed"/* "$data/"
    fi

    "$playtest" read-save --data-dir "$data" >"$scratch/opened" 2>"$scratch/read-save.log" ||
        fail "the save did not open whole: $(cat "$scratch/read-save.log")"
    damaged=$(find "$data" -name '*.damaged-*' | head -n 1)
    [[ -z $damaged ]] || fail "the save was set aside as damaged, as $(basename "$damaged")"
    if ! cmp -s "$scratch/flushed" "$scratch/opened"; then
        if ((writing)) && cmp -s "$scratch/after" "$scratch/opened"; then
            ((++writes_kept))
        elif ((writing)); then
            fail "the save opened with other entries than had been flushed before the write or after it.
$(describe_difference "$scratch/flushed" "$scratch/opened")
Flushed after the write, but not in the save that opened:
$(comm -23 "$scratch/after" "$scratch/opened" | readable)
In the save that opened, but not flushed after the write:
$(comm -13 "$scratch/after" "$scratch/opened" | readable)"
        else
            fail "the save opened with other entries than had been flushed.
$(describe_difference "$scratch/flushed" "$scratch/opened")"
        fi
    fi

    # Each save that a kill left is shown to start the game: by the next launch's window, by a start on a copy of it
    # kept before a launch that was killed too soon, or, for the last of each folder, here.
    if ((unshown)) && [[ -z $seen_window ]]; then
        what="starting on the save that kill $((kill_number - 1)) left, on $origin"
        expect_to_start "$scratch/unshown"
    fi
    unshown=1
    if ((kill_number % kills_per_folder == 0 || kill_number == kills)); then
        what="starting again on the save that the kill left, on $origin"
        expect_to_start
        unshown=0
        echo "Kills $first_of_folder to $kill_number, on $origin: each time the save opened with what had been" \
            "flushed, last with $(wc -l <"$scratch/opened") entries."
    fi
done

echo "$kills kills in $(($(date +%s) - begin)) s: the save opened every time with exactly what had been flushed," \
    "and the game started on it again. $writes_caught kills came inside a write, $writes_forced of them among the" \
    "$waits_for_a_write kills that waited for one, and $writes_kept of those writes were kept whole; $writes_run_together" \
    "times a kill moved on as the game had finished more than the write that it was frozen in."
