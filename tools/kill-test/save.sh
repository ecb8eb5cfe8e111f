# shellcheck shell=bash
# The save: reading its entries, copying its files, and telling what the frozen game had flushed. Sourced by
# tools/kill-test.sh, whose state it shares.
#
# Why reading the frozen game's save tells what had been flushed: the save keeps a write-ahead log, and a write reaches
# readers only when its last page is in the log and the log's index in the -shm file says so. A reader takes its
# snapshot from that index, without waiting for the writer, so a frozen game is to it just a slow one, and it sees
# every finished write and none of an unfinished one. The reader changes nothing that lasts: it opens the file
# read-only, so it can neither write, fold the log back into the file nor rebuild the index in the file itself, and
# it is told besides not to fold the log when it closes. What it marks in the -shm file are locks and read marks, as any
# reader would, or, when nothing has the save open, the index rebuilt from the log, which the game's next opening
# rebuilds anew. Without a log there is nothing to rebuild, and a copy of the file is read instead, so that no empty
# log and index are left beside the save.
#
# The one moment when the saved entries and the index can differ is inside a write: its last page may already be in
# the log while the index does not yet say so. A kill then keeps the write or drops it, whole. So for a game frozen
# while it held the log's write lock, the save's files are copied as they are, which is just what a kill would leave,
# since nothing changes while the game is frozen; the game is then let go on in steps of about a tenth of a
# millisecond until that write has ended, and read again. The copied files take the place of the save, and must open
# with the entries from before that write or those from after it.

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

# A random whole number from the first to the second.
random_between() {
    echo $((((RANDOM << 15) | RANDOM) % ($2 - $1 + 1) + $1))
}

# Every few kills the save begins anew, alternately from a new install and from a player far along.
new_folder() {
    data_folder=$scratch/data-$kill_number
    folder_first_kill=$kill_number
    left_save_unshown=0
    mkdir "$data_folder"
    if (((kill_number - 1) / kills_per_folder % 2 == 0)); then
        folder_origin="a new install"
        return
    fi
    local level
    level=$(random_between 20 80)
    folder_origin="a save made at level $level"
    "$playtest" late-save --level "$level" --data-dir "$data_folder" >"$scratch/late-save.log" 2>&1 ||
        fail "playtest could not write the save: $(cat "$scratch/late-save.log")"
}

# Copies the save's files into a folder, by default less the log's index, for a reader to rebuild it from the log as
# the game will.
copy_save() {
    local into=$1 suffix
    shift
    rm -rf "$into"
    mkdir "$into"
    for suffix in "" -wal -journal "$@"; do
        [[ ! -e $data_folder/save.sqlite$suffix ]] || cp "$data_folder/save.sqlite$suffix" "$into/"
    done
}

# Whether the game holds the write lock of the save's log, which SQLite keeps at byte 120 of the -shm file. Read
# without starting a process, so that it can be asked again and again while the game runs. Takes the -shm file's inode
# when it is known.
holds_write_lock() {
    local shm=$data_folder/save.sqlite-shm inode number kind advisory mode pid file start end
    [[ -e $shm ]] || return 1
    inode=${1:-$(stat -c %i "$shm")}
    while read -r number kind advisory mode pid file start end; do
        [[ $kind == POSIX && $mode == WRITE && $pid == "$game_pid" && $file == *:"$inode" ]] || continue
        ((start <= 120)) && [[ $end == EOF || $end -ge 120 ]] && return 0
    done </proc/locks
    return 1
}

# The log's count of finished writes, from its index in the -shm file: one more for each write that added to the log.
writes_finished() {
    local count
    count=$(od -An -tu4 -j8 -N4 "$data_folder/save.sqlite-shm" | tr -d ' ')
    echo "${count:-0}"
}

