# shellcheck shell=bash
# Playing: random touches over the game's window, until the moment of the kill or until the game is inside a write.
# Sourced by tools/kill-test.sh, whose state it shares.

# A tap or a drag somewhere over the window, as a finger would, then a moment's thought.
touch_at_random() {
    local x=$((RANDOM % window_width)) y=$((RANDOM % window_height))
    if ((RANDOM % 3 > 0)); then
        xdotool mousemove --window "$window" "$x" "$y" click 1 2>/dev/null || true
    else
        local to_x=$((x + RANDOM % 241 - 120)) to_y=$((y + RANDOM % 241 - 120))
        to_x=$((to_x < 0 ? 0 : to_x >= window_width ? window_width - 1 : to_x))
        to_y=$((to_y < 0 ? 0 : to_y >= window_height ? window_height - 1 : to_y))
        xdotool mousemove --window "$window" "$x" "$y" mousedown 1 sleep 0.05 \
            mousemove --window "$window" $(((x + to_x) / 2)) $(((y + to_y) / 2)) sleep 0.05 \
            mousemove --window "$window" "$to_x" "$to_y" sleep 0.05 mouseup 1 2>/dev/null || true
    fi
    sleep "0.$((RANDOM % 3))$((RANDOM % 10))"
}

# Plays until the moment, then freezes the game. It looks meanwhile whether the game has drawn, which shows that the
# save it started on loads and plays. A start that the display refused is made again, and the moment counted from it.
play_and_freeze() {
    while true; do
        while (($(milliseconds_now) - moment_counted_from < kill_after_ms)); do
            if [[ -n $window ]]; then
                touch_at_random
            else
                kill -0 "$game_pid" 2>/dev/null || break
                sleep 0.01
            fi
            look_for_drawing || true
        done
        kill -STOP "$game_pid" 2>/dev/null && break
        [[ -z $window ]] || fail "the game had ended by itself"
        start_again_if_refused "the game ended by itself while starting"
    done
    freeze
    expect_no_failure
}

# Goes on playing, in steps of half a millisecond, until the game is found inside a write; after so long without one,
# it freezes the game wherever it is. Says whether it caught a write. Writes are too short to be seen and frozen while
# the game runs free.
freeze_inside_a_write() {
    local deadline=$(($(milliseconds_now) + longest_wait_for_write)) toucher inode= caught=0
    (while true; do touch_at_random; done) &
    toucher=$!
    # The clock is read without starting a process, to come round again soon.
    while ((${EPOCHREALTIME/[.,]/} / 1000 < deadline)); do
        step 0.0005
        [[ -n $inode || ! -e $data_folder/save.sqlite-shm ]] || inode=$(stat -c %i "$data_folder/save.sqlite-shm")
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

# Launches the game and plays until the moment of the kill, then freezes it: one kill in five while it starts, the
# others after some play, and every few kills inside a write.
play_until_the_moment() {
    waits_for_a_write=$((kill_number % forced_every == forced_every / 2))
    caught_by_waiting=0
    if ((!waits_for_a_write && RANDOM % 5 == 0)); then
        kill_after_ms=$(random_between 0 "$longest_start")
        kill_description="$kill_after_ms ms after launch, on $folder_origin"
        launch
        play_and_freeze
    else
        kill_after_ms=$(random_between 0 "$longest_play")
        kill_description="after $kill_after_ms ms of play, on $folder_origin"
        launch
        await_window
        # Counted from the window, so that play and not the start fills the time.
        moment_counted_from=$(milliseconds_now)
        play_and_freeze
        if ((waits_for_a_write)); then
            ((++tally[kills_that_waited]))
            if freeze_inside_a_write; then
                caught_by_waiting=1
                kill_description="inside a write after more than $kill_after_ms ms of play, on $folder_origin"
            else
                kill_description="after more than $kill_after_ms ms of play (no write came), on $folder_origin"
            fi
        fi
    fi
}
