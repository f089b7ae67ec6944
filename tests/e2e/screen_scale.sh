#!/usr/bin/env bash
# A graph window's copy and its saved PNG on a screen at a scale of 2 (QT_SCALE_FACTOR=2 under
# Xvfb and openbox): both have the screen's own pixels, as many as the window shows across,
# not half of them, with its axes as sharp lines two pixels wide.
# Usage: screen_scale.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_x_session "$2"
export QT_SCALE_FACTOR=2

start_student_session

step "a graph of x*x/8-2 at a screen scale of 2"
menu alt+f d
dialog=$(wait_for_window "Define Function")
text_to "$dialog" "x*x/8-2"
keys_here Return
wait_gone "$dialog" "Define Function"
keys_to "$main" ctrl+g
scale=$(wait_for_window "Graph f(x)")
keys_to "$scale" Return
graph=$(wait_for_window "Graph f1(x)")
sleep 0.5
read -r shown_w shown_h < <(xwininfo -id "$graph" | awk '/Width:/ {w = $NF} /Height:/ {h = $NF} END {print w, h}')
shot graph-at-scale-2

step "Copy to clipboard gives the screen's pixels"
copy_client_picture "$graph" "$shot_dir/copy.png"
read -r copy_w copy_h < <(identify -format '%w %h\n' "$shot_dir/copy.png")
((copy_w == shown_w && copy_h == shown_h)) ||
    fail "the copy is ${copy_w}x${copy_h}, the window shows ${shown_w}x${shown_h} pixels"
# The x axis across the middle: two rows of black, gray above and below.
mid=$((copy_h / 2))
column() { convert "$shot_dir/copy.png" -crop "1x8+40+$((mid - 4))" -depth 8 txt:- | grep -c "#000000" || true; }
[ "$(column)" -eq 2 ] || fail "the x axis is not a sharp line two pixels wide in the copy"

step "Save picture... writes a PNG of the same pixels"
xdotool mousemove --window "$graph" 20 20 click 3
wait_until "the system menu to open" menu_open
keys_here Up Up Return # Save picture..., just above Copy to clipboard
save=$(wait_for_window "Save picture")
keys_to "$save" ctrl+a
xdotool type --clearmodifiers --delay 20 -- "$work/graph.png"
keys_here Return
wait_gone "$save" "Save picture"
wait_until "graph.png to be written" test -s "$work/graph.png"
[ "$(identify -format '%w %h' "$work/graph.png")" = "$shown_w $shown_h" ] ||
    fail "graph.png is not ${shown_w}x${shown_h}"
compare -metric AE "$work/graph.png" "$shot_dir/copy.png" null: 2>/dev/null ||
    fail "graph.png is not the copy's picture"

menu alt+f x
wait_until "the program to end" process_gone "$program_pid"
echo "screen_scale: every step passed; screenshots in $shot_dir"
