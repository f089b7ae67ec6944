#!/usr/bin/env bash
# The end-to-end walk through the built program: a student's session under Xvfb and openbox,
# typed through the real menus, keys and dialogs in a fresh folder, checking what they would
# see on the screen and find in their folder. A screenshot of each step is kept.
# Usage: walkthrough.sh PROGRAM EXPECTED_DIR SCREENSHOT_DIR
set -euo pipefail
program=$(realpath "$1") expected=$(realpath "$2")
source "$(dirname "$0")/x_session.sh"
start_x_session "$3"

work="$session_dir/student"     # the current directory the program runs in
record="$session_dir/notepad.record"
mkdir -p "$work" "$session_dir/bin"
# The editor the program starts for the Runge-Kutta table: it notes where and with what.
cat >"$session_dir/bin/notepad" <<EOF
#!/bin/sh
{ pwd -P; for word in "\$@"; do printf '%s\n' "\$word"; done; } >"$record.part"
mv "$record.part" "$record"
EOF
chmod +x "$session_dir/bin/notepad"
export PATH="$session_dir/bin:$PATH"

# The start-up screen comes first; the main window shows, maximised, once it is closed.
start_and_pass_start_up_screen() {
    start_program
    local about
    about=$(wait_for_window "About Quadrivex 1.1 ....")
    [ -z "$(xdotool search --onlyvisible --name "$(name_pattern "Quadrivex 1.1")")" ] ||
        fail "the main window showed before the start-up screen was closed"
    shot "$1"
    keys_to "$about" Return
    wait_gone "$about" "About Quadrivex 1.1 ...."
    main=$(wait_for_window "Quadrivex 1.1")
    wait_until "the main window to be maximised" maximised "$main"
}

maximised() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE)
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

exit_program() {
    menu alt+f x
    wait_exit_0 "$program_pid" "the program, after Exit,"
}

file_size() { stat -c %s "$1" 2>/dev/null || echo 0; }

step "start-up screen, then the maximised main window"
start_and_pass_start_up_screen start-up-screen
shot main-window

step "Ctrl+G with nothing defined says so"
keys_to "$main" ctrl+g
box=$(wait_for_window "Quadrivex")
shot function-not-defined
keys_to "$box" Return
wait_gone "$box" "Quadrivex"

step "f1 defined in the Define Function dialog"
menu alt+f d
dialog=$(wait_for_window "Define Function")
text_to "$dialog" "y"
shot define-function
keys_to "$dialog" Return
wait_gone "$dialog" "Define Function"

step "Save Functions writes quadvx.def"
menu alt+f s
has_size() { [ "$(file_size "$1")" -eq "$2" ]; }
wait_until "quadvx.def of 520 bytes" has_size "$work/quadvx.def" 520
[ "$(head -c 2 "$work/quadvx.def" | od -An -c | tr -s ' ')" = " y \\0" ] ||
    fail "quadvx.def does not start with f1's text: $(od -c "$work/quadvx.def" | head -n 2)"
[ "$(tail -c +261 "$work/quadvx.def" | head -c 1 | od -An -tx1 | tr -d ' ')" = 00 ] ||
    fail "f2's slot in quadvx.def is not empty"

step "Exit, and a new start loads f1 from quadvx.def"
exit_program
start_and_pass_start_up_screen second-start
read_defined_formula
[ "$shown" = "y" ] || fail "after the new start Define Function shows \"$shown\", not f1's \"y\""
menu alt+f e
dialog=$(wait_for_window "Evaluate f(x,y)")
fields_to "$dialog" 1 2.5
keys_to "$dialog" Return
sleep 0.3
shot evaluate
keys_to "$dialog" Escape
wait_gone "$dialog" "Evaluate f(x,y)"

step "Differential Equation writes eqdif.txt and opens it in the editor"
menu alt+n d
dialog=$(wait_for_window "Error")
keys_to "$dialog" Return
wait_gone "$dialog" "Error"
dialog=$(wait_for_window "Differential Equation (RK-4)")
fields_to "$dialog" 1 0 1
shot differential-equation
keys_to "$dialog" Return
wait_gone "$dialog" "Differential Equation (RK-4)"
wait_until "the editor to start" test -s "$record"
cmp "$work/eqdif.txt" "$expected/eqdif_y_from_0_to_1.txt" ||
    fail "eqdif.txt is not the table of y' = y from 0 to 1"
printf '%s\neqdif.txt\n' "$(cd "$work" && pwd -P)" | cmp -s - "$record" ||
    fail "the editor was not started in the program's folder with eqdif.txt: $(cat "$record")"

step "the graph of f1 and its copy on the clipboard"
menu alt+f d
dialog=$(wait_for_window "Define Function")
text_to "$dialog" "x*x/8-2"
keys_to "$dialog" Return
wait_gone "$dialog" "Define Function"
keys_to "$main" ctrl+g
dialog=$(wait_for_window "Graph f(x)")
keys_to "$dialog" Return # the start values: 16 pixels a unit, 5 samples a pixel
graph=$(wait_for_window "Graph f1(x)")
read -r width height < <(xwininfo -id "$graph" | awk '/Width:/ {w = $NF} /Height:/ {print w, $NF}')
shot graph
copy_client_picture "$graph" "$shot_dir/graph-clipboard.png"
size=$(identify -format '%wx%h' "$shot_dir/graph-clipboard.png")
[ "$size" = "${width}x${height}" ] || fail "the clipboard holds $size, the client is ${width}x${height}"
convert "$shot_dir/graph-clipboard.png" -transparent '#C0C0C0' sparse-color:- | tr ' ' '\n' |
    awk -v w="$width" -v h="$height" -v s=16 -f "$(dirname "$0")/graph_picture.awk" ||
    fail "the clipboard's picture is not the graph of x*x/8-2 (kept as graph-clipboard.png)"

step "Exit ends the program with code 0"
exit_program
shot after-exit
echo "walkthrough: every step passed; screenshots in $shot_dir"
