# shellcheck shell=bash
# The game's process: launching it, waiting for its window and its first frames, freezing it and letting it go on in
# small steps. Sourced by tools/kill-test.sh, whose state it shares.

readonly window_title="Narenj Garden"
# The game's line when the display refuses it a window, which now and then happens under load.
readonly display_refusal="no display to open a window on"
readonly refusals_per_launch=3

milliseconds_now() {
    local now=${EPOCHREALTIME/[.,]/}
    echo $((now / 1000))
}

# Starts the game on a data folder, the given one or that of the kills. The display's refusals are counted from this
# launch.
launch() {
    launch_folder=${1:-$data_folder}
    launch_refusals=0
    start_game
}

start_game() {
    # The log is emptied for this start: what the last one logged is looked at first.
    expect_no_failure
    : >"$scratch/game.log"
    "$game" --data-dir "$launch_folder" >>"$scratch/game.log" 2>&1 &
    game_pid=$!
    moment_counted_from=$(milliseconds_now)
    window=
    visible_window=
    launch_has_drawn=0
    times_at_rest=0
}

# For a game that ended while starting: when the display had refused its window, which says nothing of the save, it
# is started again on the same folder, a few times at most for each launch. Fails otherwise.
start_again_if_refused() {
    wait "$game_pid" 2>/dev/null || true
    expect_no_failure
    grep -q "$display_refusal" "$scratch/game.log" || fail "$1"
    ((launch_refusals++ < refusals_per_launch)) || fail "$1: the display refused it a window $launch_refusals times"
    ((++tally[relaunches]))
    echo "The display refused the game's window; it is started again on the same save." >&2
    start_game
}

find_window() {
    xdotool search --onlyvisible --pid "$game_pid" --name "$window_title" 2>/dev/null | head -n 1 || true
}

# Waits for the window of the game just launched, which shows that it started on the save.
await_window() {
    local deadline=$(($(milliseconds_now) + window_timeout * 1000))
    while [[ -z $window ]]; do
        if ! kill -0 "$game_pid" 2>/dev/null; then
            start_again_if_refused "the game ended before its window opened"
            continue
        fi
        (($(milliseconds_now) < deadline)) || fail "the game's window did not open within $window_timeout seconds"
        window=$(find_window)
        [[ -n $window ]] || sleep 0.05
    done
    visible_window=$window
    read -r window_width window_height < <(xdotool getwindowgeometry --shell "$window" 2>/dev/null |
        awk -F= '$1 == "WIDTH" { w = $2 } $1 == "HEIGHT" { h = $2 } END { print w, h }')
    [[ $window_width =~ ^[1-9][0-9]*$ && $window_height =~ ^[1-9][0-9]*$ ]] ||
        fail "the size of the game's window could not be read (width '$window_width', height '$window_height')"
}

# Whether the kernel names what a sleeping thread waits in, as it does for this sleep of our own; some hide it.
kernel_names_waits() {
    if [[ -z ${waits_are_named:-} ]]; then
        local sleeper waiting_in=
        sleep 1 &
        sleeper=$!
        sleep 0.1
        { read -r waiting_in <"/proc/$sleeper/wchan"; } 2>/dev/null || true
        kill "$sleeper" 2>/dev/null || true
        wait "$sleeper" 2>/dev/null || true
        [[ $waiting_in == *sleep* ]] && waits_are_named=1 || waits_are_named=0
    fi
    ((waits_are_named))
}

# Whether the game is at rest between frames: its main thread sleeps there, once a frame has been stepped and drawn,
# and not while it loads. Where the kernel hides that, a second alive with the window up stands in for it.
is_between_frames() {
    if ! kernel_names_waits; then
        (($(milliseconds_now) - moment_counted_from >= 1000))
        return
    fi
    local waiting_in=
    # The file ends without a newline, so read says that it found none.
    { read -r waiting_in <"/proc/$game_pid/wchan"; } 2>/dev/null || true
    [[ $waiting_in == *nanosleep* ]]
}

# Looks once whether the game has drawn frames in its window, and says whether it has: with its window up, it must
# have been seen at rest between frames a few times, over a tenth of a second at least. Cheap enough to be asked
# between touches.
look_for_drawing() {
    ((!launch_has_drawn)) || return 0
    [[ -n $visible_window ]] || visible_window=$(find_window)
    [[ -n $visible_window ]] && is_between_frames || return 1
    ((times_at_rest++)) || first_rest_at=$(milliseconds_now)
    ((times_at_rest >= 3 && $(milliseconds_now) - first_rest_at >= 100)) || return 1
    launch_has_drawn=1
}

# The game starts on the save in a data folder, the given one or that of the kills, draws its first frames, and quits
# as it should.
expect_to_start() {
    local deadline
    launch "$@"
    await_window
    deadline=$(($(milliseconds_now) + window_timeout * 1000))
    until look_for_drawing; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game ended after its window opened, before it had drawn"
        (($(milliseconds_now) < deadline)) || fail "the game did not draw within $window_timeout seconds"
        sleep 0.02
    done
    kill -TERM "$game_pid"
    wait "$game_pid" || fail "the game did not quit normally on SIGTERM"
    game_pid=
    expect_no_failure
}

expect_no_failure() {
    if grep -q '^\[exception\]' "$scratch/game.log"; then
        fail "the game counted a failure"
    fi
}

# Whether every thread of the game has stopped: until then one could still be writing.
# Read without starting a process, as the game is frozen again and again in small steps.
is_stopped() {
    local task stat
    for task in /proc/"$game_pid"/task/*; do
        { read -r stat <"$task/stat"; } 2>/dev/null || return 1
        stat=${stat##*) }
        [[ ${stat%% *} == T ]] || return 1
    done
}

freeze() {
    kill -STOP "$game_pid" 2>/dev/null || fail "the game had ended by itself"
    until is_stopped; do
        kill -0 "$game_pid" 2>/dev/null || fail "the game had ended by itself"
    done
}

# Lets the frozen game run for a moment, by default about a tenth of a millisecond, and freezes it again.
step() {
    kill -CONT "$game_pid" 2>/dev/null || fail "the game had ended by itself"
    read -r -t "${1:-0.0001}" -u "$never_ready" || true
    freeze
}

# Kills the frozen game, once its log has been looked at.
kill_the_game() {
    expect_no_failure
    kill -KILL "$game_pid"
    wait "$game_pid" 2>/dev/null || true
    game_pid=
    xdotool mouseup 1 2>/dev/null || true
}
