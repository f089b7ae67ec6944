#!/usr/bin/env bash
# The interpolation and the fits shown at work, under Xvfb and openbox, by the keyboard: the
# Newton terms of an interpolated function's graph (Shift+F10 opens its system menu, T chooses
# them, + adds a term), the degree chart under the divided differences (Shift+F10, D), then the
# Residuals and Linearised view of a best fit, each opened by the menu keys (Alt+N, S and the
# item's letter), its model chosen by a digit and its copy read back from the clipboard.
# Usage: method_views.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_x_session "$2"
start_student_session

# The number of pixels of the colour (#RRGGBB) in a PNG file.
pixels_of() { convert "$1" -depth 8 txt:- | grep -c "$2" || true; }

expect_line() {
    [ "$(sed -n "$2p" <<<"$copy")" = "$3" ] ||
        fail "$1: line $2 of the copy is \"$(sed -n "$2p" <<<"$copy")\", not \"$3\""
}

tab=$'\t'

step "x^2 + x + 1 interpolated from four typed points"
keys_to "$main" ctrl+k
dialog_with "Interpolation > Entry data points" 4
enter_points 0 1 1 3 2 7 3 13
dialog_with "Interpolation"

step "its graph: Newton terms from the system menu, then + for one more term"
keys_to "$main" ctrl+g
dialog_with "Graph f(x)" 40
graph=$(wait_for_window "Graph f1(x)")
system_menu "$graph" t
keys_to "$graph" plus
sleep 0.5
shot newton-terms
# Copy to clipboard, the last item of the system menu, by the keys too.
system_menu "$graph" Up Return
wait_until "an image on the clipboard" clipboard_has image/png
timeout "$E2E_WAIT" xclip -o -selection clipboard -t image/png >"$session_dir/graph.png"
# P_1 = 1 + 2x in the strong orange, P_0 = 1 in the faint one
[ "$(pixels_of "$session_dir/graph.png" '#BE4600')" -gt 100 ] ||
    fail "the copy of the graph shows no partial sum P_1 in its strong colour"
[ "$(pixels_of "$session_dir/graph.png" '#FFB060')" -gt 50 ] ||
    fail "the copy of the graph shows no faint P_0"

step "Show > Divided differences with its degree chart"
menu alt+n s d
differences=$(wait_for_window "Divided differences")
wait_until "Divided differences to be the active window" is_active_window "$differences"
system_menu "$differences" d
sleep 0.5
shot degree-chart
import -window "$differences" "$session_dir/differences.png"
[ "$(pixels_of "$session_dir/differences.png" '#C85A00')" -gt 20 ] ||
    fail "the degree chart does not mark the chosen degree"
copy_of "$differences"
expect_line "Divided differences" 1 "x${tab}y${tab}order 1${tab}order 2"
keys_to "$differences" Escape
wait_gone "$differences" "Divided differences"

step "the best fit of four points, then Show > Residuals"
menu alt+n a f
dialog_with "Approximation" 4
enter_points 1 2 2 4 3 8 4 16
result=$(wait_for_window "Approximation")
keys_to "$result" Escape
wait_gone "$result" "Approximation"
menu alt+n s r
residuals=$(wait_for_window "Residuals")
wait_until "Residuals to be the active window" is_active_window "$residuals"
copy_of "$residuals"
expect_line Residuals 1 "x${tab}y${tab}f(x)${tab}residual"
expect_line Residuals 2 "1${tab}2${tab}2${tab}0"
keys_to "$residuals" 1
sleep 0.3
shot residuals-straight-line
copy_of "$residuals"
expect_line "Residuals of the straight line" 2 "1${tab}2${tab}0.6${tab}1.4"
keys_to "$residuals" Escape
wait_gone "$residuals" "Residuals"

step "Show > Linearised view, the exponential's plane and then the power's"
menu alt+n s l
plane=$(wait_for_window "Linearised view")
wait_until "Linearised view to be the active window" is_active_window "$plane"
copy_of "$plane"
expect_line "Linearised view" 1 "x${tab}y${tab}ln y${tab}ln f(x)"
keys_to "$plane" 4
sleep 0.3
shot linearised-power
copy_of "$plane"
expect_line "Linearised view of the power" 1 "x${tab}y${tab}ln x${tab}ln y${tab}ln f(x)"
[ "$(sed -n 2p <<<"$copy" | cut -f1-4)" = "1${tab}2${tab}0${tab}0.6931471806" ] ||
    fail "the power's plane does not take (1, 2) to (0, ln 2): $(sed -n 2p <<<"$copy")"
keys_to "$plane" Escape
wait_gone "$plane" "Linearised view"

menu alt+f x
wait_until "the program to end" process_gone "$program_pid"
echo "method_views: every step passed; screenshots in $shot_dir"
