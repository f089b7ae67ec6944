#!/usr/bin/env bash
# The program among the desktop's windows, under Xvfb and openbox at the screen size given in
# E2E_SCREEN: every window it opens comes in front and, if it is a dialog or a message box,
# takes the keyboard without a click, whichever window it was opened from and however fast
# the keys come; its frames show a close box only; the integration dialog moves beside the
# area window, frames apart and on the screen, and stays above it; and the help viewer stays
# usable beside a dialog (it scrolls, its links work) and in front of the maximised main window.
# Usage: windows_in_front.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_x_session "$2"

start_student_session

# The window named opens, is the active window with the focus, and takes the keys that close
# it (typed without a click). Prints its id.
takes_keyboard() {
    local name=$1 id
    shift
    id=$(wait_for_window "$name")
    wait_until "\"$name\" to be the active window with the focus" is_active "$id"
    keys_here "$@"
    wait_gone "$id" "$name"
}

define() {
    menu alt+f d
    local dialog
    dialog=$(wait_for_window "Define Function")
    wait_until "Define Function to take the keyboard" is_active "$dialog"
    xdotool type --clearmodifiers --delay 30 -- "$1"
    keys_here Return
    wait_gone "$dialog" "Define Function"
}

open_graph() {
    keys_to "$main" ctrl+g
    takes_keyboard "Graph f(x)" Return
    wait_for_window "Graph f$1(x)"
}

readouts() { xdotool search --onlyvisible --name "$(name_pattern "( x , y)")"; }

# Openbox draws a frame button only for what a window allows.
close_box_only() {
    local actions
    actions=$(xprop -id "$1" _NET_WM_ALLOWED_ACTIONS)
    [[ $actions == *_NET_WM_ACTION_CLOSE* && $actions != *MINIMIZE* && $actions != *MAXIMIZE* ]]
}

step "dialogs and message boxes from the main window take the keyboard, with a close box only"
keys_to "$main" ctrl+g
box=$(wait_for_window "Quadrivex")
close_box_only "$box" || fail "the message box has more than a close box"
takes_keyboard "Quadrivex" Return
keys_to "$main" ctrl+f
dialog=$(wait_for_window "Function select")
close_box_only "$dialog" || fail "Function select has more than a close box"
shot function-select
takes_keyboard "Function select" Escape
define "x*x/8-2"
# A message box opened from a dialog takes the keyboard, and gives it back to the dialog.
menu alt+f d
dialog=$(wait_for_window "Define Function")
wait_until "Define Function to take the keyboard" is_active "$dialog"
keys_here End
xdotool type --clearmodifiers --delay 30 -- "+("
keys_here Return
takes_keyboard "Error while defining the function" Return
wait_until "Define Function to take the keyboard back" is_active "$dialog"
keys_here Escape
wait_gone "$dialog" "Define Function"

step "Define Function: after a keypad button typing goes on in the field, and Enter is OK"
menu alt+f d
dialog=$(wait_for_window "Define Function")
wait_until "Define Function to take the keyboard" is_active "$dialog"
keys_here ctrl+a BackSpace
xdotool type --clearmodifiers --delay 30 -- "sin("
xdotool mousemove --window "$dialog" 328 272 click 1 # the keypad's X
xdotool type --clearmodifiers --delay 30 -- ")*x"
keys_here Return
wait_gone "$dialog" "Define Function"
read_defined_formula
[ "$shown" = "sin(x)*x" ] || fail "the keypad and the keys gave \"$shown\", not sin(x)*x"

step "two tiled graphs: their read-outs lie on the screen, their dialogs take the keyboard"
graph1=$(open_graph 1)
keys_to "$main" ctrl+f
takes_keyboard "Function select" Down Return
define "x"
graph2=$(open_graph 2)
for id in $(readouts); do
    close_box_only "$id" || fail "a read-out has more than a close box"
    read -r left top right bottom < <(frame_of "$id")
    on_screen "$left" "$top" "$right" "$bottom" ||
        fail "a read-out lies at $left,$top-$right,$bottom, beyond the ${E2E_SCREEN} screen"
