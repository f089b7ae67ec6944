#!/usr/bin/env bash
# Keyboard checks under Xvfb and openbox: Ctrl+K, the key the menu shows, opens Interpolation
# using the keyboard as Ctrl+T does; F10 and Alt alone open the first menu and the arrow keys
# walk the whole menu bar, its right-aligned part included; and the Define Function field takes
# no more than a function's 259 characters, typed or pasted, so that OK accepts what the field
# shows; Shift+F10 and the Menu key open a graph window's and a read-out's system menu (openbox
# keeps Alt+Space), where the arrow keys and Return choose.
# Usage: keys_and_field_limit.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_x_session "$2"
need_tools od

start_student_session

for key in ctrl+k ctrl+t; do
    step "$key opens Interpolation, Using the keyboard"
    keys_to "$main" "$key"
    dialog=$(wait_for_window "Interpolation > Entry data points")
    shot "$key"
    keys_to "$dialog" Escape
    wait_gone "$dialog" "Interpolation > Entry data points"
done

# The key that opens the first menu, the arrow keys after it, and the window that Return
# then opens: the first menu's first item, or a picture item reached over the bar's ends.
bar_walks=(
    "F10||Define Function"
    "alt||Define Function"
    "F10|Left|Quadrivex Help: Contents"
    "alt|Left Left|About Quadrivex 1.1 ...."
    "F10|Left Left Left Left Right Right Right|Quadrivex Help: Contents"
)
for walk in "${bar_walks[@]}"; do
    IFS='|' read -r opener arrows window <<<"$walk"
    step "$opener then \"$arrows\" and Return open $window"
    keys_to "$main" "$opener"
    wait_until "a menu to open after $opener" menu_open
    # shellcheck disable=SC2086 # the arrow keys are separate words
    xdotool key --clearmodifiers --delay 40 $arrows Return
    id=$(wait_for_window "$window")
    keys_to "$id" alt+F4 # openbox's Close
    wait_gone "$id" "$window"
done

sum=$(printf 'x+%.0s' {1..129}) # 258 characters
step "Define Function refuses a paste of 261 characters whole"
menu_keys "$main" alt+f d
dialog=$(wait_for_window "Define Function")
# xclip serves the clipboard in the foreground until the program takes it over.
printf '%sx*0' "$sum" | xclip -selection clipboard -quiet -i >/dev/null 2>&1 &
session_pids+=($!)
wait_until "the clipboard to hold the long text" clipboard_has UTF8_STRING
keys_to "$dialog" ctrl+v y # an empty field copies nothing: the y shows what it holds
shown=$(field_text "$dialog")
[ "$shown" = y ] || fail "after the paste the field holds ${#shown} characters: $shown"

step "Define Function takes 259 typed characters and refuses the rest where it is typed"
keys_to "$dialog" ctrl+a Delete
xdotool type --clearmodifiers --delay 2 -- "${sum}x*0"
shot define-function-full
shown=$(field_text "$dialog")
[ "$shown" = "${sum}x" ] || fail "the field holds ${#shown} characters: $shown"
keys_to "$dialog" Return
wait_gone "$dialog" "Define Function"
menu_keys "$main" alt+f s
wait_until "quadvx.def to be written" test -s "$work/quadvx.def"
[ "$(head -c 259 "$work/quadvx.def")" = "${sum}x" ] &&
    [ "$(tail -c +260 "$work/quadvx.def" | head -c 1 | od -An -tx1 | tr -d ' ')" = 00 ] ||
    fail "f1 in quadvx.def is not the text the field showed"

# The colour of one pixel of the window's client, as ImageMagick names it (#C0C0C0).
pixel_of() { import -window "$1" -crop "1x1+$2+$3" -depth 8 txt:- | awk 'NR == 2 {print $3}'; }

step "Shift+F10 opens the graph's system menu; the arrows and Return choose White background"
keys_to "$main" ctrl+g
scale=$(wait_for_window "Graph f(x)")
keys_to "$scale" Return
graph=$(wait_for_window "Graph f1(x)")
[ "$(pixel_of "$graph" 5 5)" = "#C0C0C0" ] || fail "the graph does not open gray"
menu_keys "$graph" shift+F10 Up Up Up Up Up Return
graph_white() { [ "$(pixel_of "$graph" 5 5)" = "#FFFFFF" ]; }
wait_until "the graph to turn white" graph_white
shot graph-white-by-keys
readout=$(wait_for_window "( x , y)")
keys_to "$readout" Menu
wait_until "the Menu key to open the read-out's system menu" menu_open
shot readout-menu-by-key
xdotool key --clearmodifiers Escape
wait_until "the read-out's system menu to close" menu_closed

menu_keys "$main" alt+f x
wait_until "the program to end" process_gone "$program_pid"
echo "keys_and_field_limit: every step passed; screenshots in $shot_dir"
