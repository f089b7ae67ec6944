#!/usr/bin/env bash
# A lesson kept and data brought in, at the keyboard under Xvfb and openbox: points pasted from a
# spreadsheet's copy (a header, decimal commas, a line that is no point) and fitted; the fit
# comparison saved as CSV with Ctrl+S; a graph with numbered axes, moved windows and typed notes
# saved as a lesson; then the program started again with the lesson on its command line, which
# brings back the functions, the windows where they were, the same table and the notes; and a
# damaged file refused with a message while everything stays.
# Usage: lesson_file.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_x_session "$2"

work="$session_dir/student"
mkdir -p "$work"
start_program
pass_start_up_screen

# The text a window's copy (Ctrl+C) puts on the clipboard.
copy_of() {
    keys_to "$1" ctrl+c
    sleep 0.3
    timeout "$E2E_WAIT" xclip -o -selection clipboard
}
# Where the window manager shows a window: "x y width height".
geometry_of() { xdotool getwindowgeometry --shell "$1" | sed -n -E "s/^(X|Y|WIDTH|HEIGHT)=//p" | tr "\n" " "; }

# Types a name into the desktop's file dialog of this title and presses Enter.
file_dialog() {
    local dialog
    dialog=$(wait_for_window "$1")
    sleep 0.5
    shot "file-dialog-${1// /-}"
    text_to "$dialog" "$2"
    xdotool key --clearmodifiers Return
    wait_gone "$dialog" "$1"
}

step "Paste points reads a spreadsheet's copy and lists the line it could not read"
printf 'time;height\n1;2,5\n2;4\nabc;1\n3;8\n4;16\n' | xclip -selection clipboard -i
menu alt+n p
paste=$(wait_for_window "Paste points")
sleep 0.3
shot paste-points
keys_to "$paste" alt+s # Straight line
wait_gone "$paste" "Paste points"
result=$(wait_for_window "Approximation")
keys_to "$result" Return
wait_gone "$result" "Approximation"

step "the fit comparison, saved as CSV with Ctrl+S, is its table with commas and CR LF"
menu alt+n s f
fits=$(wait_for_window "Fit comparison")
table=$(copy_of "$fits")
keys_to "$fits" ctrl+s
file_dialog "Save as CSV" "$work/fits"
wait_until "fits.csv to be written" test -s "$work/fits.csv"
[ "$(printf '%s\n' "$table" | sed 's/\t/,/g; s/$/\r/')" = "$(cat "$work/fits.csv")" ] ||
    fail "fits.csv is not the table as CSV: $(od -c "$work/fits.csv" | head -n 5)"
head -n 1 "$work/fits.csv" | grep -q $'^model,formula,measure,SSE,R2,largest miss,chosen\r$' ||
    fail "fits.csv does not begin with the table's header"
xdotool windowmove --sync "$fits" 420 120

step "a graph with numbered axes and typed notes, saved as a lesson"
keys_to "$main" ctrl+g
scale=$(wait_for_window "Graph f(x)")
keys_to "$scale" Return
wait_gone "$scale" "Graph f(x)"
graph=$(wait_for_window "Graph f1(x)")
keys_to "$graph" shift+F10
wait_until "the graph's system menu to open" menu_open
xdotool key --clearmodifiers n
wait_until "the system menu to close" menu_closed
menu alt+f n
notes=$(wait_for_window "Lesson notes")
keys_to "$notes" W e e k space 1 colon space l i n e s Return f i t space b y space k e y s
xdotool windowmove --sync "$notes" 700 560
sleep 0.3
shot lesson-to-save
before_fits=$(geometry_of "$fits")
before_notes=$(geometry_of "$notes")
menu alt+f l
file_dialog "Save lesson" "$work/week 1"
wait_until "the lesson to be written" test -s "$work/week 1.qvxlesson"
grep -q '"notes": "Week 1: lines\\nfit by keys"' "$work/week 1.qvxlesson" ||
    fail "the lesson does not hold the typed notes"
menu alt+f x
wait_exit_0 "$program_pid" "the program, after Exit,"

step "started with the lesson on its command line, the program brings all of it back"
(cd "$work" && exec "$program" "$work/week 1.qvxlesson") >>"$session_dir/program.log" 2>&1 &
program_pid=$!
session_pids+=("$program_pid")
pass_start_up_screen
graph=$(wait_for_window "Graph f1(x)")
fits=$(wait_for_window "Fit comparison")
notes=$(wait_for_window "Lesson notes")
sleep 0.5
shot lesson-opened
[ "$(geometry_of "$fits")" = "$before_fits" ] ||
    fail "Fit comparison is at $(geometry_of "$fits"), not $before_fits"
[ "$(geometry_of "$notes")" = "$before_notes" ] ||
    fail "Lesson notes is at $(geometry_of "$notes"), not $before_notes"
[ "$(copy_of "$fits")" = "$table" ] || fail "Fit comparison does not show the same table"
keys_to "$notes" ctrl+a ctrl+c
sleep 0.3
[ "$(timeout "$E2E_WAIT" xclip -o -selection clipboard)" = $'Week 1: lines\nfit by keys' ] ||
    fail "the notes are not the typed ones"

step "a damaged lesson is refused with a message, and everything stays"
head -c 300 "$work/week 1.qvxlesson" >"$work/damaged.qvxlesson"
menu alt+f o
file_dialog "Open lesson" "$work/damaged.qvxlesson"
box=$(wait_for_window "Quadrivex")
shot damaged-lesson
keys_to "$box" Return
wait_gone "$box" "Quadrivex"
window_shown "$fits" && window_shown "$notes" && window_shown "$graph" ||
    fail "a window of the lesson closed after the refused file"
menu alt+f x
wait_exit_0 "$program_pid" "the program, after Exit,"
echo "lesson file: every step passed; screenshots in $shot_dir"