done
shot tiled-graphs
for graph in "$graph1" "$graph2"; do
    keys_to "$graph" ctrl+g
    takes_keyboard "Graph f(x)" Escape
done
# A read-out opens the scale dialog from its system menu, which a right click opens.
readout=$(readouts | head -n 1)
xdotool mousemove --window "$readout" 20 10 click 3
wait_until "the read-out's system menu to open" menu_open
keys_here Up Return
takes_keyboard "Graph f(x)" Escape

step "keys 5 ms apart: whatever modal window opens last takes the keyboard"
keys_to "$graph1" ctrl+g Escape
xdotool key --delay 5 --repeat 100 ctrl+g Return
for modal in "Graph f(x)" "Interpolation > Entry data points" "Quadrivex"; do
    id=$(xdotool search --onlyvisible --name "$(name_pattern "$modal")" | head -n 1) || continue
    wait_until "\"$modal\" to take the keyboard after the burst" is_active "$id"
    keys_here Escape
    wait_gone "$id" "$modal"
done
mapfile -t graphs < <(xdotool search --onlyvisible --name '^Graph f[12]\(x\)$')

step "the mouse window comes in front of the tiled graphs, its read-out too"
keys_to "$main" ctrl+m
dialog=$(wait_for_window "Interpolation > Entry data points")
wait_until "the point count dialog to take the keyboard" is_active "$dialog"
xdotool type --clearmodifiers --delay 30 3
keys_here Return
mouse=$(wait_for_window "Entering points with mouse clicks")
wait_until "the mouse window to be active" is_active "$mouse"
above "$mouse" "${graphs[@]}" || fail "the mouse window is not above the graphs"
mouse_readout=$(stacking | tail -n 1)
above "$mouse_readout" "${graphs[@]}" "$mouse" || fail "the mouse window's read-out is hidden"
shot mouse-window
xdotool mousemove --window "$mouse_readout" 20 10 click 3
wait_until "the mouse read-out's system menu to open" menu_open
keys_here Up Return
takes_keyboard "Graph f(x)" Escape
keys_to "$mouse" ctrl+g
takes_keyboard "Graph f(x)" Escape
keys_to "$mouse" alt+F4 # openbox's Close
wait_gone "$mouse" "Entering points with mouse clicks"

step "the area window comes in front of the graphs, the integration dialog beside it and above"
menu alt+n g
takes_keyboard "Error" Return
dialog=$(wait_for_window "Integration (Simpson)")
wait_until "the integration dialog to take the keyboard" is_active "$dialog"
xdotool type --clearmodifiers --delay 30 0
keys_here Tab
xdotool type --clearmodifiers --delay 30 1
keys_here Return
sleep 0.3
xdotool mousemove --window "$dialog" 256 34 click 1 # Show Area
area=$(wait_for_window "Area calculated")
wait_for_window "( x , y)" >/dev/null
sleep 0.3
is_active "$dialog" || fail "Show Area did not leave the keyboard with the integration dialog"
above "$area" "${graphs[@]}" || fail "the area window is not above the graphs"
above "$dialog" "$area" || fail "the area window covers the integration dialog"
wait_until "the integration dialog to move beside the area window, both on the screen" \
    frames_apart "$area" "$dialog"
xdotool mousemove --window "$area" 30 30 click 1
sleep 0.3
above "$dialog" "$area" || fail "a click into the area window hides the integration dialog"
shot area-window
xdotool mousemove --window "$area" 30 30 click 3
wait_until "the area window's system menu to open" menu_open
# "Show &parabolas" shares the p of "Save &picture...": the first p chooses it, the second the
# save item, and Return opens the save dialog.
keys_here p p Return # Save picture...
save=$(wait_for_window "Save picture")
shot save-dialog-over-integration
above "$save" "$dialog" || fail "the save dialog opened behind the integration dialog"
takes_keyboard "Save picture" Escape
area_readout=$(stacking | grep -vx "$dialog" | tail -n 1)
xdotool mousemove --window "$area_readout" 20 10 click 3
wait_until "the area read-out's system menu to open" menu_open
keys_here Up Return
takes_keyboard "Graph f(x)" Escape
keys_to "$dialog" Escape
wait_gone "$dialog" "Integration (Simpson)"

