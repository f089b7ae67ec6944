#!/usr/bin/env bash
# The classroom additions end to end, as a user at the real desktop meets them under Xvfb and
# openbox: the main window's summary of the two functions, the mouse wheel's zoom of a graph,
# and a graph saved as a PNG and an SVG file through the desktop's save dialog.
# Usage: classroom.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_x_session "$2"

start_student_session

# The top left part of the main window's client, where the summary stands.
summary_shot() {
    import -window "$main" -crop 900x300+0+40 +repage "$session_dir/$1.png"
    cp "$session_dir/$1.png" "$shot_dir/$1.png"
}
differ() {
    local ae
    ae=$(compare -metric AE "$session_dir/$1.png" "$session_dir/$2.png" null: 2>&1 || true)
    [ "${ae%% *}" != 0 ]
}
ink() { convert "$session_dir/$1.png" -threshold 50% -negate -format '%[fx:mean]' info:; }
# Takes the shot $1 until it shows text.
shows_text() {
    summary_shot "$1"
    awk -v v="$(ink "$1")" 'BEGIN { exit !(v > 0.005) }'
}
# Takes the shot $2 until it differs from the shot $1: the main window repaints in its own time.
shot_differs() {
    summary_shot "$2"
    differ "$1" "$2"
}
summary_changed() { wait_until "the summary to $3" shot_differs "$1" "$2"; }

step "the main window shows both functions, not defined, f1 current"
wait_until "the main window's client to show text about the functions" shows_text summary-empty

step "defining f1 changes the summary at once"
menu alt+f d
dialog=$(wait_for_window "Define Function")
text_to "$dialog" "x*x/8-2"
keys_to "$dialog" Return
wait_gone "$dialog" "Define Function"
summary_changed summary-empty summary-f1 "change when f1 is defined"

step "choosing f2 as the current function moves the mark"
keys_to "$main" ctrl+f
dialog=$(wait_for_window "Function Select")
keys_to "$dialog" Down Return
wait_gone "$dialog" "Function Select"
summary_changed summary-f1 summary-f2-current "mark f2 as current"
keys_to "$main" ctrl+f
dialog=$(wait_for_window "Function Select")
keys_to "$dialog" Up Return # the focus starts on the ticked "Function #2"; Up ticks #1
wait_gone "$dialog" "Function Select"
summary_changed summary-f2-current summary-f1-again "mark f1 again"

step "one notch of the wheel forward zooms the graph from 16 to 20 pixels a unit"
keys_to "$main" ctrl+g
dialog=$(wait_for_window "Graph f(x)")
keys_to "$dialog" Return
graph=$(wait_for_window "Graph f1(x)")
read -r width height < <(xwininfo -id "$graph" | awk '/Width:/ {w = $NF} /Height:/ {print w, $NF}')
xdotool mousemove --window "$graph" $((width / 2 + 40)) $((height / 2 + 30)) click 4
sleep 0.5
shot zoomed-in
copy_graph() { copy_client_picture "$graph" "$1"; }
is_graph_at() {
    convert "$1" -transparent '#C0C0C0' sparse-color:- | tr ' ' '\n' |
        awk -v w="$width" -v h="$height" -v s="$2" -f "$(dirname "$0")/graph_picture.awk"
}
copy_graph "$shot_dir/zoomed-in.png"
is_graph_at "$shot_dir/zoomed-in.png" 20 || fail "after one notch the graph is not that of scale 20"

step "two notches back: 16 / 1.25 = 12.8 pixels a unit, and the scale dialog shows 12.8"
xdotool mousemove --window "$graph" $((width / 2)) $((height / 2)) click 5 click 5
sleep 0.5
copy_graph "$shot_dir/zoomed-out.png"
is_graph_at "$shot_dir/zoomed-out.png" 12.8 || fail "after two notches back the graph is not that of scale 12.8"
readout=$(wait_for_window "( x , y)")
xdotool mousemove --window "$readout" 10 10 click 3
wait_until "the read-out's system menu to open" menu_open
xdotool key --clearmodifiers Up Return # its last item, "Scale/Quality"
dialog=$(wait_for_window "Graph f(x)")
shown=$(field_text "$dialog")
[ "$shown" = 12.8 ] || fail "the scale dialog shows \"$shown\", not 12.8"
keys_to "$dialog" Escape
wait_gone "$dialog" "Graph f(x)"

# Chooses "Save picture..." (the item before "Copy to clipboard") and types the name into the
# desktop's save dialog; save_dialog is the dialog.
type_save_name() {
    xdotool mousemove --window "$graph" 20 20 click 3
    wait_until "the system menu to open" menu_open
    xdotool key --clearmodifiers Up Up Return
    wait_until "the system menu to close" menu_closed
    save_dialog=$(wait_for_window "Save picture")
    sleep 0.5
    shot "save-dialog-$(basename "$1")"
    text_to "$save_dialog" "$1"
    xdotool key --clearmodifiers Return
}
save_as() {
    type_save_name "$1"
    wait_gone "$save_dialog" "Save picture"
    wait_until "$1 to be written" test -s "$1"
}
# The save dialog and its question both stand on the screen.
save_question_open() {
    [ "$(xdotool search --onlyvisible --name "$(name_pattern "Save picture")" | wc -l)" -ge 2 ]
}
save_question_closed() { ! save_question_open; }

step "Save picture... writes a PNG of the client's pixels"
copy_graph "$session_dir/copied.png"
save_as "$work/graph.png"
[ "$(identify -format '%m %wx%h' "$work/graph.png")" = "PNG ${width}x${height}" ] ||
    fail "graph.png is $(identify -format '%m %wx%h' "$work/graph.png"), not a PNG of ${width}x${height}"
ae=$(compare -metric AE "$work/graph.png" "$session_dir/copied.png" null: 2>&1 || true)
[ "${ae%% *}" = 0 ] || fail "graph.png differs from the clipboard's copy in $ae pixels"

step "a name typed without its ending is asked about before it replaces that picture"
inode=$(stat -c %i "$work/graph.png")
type_save_name "$work/graph"
wait_until "the save dialog to ask before replacing graph.png" save_question_open
shot replace-question
xdotool key --clearmodifiers Escape # No: back to the dialog
wait_until "the question to close" save_question_closed
keys_to "$save_dialog" Escape
wait_gone "$save_dialog" "Save picture"
[ "$(stat -c %i "$work/graph.png")" = "$inode" ] || fail "graph.png was replaced unasked"

step "Save picture... writes an SVG drawing of the same graph"
save_as "$work/graph.svg"
grep -q '<svg' "$work/graph.svg" || fail "graph.svg is not an SVG file"
cp "$work/graph.svg" "$shot_dir/graph.svg"
grep -q "viewBox=\"0 0 $width $height\"" "$work/graph.svg" ||
    fail "graph.svg is not a drawing of the client's ${width}x${height} pixels"
# The curve's samples are squares of the curve's blue.
[ "$(grep -c 'fill="#0000ff"' "$work/graph.svg")" -gt 0 ] || fail "graph.svg holds no blue curve"
echo "classroom: every step passed; screenshots in $shot_dir"
