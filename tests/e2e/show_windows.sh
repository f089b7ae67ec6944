#!/usr/bin/env bash
# The Show windows under Xvfb and openbox, as a user meets them: the message before any run,
# the Into f2 button of the interpolation's result, then each method run once and its window
# opened by the menu keys (Alt+N, S and the item's letter), in front, its copy read from the
# clipboard, and closed with Escape. A screenshot of each window is kept.
# Usage: show_windows.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_x_session "$2"
need_tools od

work="$session_dir/student"
mkdir -p "$work" "$session_dir/bin"
printf '#!/bin/sh\nexit 0\n' >"$session_dir/bin/notepad" # the editor of the RK-4 table
chmod +x "$session_dir/bin/notepad"
export PATH="$session_dir/bin:$PATH"
start_program
pass_start_up_screen

step "before any run, Show > Fit comparison says what to run first"
menu alt+n s f
box=$(wait_for_window "Quadrivex")
shot nothing-yet
keys_to "$box" Return
wait_gone "$box" "Quadrivex"

step "f1 sin(x)*x; the interpolant of three points goes into f2 with Alt+2"
menu alt+f d
dialog_with "Define Function" "sin(x)*x"
keys_to "$main" ctrl+t
dialog_with "Interpolation > Entry data points" 3
enter_points -1 0 0 1 1 0
result=$(wait_for_window "Interpolation")
shot into-f2
keys_to "$result" alt+2
wait_gone "$result" "Interpolation"
menu alt+f s
wait_until "quadvx.def to be written" test -s "$work/quadvx.def"
[ "$(head -c 9 "$work/quadvx.def" | tr '\0' '|')" = "sin(x)*x|" ] ||
    fail "f1 is not sin(x)*x any more: $(head -c 20 "$work/quadvx.def" | od -c | head -n 2)"
[ "$(tail -c +261 "$work/quadvx.def" | head -c 11 | tr '\0' '|')" = "-1*x**2 +1|" ] ||
    fail "f2 is not the interpolant: $(tail -c +261 "$work/quadvx.def" | head -c 20 | od -c)"

step "a straight line through three points, an integration and a differential equation"
menu alt+n a s
dialog_with "Approximation" 3
enter_points 0 1 1 3 2 5
result=$(wait_for_window "Approximation")
keys_to "$result" Escape
wait_gone "$result" "Approximation"
menu alt+n g
dialog_with "Error"
dialog=$(wait_for_window "Integration (Simpson)")
fields_to "$dialog" 0 1
keys_to "$dialog" Return
sleep 0.3
keys_to "$dialog" Escape
wait_gone "$dialog" "Integration (Simpson)"
menu alt+n d
dialog_with "Error"
dialog_with "Differential Equation (RK-4)" 1 0 1
wait_until "eqdif.txt to be written" test -s "$work/eqdif.txt"

# The clipboard holds the program's copy, in copy.
copied() { copy=$(timeout 2 xclip -o -selection clipboard 2>/dev/null) && [ "$copy" != none ]; }

# Opens the window by its item's letter, checks that it is in front, copies its table with
# Ctrl+C and checks the copy's first line and its number of lines; Escape closes it.
show_window() {
    local letter=$1 name=$2 header=$3 lines=$4 id copy
    step "Show > $name"
    menu alt+n s "$letter"
    id=$(wait_for_window "$name")
    wait_until "\"$name\" to be the active window" is_active_window "$id"
    sleep 0.3
    shot "${name// /-}"
    printf 'none' | xclip -selection clipboard -i
    keys_to "$id" ctrl+c
    # The keys reach the program in its own time: until it has copied, xclip still serves none.
    wait_until "the copy of $name on the clipboard" copied
    [ "$(head -n 1 <<<"$copy")" = "$header" ] ||
        fail "the copy of $name starts with \"$(head -n 1 <<<"$copy")\", not \"$header\""
    [ "$(wc -l <<<"$copy")" -eq "$lines" ] ||
        fail "the copy of $name has $(wc -l <<<"$copy") lines, not $lines: $copy"
    keys_to "$id" Escape
    wait_gone "$id" "$name"
}

tab=$'\t'
show_window f "Fit comparison" "model${tab}formula${tab}measure${tab}SSE${tab}R2${tab}largest miss${tab}chosen" 6
show_window d "Divided differences" "x${tab}y${tab}order 1${tab}order 2" 7
# the integration of sin(x)*x over 0 .. 1 meets its tolerance: one row says so, no "why not"
show_window i "Integration details" "quantity${tab}value" 13
# over 0 .. 1 within 0.000001 the solution takes 32 steps: 33 points
show_window s "Solution graph" "x${tab}y" 34

menu alt+f x
wait_until "the program to end" process_gone "$program_pid"
echo "show_windows: every step passed; screenshots in $shot_dir"
