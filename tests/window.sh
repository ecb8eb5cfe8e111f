#!/usr/bin/env bash
# Checks the real program from the outside: its command line, and a real window that is resized, clicked and
# minimised.
# usage: window.sh PATH_TO_NARENJ
set -euo pipefail
game=$(realpath "$1")

if [[ -z ${NARENJ_HAS_TEST_DISPLAY:-} ]]; then
    exec env -u SDL_VIDEODRIVER -u WAYLAND_DISPLAY NARENJ_HAS_TEST_DISPLAY=1 SDL_AUDIODRIVER=dummy \
        xvfb-run --auto-servernum --server-args="-screen 0 800x800x24" "$0" "$game"
fi

scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
cd "$scratch"

# SDL asks D-Bus for a desktop to talk to, and D-Bus never frees one of the buffers of that search.
echo "leak:libdbus-1.so" >leaks
export LSAN_OPTIONS="suppressions=$scratch/leaks:print_suppressions=0"

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# The command must exit with an error, and the game must say why in one line.
expect_refusal() {
    local reason=$1 output
    shift
    output=$(timeout 60 "$@" 2>&1) && fail "accepted: $*"
    [[ $(grep -c "^narenj: .*$reason" <<<"$output") == 1 ]] || fail "$* said: $output"
}

# Repeats a command until it succeeds.
eventually() {
    for _ in {1..240}; do
        "$@" && return
        sleep 0.5
    done
    fail "never happened: $*"
}

[[ $("$game" --version) == "Narenj Garden "* ]] || fail "--version"
[[ $("$game" --help) == *--data-dir* ]] || fail "--help"
expect_refusal "Unexpected argument" "$game" --frobnicate
expect_refusal "Unexpected argument" "$game" --version --frobnicate
expect_refusal "missing.json" "$game" --data-dir data --settings missing.json
expect_refusal "--data-dir needs a value" "$game" --data-dir ""
touch file
expect_refusal "file/data" "$game" --data-dir file/data
expect_refusal "display" env -u DISPLAY "$game" --data-dir data

"$game" --data-dir data 2>log &
running=$!
eventually xdotool search --name "Narenj Garden" >window
window=$(head -n 1 window)
expect_refusal "another copy" "$game" --data-dir data

# The story shows its next picture only when it is tapped.
eventually grep -q Letter_show data/journal.jsonl
grep -q Memory_show data/journal.jsonl && fail "the story went on by itself"
xdotool windowsize "$window" 560 760
click_turns_the_page() {
    xdotool mousemove --window "$window" 500 400 click 1
    grep -q Memory_show data/journal.jsonl
}
eventually click_turns_the_page

# Reminders are set on going to the background, and called off on coming back.
last_reminder_event_is() {
    [[ $(grep '"source":"notifications"' data/journal.jsonl | tail -n 1) == *"\"event\":\"$1\""* ]]
}
xdotool windowunmap "$window"
eventually last_reminder_event_is schedule

# Minimised, it neither steps nor draws: over three seconds all its threads together take little of a core.
cpu_ticks() {
    awk '{ sub(/.*\) /, ""); print $12 + $13 }' "/proc/$running/stat"
}
before=$(cpu_ticks)
sleep 3
used=$(($(cpu_ticks) - before))
ticks_per_second=$(getconf CLK_TCK)
((used * 10 < 3 * ticks_per_second)) || fail "minimised, it used $used of $((3 * ticks_per_second)) ticks of a core"
xdotool windowmap "$window"
eventually last_reminder_event_is cancel-all

kill -TERM $running
wait $running || fail "SIGTERM was not a normal quit: $(cat log)"
grep exception log && fail "the game counted a failure"
# Without a sound card it says once, plainly, that it plays silently, and nothing else of sound.
if ! grep -qs '^ *[0-9]' /proc/asound/cards; then
    SDL_AUDIODRIVER=alsa "$game" --data-dir silent 2>silent.log &
    silent=$!
    eventually grep -q "plays silently" silent.log
    kill -TERM $silent
    wait $silent || fail "SIGTERM was not a normal quit: $(cat silent.log)"
    [[ $(grep -c "plays silently" silent.log) == 1 ]] || fail "said it more than once: $(cat silent.log)"
    grep -q "ALSA" silent.log && fail "the sound library spoke: $(cat silent.log)"
fi

echo "The window works."