# Reads what the frozen game had flushed into $scratch/flushed, and says in `frozen_inside_write` whether it was frozen
# inside a write. A game frozen halfway through updating the log's index, or while opening the save, keeps readers
# out: it is let go on for a moment and frozen again, and the kill comes at that later moment.
read_flushed() {
    local tries problem
    for ((tries = 1; ; ++tries)); do
        frozen_inside_write=0
        if [[ ! -e $data_folder/save.sqlite-wal ]]; then
            # Without a log the file holds all that was written.
            copy_save "$scratch/flushed-copy"
            problem=$(read_entries "$scratch/flushed-copy/save.sqlite" "$scratch/flushed") && return
        else
            holds_write_lock && frozen_inside_write=1
            problem=$(read_entries "$data_folder/save.sqlite" "$scratch/flushed") && return
        fi
        ((tries < 20)) || fail "SQLite could not read the frozen game's save: $problem"
        kill -CONT "$game_pid"
        sleep "0.00$((RANDOM % 10))"
        freeze
    done
}

# With the game frozen inside a write, keeps its save's files as they are in $scratch/killed, lets it finish that
# write and reads what it had flushed then into $scratch/after. The game may flush several times in a row, and even a
# step of a tenth of a millisecond can then finish more writes than that one: the log's count of finished writes shows
# it, and it says so, as what it read is not the save just after that write.
read_after_the_write() {
    local before steps=0 tries problem finished
    copy_save "$scratch/killed" -shm
    before=$(writes_finished)
    while holds_write_lock && [[ $(writes_finished) == "$before" ]]; do
        ((++steps < 10000)) || fail "the game held the save's write lock for $steps steps"
        step
    done
    for ((tries = 1; ; ++tries)); do
        problem=$(read_entries "$data_folder/save.sqlite" "$scratch/after") && break
        ((tries < 20)) || fail "SQLite could not read the save after the write that the game was frozen in: $problem"
        step
    done
    finished=$(writes_finished)
    ((finished - before <= 1))
}

# Reads what the frozen game had flushed, moving the kill on past writes run together: when more writes than the one
# the game was frozen in ended, the kill comes at the later moment instead.
read_what_the_kill_leaves() {
    local moves
    read_flushed
    for ((moves = 1; frozen_inside_write; ++moves)); do
        read_after_the_write && break
        ((moves < 20)) || fail "the game finished more than one write in a step, $moves times in a row"
        ((++tally[writes_run_together]))
        kill_description+=", moved on past writes run together"
        read_flushed
    done
}

# After a kill inside a write, puts the save as that kill would have left it in the data folder.
leave_the_save_inside_the_write() {
    ((++tally[kills_inside_a_write]))
    ((!caught_by_waiting)) || ((++tally[writes_forced]))
    rm -f "$data_folder"/save.sqlite "$data_folder"/save.sqlite-{wal,shm,journal}
    cp "$scratch/killed"/* "$data_folder/"
}

# Opens the save that the kill left through the game's own loading code, into $scratch/opened. It opens a copy of the
# whole data folder: opening folds the log into the file and drops the log, and the game must start next on exactly
# what the kill left.
open_the_killed_save() {
    local opened=$scratch/opened-folder damaged
    rm -rf "$opened"
    cp -a "$data_folder" "$opened"
    "$playtest" read-save --data-dir "$opened" >"$scratch/opened" 2>"$scratch/read-save.log" ||
        fail "the save did not open whole: $(cat "$scratch/read-save.log")"
    damaged=$(find "$opened" -name '*.damaged-*' | head -n 1)
    [[ -z $damaged ]] || fail "the save was set aside as damaged, as $(basename "$damaged")"
    [[ ! -s $scratch/opened ]] || ((++tally[saves_with_entries]))
}

# The save must have opened with what had been flushed before the kill, or, for a kill inside a write, with what had
# been flushed after that write.
expect_what_was_flushed() {
    cmp -s "$scratch/flushed" "$scratch/opened" && return
    if ((frozen_inside_write)) && cmp -s "$scratch/after" "$scratch/opened"; then
        ((++tally[writes_kept]))
    elif ((frozen_inside_write)); then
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
}
