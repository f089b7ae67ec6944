#!/usr/bin/env bash
# The methods shown at work under Xvfb and openbox, by the keyboard: Simpson's parabolas in the
# area window (its system menu by Shift+F10, then "-"), the copy of its picture holding them;
# Show > Error against steps and its table; the Solution graph's Slope field, Euler and Heun too
# and Step anatomy, each by its system menu's key, and what Ctrl+C copies with each, the step's
# row read against eqdif.txt. A screenshot of each is kept.
# Usage: methods_at_work.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_x_session "$2"

use_quiet_editor
start_student_session

define() {
    local dialog
    menu alt+f d
    dialog=$(wait_for_window "Define Function")
    text_to "$dialog" "$1"
    keys_to "$dialog" Return
    wait_gone "$dialog" "Define Function"
}

# The copy starts with this header and has this many lines.
expect_copy() {
    [ "$(head -n 1 <<<"$copy")" = "$1" ] || fail "the copy starts with \"$(head -n 1 <<<"$copy")\", not \"$1\""
    [ "$(wc -l <<<"$copy")" -eq "$2" ] || fail "the copy has $(wc -l <<<"$copy") lines, not $2: $copy"
}

tab=$'\t'

step "x**4 integrated from 0 to 1 at 200 pixels a unit; the area window shows the parabolas"
define "x**4"
keys_to "$main" ctrl+g # the scale of f1, which the area window takes
scale=$(wait_for_window "Graph f(x)")
fields_to "$scale" 200
keys_to "$scale" Return
graph=$(wait_for_window "Graph f1(x)")
keys_to "$graph" alt+F4
wait_gone "$graph" "Graph f1(x)"
menu alt+n g
keys_to "$(wait_for_window "Error")" Return
dialog=$(wait_for_window "Integration (Simpson)")
fields_to "$dialog" 0 1
keys_to "$dialog" Return
sleep 0.3
xdotool mousemove --window "$dialog" 256 34 click 1 # Show Area
area=$(wait_for_window "Area calculated")
wait_until "the area window to be active" is_active_window "$area"
# "Show &parabolas" comes before "Save &picture...", which shares its p: p and Return choose it.
# N = 20 strips are 10 pixels wide: M starts at 20, and "-" halves it.
system_menu "$area" p Return
keys_to "$area" minus
sleep 0.3
shot area-parabolas
copy_client_picture "$area" "$shot_dir/area-copy.png"
# the pairs' two colours and the strips' boundaries
pixels=$(convert "$shot_dir/area-copy.png" -depth 8 txt:-)
for colour in 008000 B000B0 D7D7D7; do
    grep -qi "#$colour" <<<"$pixels" || fail "the area window's copy holds no pixel of #$colour"
done
keys_to "$dialog" Escape
wait_gone "$dialog" "Integration (Simpson)"

step "Show > Error against steps: the plot of the integration and its table"
menu alt+n s e
plot=$(wait_for_window "Error against steps")
wait_until "the error plot to be active" is_active_window "$plot"
sleep 0.3
shot error-against-steps
copy_of "$plot"
# N = 20: M = 2 .. 64, six rows; S(2) = 0.5/3 (0 + 4/16 + 1)
expect_copy "M${tab}h${tab}S(M)${tab}estimate${tab}bound" 7
[ "$(sed -n 2p <<<"$copy" | cut -f 1-3)" = "2${tab}0.5${tab}0.2083333333" ] ||
    fail "the first row is \"$(sed -n 2p <<<"$copy")\""
keys_to "$plot" Escape
wait_gone "$plot" "Error against steps"

step "y' = y from 0 to 1: the Solution graph with its slope field, Euler and Heun, and a step"
define "y"
menu alt+n d
keys_to "$(wait_for_window "Error")" Return
dialog=$(wait_for_window "Differential Equation (RK-4)")
fields_to "$dialog" 1 0 1
keys_to "$dialog" Return
wait_until "eqdif.txt to be written" test -s "$work/eqdif.txt"
menu alt+n s s
graph=$(wait_for_window "Solution graph")
wait_until "the Solution graph to be active" is_active_window "$graph"
system_menu "$graph" f
sleep 0.3
shot slope-field
copy_of "$graph"
expect_copy "x${tab}y" 34
system_menu "$graph" e
sleep 0.3
shot euler-and-heun
copy_of "$graph"
expect_copy "x${tab}y${tab}Euler${tab}Heun" 34
system_menu "$graph" a
keys_to "$graph" End Left Left
sleep 0.3
shot step-anatomy
copy_of "$graph"
expect_copy "n${tab}xn${tab}yn${tab}k1${tab}k2${tab}k3${tab}k4" 2
# step 29: the row of n = 29 in eqdif.txt, its fields as the file writes them
row=$(awk '$1 == 29 {print $1 "\t" $2 "\t" $3 "\t" $4 "\t" $5 "\t" $6 "\t" $7}' "$work/eqdif.txt" | tr -d '\r')
[ "$(sed -n 2p <<<"$copy")" = "$row" ] || fail "the step's copy \"$(sed -n 2p <<<"$copy")\" is not the row \"$row\""
keys_to "$graph" Escape # the whole solution again, with Euler and Heun
copy_of "$graph"
expect_copy "x${tab}y${tab}Euler${tab}Heun" 34
keys_to "$graph" Escape
wait_gone "$graph" "Solution graph"

menu alt+f x
wait_until "the program to end" process_gone "$program_pid"
echo "methods_at_work: every step passed; screenshots in $shot_dir"
