#!/usr/bin/env bash
# Start-up time and peak memory of the real program under Xvfb and openbox: the time from the
# start of the process until its start-up screen is on the screen, and the peak resident memory
# once the main window, the graph windows of f1 and f2 and an area window are all open.
# Usage: desktop_measure.sh PROGRAM OUTPUT_DIR [RUNS]
# Prints both figures beside their goals; the screenshot of all the windows goes to OUTPUT_DIR.
set -euo pipefail
program=$(realpath "$1") runs=${3:-5}
source "$(dirname "$0")/../tests/e2e/x_session.sh"
start_x_session "$2"
work="$session_dir/student"
mkdir -p "$work"

now_ms() { echo $(($(date +%s%N) / 1000000)); }
visible() { [ -n "$(xdotool search --onlyvisible --name "$(name_pattern "$1")" 2>/dev/null)" ]; }

program_pid=""
start_program() {
    (cd "$work" && exec "$program") >>"$session_dir/program.log" 2>&1 &
    program_pid=$!
    session_pids+=("$program_pid")
}

# Starts the program and passes its start-up screen; start_up_ms is the time from the start of
# the process until that screen was visible.
start_up_ms=0
time_start_up() {
    local t0 t1 about
    t0=$(now_ms)
    start_program
    until visible "About Quadrivex 1.1 ...."; do
        (($(now_ms) - t0 < E2E_WAIT * 1000)) || fail "no start-up screen"
        sleep 0.005
    done
    t1=$(now_ms)
    about=$(wait_for_window "About Quadrivex 1.1 ....")
    keys_to "$about" Return
    main=$(wait_for_window "Quadrivex 1.1")
    start_up_ms=$((t1 - t0))
}

menu() { menu_keys "$main" "$@"; }

define() {
    menu alt+f d
    local dialog
    dialog=$(wait_for_window "Define Function")
    text_to "$dialog" "$1"
    keys_to "$dialog" Return
    wait_gone "$dialog" "Define Function"
}

open_graph() {
    keys_to "$main" ctrl+g
    local dialog
    dialog=$(wait_for_window "Graph f(x)")
    keys_to "$dialog" Return
    wait_for_window "$1" >/dev/null
}

select_f2() {
    menu alt+f f
    local dialog
    dialog=$(wait_for_window "Function select")
    xdotool mousemove --window "$dialog" 40 52 click 1 # the radio button "Function #2"
    keys_to "$dialog" Return
    wait_gone "$dialog" "Function select"
}

open_area() {
    menu alt+n g
    local dialog
    dialog=$(wait_for_window "Error")
    keys_to "$dialog" Return
    wait_gone "$dialog" "Error"
    dialog=$(wait_for_window "Integration (Simpson)")
    fields_to "$dialog" -2 3
    keys_to "$dialog" Return
    sleep 0.3
    xdotool mousemove --window "$dialog" 256 34 click 1 # the Show Area button
    wait_for_window "Area calculated" >/dev/null
}

times=()
for ((run = 0; run < runs; run++)); do
    time_start_up
    times+=("$start_up_ms")
    menu alt+f x
    wait_exit_0 "$program_pid" "the program"
done
median=$(printf '%s\n' "${times[@]}" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}')
printf 'Start-up screen on the screen   %6d ms   goal 500 ms   %s   (median of %d starts: %s)\n' \
    "$median" "$( ((median <= 500)) && echo holds || echo MISSED)" "$runs" "${times[*]}"

time_start_up
define "3*sin(x)"
open_graph "Graph f1(x)"
select_f2
define "x*x/4-3"
open_graph "Graph f2(x)"
open_area
sleep 0.5
import -window root "$2/all-windows.png"
peak_kb=$(awk '/VmHWM/ {print $2}' "/proc/$program_pid/status")
peak_mb=$((peak_kb / 1024))
printf 'Peak resident memory            %6d MB   goal 100 MB   %s   (main window, graphs of f1 and f2, area window)\n' \
    "$peak_mb" "$( ((peak_mb <= 100)) && echo holds || echo MISSED)"