# The first pixel of a link's blue in the window, as x y of its client.
link_in() {
    import -window "$1" -depth 8 txt:- | awk '/#0000FF / {split($1, at, /[,:]/); print at[1], at[2]; exit}'
}
maximised() { xprop -id "$1" _NET_WM_STATE | grep -q _NET_WM_STATE_MAXIMIZED_HORZ; }
# The screen row just below the window's menu bar: the first row of its white client, looked
# for at the window's left edge.
bar_bottom_of() {
    local y row
    y=$(xwininfo -id "$1" | awk '/Absolute upper-left Y/ {print $NF}')
    row=$(import -window "$1" -crop 1x200+2+0 -depth 8 txt:- |
        awk '/#FFFFFF / {split($1, at, /[,:]/); print at[2]; exit}')
    [ -n "$row" ] || fail "no white client below the menu bar of window $1"
    echo $((y + row))
}

step "the help viewer: in front, free beside a dialog, in front of the maximised main window"
maximised "$main" || fail "the main window is not maximised, as it starts"
keys_to "${graphs[0]}" F1
help=$(wait_for_window "Quadrivex Help: Contents")
wait_until "the help to be active" is_active "$help"
above "$help" "$main" "${graphs[@]}" || fail "the help opened behind the program's windows"
read -r left top right bottom < <(frame_of "$help")
((left >= 0 && right <= screen_w && bottom <= screen_h)) ||
    fail "the help lies at $left,$top-$right,$bottom, beyond the ${E2E_SCREEN} screen"
bar_bottom=$(bar_bottom_of "$main")
((top >= bar_bottom)) || fail "the help's frame (top $top) covers the menu bar (to $bar_bottom)"
# The bar's Help item, at its right end above the viewer, opens its menu with a click.
xdotool mousemove --window "$main" $((screen_w - 100)) 12 click 1
wait_until "the main window's Help menu to open beside the help" menu_open
keys_here Escape
wait_until "the Help menu to close" menu_closed
menu alt+f d
dialog=$(wait_for_window "Define Function")
wait_until "Define Function to take the keyboard beside the help" is_active "$dialog"
before=$(import -window "$help" rgb:- | md5sum)
# The help's right part: at 1280x800 the centred dialog covers its left part.
xdotool mousemove --window "$help" 560 200 click 1
wait_until "the help to take the keyboard while the dialog is open" is_active "$help"
above "$help" "$dialog" || fail "a click into the help left it behind the dialog"
keys_here Next Next
help_changed() { [ "$(import -window "$help" rgb:- | md5sum)" != "$before" ]; }
wait_until "the help to scroll" help_changed
shot help-beside-dialog
read -r x y < <(link_in "$help") || fail "the help shows no link"
xdotool mousemove --window "$help" "$x" "$y" click 1
help_moved() { [ "$(xdotool getwindowname "$help")" != "Quadrivex Help: Contents" ]; }
wait_until "a click on a link to open its page while the dialog is open" help_moved
keys_to "$dialog" Escape
wait_gone "$dialog" "Define Function"
xdotool mousemove --window "$main" $((screen_w - 20)) $((screen_h - 20)) click 1
wait_until "the main window to be active" is_active "$main"
above "$help" "$main" || fail "a click into the main window hid the help"
# A message box of the main window (no fit has run: nothing to compare) comes in front of the
# help, which the box's modal loop lifts into the dialogs' layer.
menu alt+n s f
box=$(wait_for_window "Quadrivex")
wait_until "the message box to take the keyboard beside the help" is_active "$box"
above "$box" "$help" || fail "the message box opened behind the help"
shot message-box-beside-help
keys_here Return
wait_gone "$box" "Quadrivex"
keys_to "$help" Escape
wait_gone "$help" "Quadrivex Help"

menu alt+f x
wait_until "the program to end" process_gone "$program_pid"
echo "windows_in_front: every step passed at ${E2E_SCREEN}; screenshots in $shot_dir"
