#!/usr/bin/env bash
# The windows of a lesson where they are needed, at the screen size given in E2E_SCREEN under
# Xvfb and openbox, by the keyboard first: Show Area leaves the keys with the integration
# dialog, uses the open area window again and keeps it above the main window however the
# dialog is touched, the two never overlapping; the read-outs leave their owners' caption bars
# and frame buttons free; Escape closes the mouse window; a dialog comes in front of the help
# and a click brings either in front, and F1 in a dialog opens the page of its command.
# Usage: windows_in_place.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_x_session "$2"

start_student_session

# The screen row where the window's client starts, below its caption bar.
client_top_of() { xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $NF}'; }
# The read-out $1 covers no part of the caption bar of its owner $2, where its buttons are.
clear_of_caption() {
    local rl rt rr rb ol ot or ob top
    read -r rl rt rr rb < <(frame_of "$1")
    read -r ol ot or ob < <(frame_of "$2")
    top=$(client_top_of "$2")
    ((rr <= ol || rl >= or || rb <= ot || rt >= top))
}
# The read-out that window $1 owns: the one stacked right above it.
readout_of() {
    local id next=""
    for id in $(stacking | tac); do
        [ "$id" = "$1" ] && { echo "$next"; return; }
        next=$id
    done
}
windows_named() { xdotool search --onlyvisible --name "$(name_pattern "$1")" 2>/dev/null | wc -l; }

step "Define Function: sin(x)*x"
menu alt+f d
dialog=$(wait_for_window "Define Function")
text_to "$dialog" "sin(x)*x"
keys_here Return
wait_gone "$dialog" "Define Function"

# The window named opens and is the active window with the focus. Prints its id.
takes_keyboard() {
    local id
    id=$(wait_for_window "$1")
    wait_until "\"$1\" to be the active window with the focus" is_active "$id"
    echo "$id"
}

step "Show Area from the keyboard leaves the keys with the integration dialog"
menu alt+n g
tolerance=$(takes_keyboard "Error")
keys_here Return
wait_gone "$tolerance" "Error"
dialog=$(takes_keyboard "Integration (Simpson)")
xdotool type --clearmodifiers --delay 30 0
keys_here Tab
xdotool type --clearmodifiers --delay 30 3
keys_here Return Tab space # OK, then Show Area
area=$(wait_for_window "Area calculated")
sleep 0.5
is_active "$dialog" || fail "Show Area left the keys with the area window, not the dialog"
above "$dialog" "$area" "$main" || fail "the dialog is not in front"
above "$area" "$main" || fail "the area window is behind the main window"
wait_until "the dialog and the area window to lie apart on the screen" frames_apart "$area" "$dialog"
area_readout=$(readout_of "$area")
clear_of_caption "$area_readout" "$area" || fail "the area's read-out covers its caption bar"
shot show-area

step "Show Area again brings up the open window; OK and a move of the dialog keep it in front"
keys_here Return # the focused Show Area
sleep 0.5
[ "$(windows_named "Area calculated")" -eq 1 ] || fail "Show Area opened a second area window"
keys_here shift+Tab ctrl+a
xdotool type --clearmodifiers --delay 30 2
keys_here Return # OK with the new bound
sleep 0.5
above "$area" "$main" || fail "OK in the dialog sent the area window behind the main window"
read -r dl dt dr db < <(frame_of "$dialog")
xdotool mousemove $((dl + 60)) $((dt + 8)) mousedown 1 mousemove $((dl + 50)) $((dt + 12)) \
    mouseup 1
sleep 0.5
above "$area" "$main" || fail "moving the dialog sent the area window behind the main window"
xdotool mousemove --window "$dialog" 160 215 click 1 # OK by the mouse
sleep 0.5
above "$area" "$main" || fail "a click on OK sent the area window behind the main window"
above "$dialog" "$area" || fail "the area window came over the dialog"
shot area-after-ok
keys_to "$dialog" Escape
wait_gone "$dialog" "Integration (Simpson)"
wait_gone "$area" "Area calculated"

step "the graph window's read-out leaves its caption bar free"
keys_to "$main" ctrl+g
scale=$(takes_keyboard "Graph f(x)")
keys_here Return
graph=$(wait_for_window "Graph f1(x)")
wait_until "the graph's read-out to clear its caption bar" \
    clear_of_caption "$(readout_of "$graph")" "$graph"
shot graph-readout
keys_to "$graph" alt+F4
wait_gone "$graph" "Graph f1(x)"

step "the mouse window: its read-out clear of its caption, Escape closes it"
keys_to "$main" ctrl+m
count=$(takes_keyboard "Interpolation > Entry data points")
xdotool type --clearmodifiers --delay 30 3
keys_here Return
mouse=$(takes_keyboard "Entering points with mouse clicks")
clear_of_caption "$(readout_of "$mouse")" "$mouse" || fail "the mouse read-out covers its caption"
shot mouse-window
keys_here Escape
wait_gone "$mouse" "Entering points with mouse clicks"

step "help and a dialog: the newer in front, a click brings either forward, F1 in the dialog"
keys_to "$main" F1
help=$(takes_keyboard "Quadrivex Help: Contents")
menu alt+f d
dialog=$(takes_keyboard "Define Function")
above "$dialog" "$help" || fail "the dialog opened behind the help"
read -r hl ht hr hb < <(frame_of "$help")
read -r dl dt dr db < <(frame_of "$dialog")
# A point of each that the other leaves free: the help's right part, the dialog's left edge.
xdotool mousemove $((hr - 40)) $((hb - 60)) click 1
wait_until "a click to bring the help in front" above "$help" "$dialog"
xdotool mousemove $((dl + 6)) $((db - 12)) click 1
wait_until "a click to bring the dialog in front again" above "$dialog" "$help"
is_active "$dialog" || fail "the clicked dialog does not have the keys"
keys_here F1
help_on_formulas() { [ "$(xdotool getwindowname "$help")" = "Writing formulas" ]; }
wait_until "F1 in Define Function to open the page on formulas" help_on_formulas
shot help-from-dialog
xdotool mousemove $((dl + 6)) $((db - 12)) click 1
wait_until "a click to bring the dialog in front of the help" above "$dialog" "$help"
keys_here Escape
wait_gone "$dialog" "Define Function"
keys_to "$help" Escape
wait_gone "$help" "Quadrivex Help"

menu alt+f x
wait_until "the program to end" process_gone "$program_pid"
echo "windows_in_place: every step passed at ${E2E_SCREEN}; screenshots in $shot_dir"
