# A private X session for the end-to-end tests, sourced by them: Xvfb on a display number it
# finds free, openbox as the window manager, and bounded waits for windows by their names.
# Everything started here, the program under test included, is ended on every way out.
# Needs: Xvfb, openbox, xdotool, ImageMagick, xclip, x11-utils (scripts/install-deps test).

E2E_WAIT=${E2E_WAIT:-20}          # seconds that any one wait may take before the test fails
E2E_SCREEN=${E2E_SCREEN:-1280x1024} # the screen's size in pixels
read -r screen_w screen_h <<<"${E2E_SCREEN/x/ }"
session_dir=""                    # the session's scratch folder, removed at the end
session_pids=()                   # what to end at the end, newest last
shot_dir=""                       # where the steps' screenshots go
shot_number=0
x_started=""                      # set once DISPLAY is the session's own

fail() {
    echo "FAIL: $*" >&2
    [ -n "$x_started" ] && import -window root "$shot_dir/failure.png" 2>/dev/null
    local log
    for log in "$session_dir"/*.log; do
        [ -s "$log" ] && { echo "--- ${log##*/}:"; tail -n 20 "$log"; } >&2
    done
    exit 1
}

step() { echo "-- $*"; }

need_tools() {
    local tool
    for tool in Xvfb openbox xdotool import convert identify xclip xprop xwininfo "$@"; do
        command -v "$tool" >/dev/null ||
            fail "$tool is missing; scripts/install-deps test installs what these tests need"
    done
}

end_session() {
    local i pid
    for ((i = ${#session_pids[@]} - 1; i >= 0; i--)); do
        pid=${session_pids[i]}
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    [ -n "$session_dir" ] && rm -rf "$session_dir"
}

# Starts Xvfb and openbox; sets DISPLAY and a home of the session's own, so that nothing of
# the user's desktop (default programs, settings) reaches the program under test.
start_x_session() {
    shot_dir=$1
    need_tools
    session_dir=$(mktemp -d "${TMPDIR:-/tmp}/quadrivex-e2e.XXXXXX")
    trap end_session EXIT
    trap 'exit 130' INT TERM
    mkdir -p "$shot_dir" "$session_dir/home" "$session_dir/runtime"
    rm -f "$shot_dir"/*.png
    chmod 700 "$session_dir/runtime"
    start_xvfb
    export DISPLAY=":$(cat "$session_dir/display")"
    x_started=1
    export HOME="$session_dir/home" XDG_CONFIG_HOME="$session_dir/home/.config"
    export XDG_DATA_HOME="$session_dir/home/.local/share" XDG_RUNTIME_DIR="$session_dir/runtime"
    export QT_QPA_PLATFORM=xcb
    # In the sanitizer build: libxkbcommon-x11 reads the keymap's names with strndup from
    # buffers without a NUL, which strict string checks report although strndup stops at its
    # bound. The program's own code keeps the checks in every other test.
    [ -z "${ASAN_OPTIONS:-}" ] ||
        export ASAN_OPTIONS="${ASAN_OPTIONS//strict_string_checks=1/strict_string_checks=0}"
    unset WAYLAND_DISPLAY DBUS_SESSION_BUS_ADDRESS XDG_CURRENT_DESKTOP
    openbox --sm-disable >"$session_dir/openbox.log" 2>&1 &
    session_pids+=($!)
    wait_until "openbox to manage the screen" root_has_property _NET_SUPPORTING_WM_CHECK
}

# Xvfb takes the first display number that no other server holds. Two sessions starting at
# once (the tests run in parallel) can reach for the same number, and the one that loses quits
# before it names a display; it is then started again, a few times at most.
start_xvfb() {
    local attempt pid
    for attempt in 1 2 3 4 5; do
        : >"$session_dir/display"
        Xvfb -displayfd 3 -screen 0 "${E2E_SCREEN}x24" -nolisten tcp 3>"$session_dir/display" \
            >"$session_dir/xvfb.log" 2>&1 &
        pid=$!
        session_pids+=("$pid")
        wait_until "Xvfb to give its display number" xvfb_answered "$pid"
        [ -s "$session_dir/display" ] && return 0
        wait "$pid" 2>/dev/null
        sleep 0.$((RANDOM % 5 + 1))
    done
    fail "Xvfb quit five times before giving a display number"
}

# Xvfb has named its display, or has quit without one.
xvfb_answered() { [ -s "$session_dir/display" ] || process_gone "$1"; }

root_has_property() { xprop -root "$1" 2>/dev/null | grep -q 'window id'; }

# Runs the command every tenth of a second until it succeeds; fails the test after E2E_WAIT.
wait_until() {
    local what=$1 tries=$((E2E_WAIT * 10))
    shift
    until "$@"; do
        ((tries--)) || fail "waited ${E2E_WAIT}s for $what"
        sleep 0.1
    done
}

# The name as an anchored pattern for xdotool, whose --name takes a regular expression.
name_pattern() { printf '^%s$' "$(printf '%s' "$1" | sed 's/[][\\.*^$()+?{}|]/\\&/g')"; }

# Prints the id of the visible window of exactly this name, waiting for it to appear.
# A search stops with an X error when a window it walks is destroyed meanwhile (a dialog that
# has just closed), so each search is one look, repeated until the window is there.
wait_for_window() {
    local id="" tries=$((E2E_WAIT * 10)) pattern
    pattern=$(name_pattern "$1")
    until id=$(xdotool search --onlyvisible --name "$pattern" 2>/dev/null | head -n 1) &&
        [ -n "$id" ]; do
        ((tries--)) || fail "no window \"$1\" within ${E2E_WAIT}s"
        sleep 0.1
    done
    echo "$id"
}

process_gone() { ! kill -0 "$1" 2>/dev/null; }

# Waits for the process to end and fails unless its exit code is 0.
wait_exit_0() {
    local code=0
    wait_until "$2 to end" process_gone "$1"
    wait "$1" || code=$?
    [ "$code" -eq 0 ] || fail "$2 ended with code $code"
}

window_shown() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }
window_gone() { ! window_shown "$1"; }
wait_gone() { wait_until "window \"$2\" to close" window_gone "$1"; }

# Gives the window the focus and types keys into it, as a person at the keyboard would.
keys_to() {
    local id=$1
    shift
    timeout "$E2E_WAIT" xdotool windowactivate --sync "$id" >/dev/null 2>&1 ||
        fail "could not activate window $id"
    wait_until "window $id to take the focus" focus_is "$id"
    xdotool key --clearmodifiers --delay 40 "$@"
}

# A pop-up menu of the program is open (the menu bar's, or a window's system menu): of the
# program's windows only pop-ups pass the window manager by (override-redirect).
menu_open() {
    local id
    for id in $(xdotool search --onlyvisible --classname '^quadrivex$' 2>/dev/null); do
        xwininfo -id "$id" 2>/dev/null | grep -q 'Override Redirect State: yes' && return 0
    done
    return 1
}
menu_closed() { ! menu_open; }

# Opens a menu with the keys that open it in that window, then picks an item with more keys.
menu_keys() {
    local id=$1 opener=$2
    shift 2
    keys_to "$id" "$opener"
    wait_until "a menu to open after $opener" menu_open
    xdotool key --clearmodifiers --delay 40 "$@"
    wait_until "the menu to close" menu_closed
}

# Chooses a menu item of the main window ($main) through the menu bar's mnemonics, as the
# keyboard user does.
menu() { menu_keys "$main" "$@"; }

# Opens Define Function from the main window, reads the current function's text into $shown
# and closes the dialog with Escape.
read_defined_formula() {
    local dialog
    menu alt+f d
    dialog=$(wait_for_window "Define Function")
    shown=$(field_text "$dialog")
    keys_to "$dialog" Escape
    wait_gone "$dialog" "Define Function"
}

focus_is() { [ "$(xdotool getwindowfocus 2>/dev/null)" = "$1" ]; }

# Opens the window's system menu with Shift+F10 and chooses an item by its keys.
system_menu() {
    local id=$1
    shift
    keys_to "$id" shift+F10
    wait_until "the system menu to open" menu_open
    xdotool key --clearmodifiers --delay 40 "$@"
    wait_until "the system menu to close" menu_closed
}

# The clipboard holds the program's copy, in copy.
copied() { copy=$(timeout 2 xclip -o -selection clipboard 2>/dev/null) && [ "$copy" != none ]; }

# Ctrl+C in the window; the copy's text goes to copy.
copy_of() {
    printf 'none' | xclip -selection clipboard -i
    keys_to "$1" ctrl+c
    wait_until "the copy on the clipboard" copied
}

# Runs a dialog: waits for it, types the fields, presses Enter and waits for it to close.
dialog_with() {
    local name=$1 id
    shift
    id=$(wait_for_window "$name")
    [ $# -eq 0 ] || fields_to "$id" "$@"
    keys_to "$id" Return
    wait_gone "$id" "$name"
}

# Enters the points (x y x y ...) in the point dialogs, one dialog each.
enter_points() {
    while [ $# -gt 0 ]; do
        dialog_with "Entering the data points" "$1" "$2"
        shift 2
    done
}

# Replaces the text of the field that has the focus in the window.
text_to() {
    keys_to "$1" ctrl+a
    xdotool type --clearmodifiers --delay 30 -- "$2"
}

# Types the values into the window's fields: the first into the field that has the focus, each
# next one into the field that Tab moves to.
fields_to() {
    local id=$1 first=1 value
    shift
    for value in "$@"; do
        ((first)) || xdotool key --clearmodifiers Tab
        first=0
        text_to "$id" "$value"
    done
}

# The clipboard offers this type (image/png, ...). xclip waits for the clipboard's owner without
# end, so each look is cut short: a program that never answers fails the wait, not the test run.
clipboard_has() {
    timeout 2 xclip -o -selection clipboard -t TARGETS 2>/dev/null | grep -qx "$1"
}

# Starts the program built for the test ($program) in the student's folder ($work), its output
# in program.log; program_pid is its process.
start_program() {
    (cd "$work" && exec "$program") >>"$session_dir/program.log" 2>&1 &
    program_pid=$!
    session_pids+=("$program_pid")
}

# Closes the start-up screen with Enter; main is then the main window that shows.
pass_start_up_screen() {
    local about
    about=$(wait_for_window "About Quadrivex 1.1 ....")
    keys_to "$about" Return
    wait_gone "$about" "About Quadrivex 1.1 ...."
    main=$(wait_for_window "Quadrivex 1.1")
}

# A student's session: an empty folder $work to work in, the program started there and its
# start-up screen passed; main is the main window.
start_student_session() {
    work="$session_dir/student"
    mkdir -p "$work"
    start_program
    pass_start_up_screen
}

# A text editor for the RK-4 table that opens nothing, found first as notepad on the search path.
use_quiet_editor() {
    mkdir -p "$session_dir/bin"
    printf '#!/bin/sh\nexit 0\n' >"$session_dir/bin/notepad"
    chmod +x "$session_dir/bin/notepad"
    export PATH="$session_dir/bin:$PATH"
}

active_window() { xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //'; }
# The window is the window manager's active window and has the keyboard focus.
is_active() { [ $(($(active_window))) -eq "$1" ] && focus_is "$1"; }
# The windows from the bottom up, in decimal.
stacking() {
    local id
    for id in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'); do
        echo $((id))
    done
}
# True when window $1 is stacked above every other window named.
above() {
    local top=$1 order
    shift
    order=$(stacking | tr '\n' ' ')
    local other
    for other in "$@"; do
        [[ " ${order#* $other } " == *" $top "* ]] || return 1
    done
}

# The keys go to the window that has the focus, with no window activated first: only a
# dialog that took the keyboard by itself sees them.
keys_here() { xdotool key --clearmodifiers --delay 40 "$@"; }

# The outside rectangle, frame included: left top right bottom.
frame_of() {
    local x y w h l r t b
    read -r x y w h < <(xwininfo -id "$1" |
        awk '/Absolute upper-left X/ {x = $NF} /Absolute upper-left Y/ {y = $NF}
             /Width:/ {w = $NF} /Height:/ {h = $NF} END {print x, y, w, h}')
    read -r l r t b < <(xprop -id "$1" _NET_FRAME_EXTENTS | sed 's/.*= //; s/,//g')
    echo $((x - l)) $((y - t)) $((x + w + r)) $((y + h + b))
}

# The rectangle left top right bottom lies wholly on the screen.
on_screen() { (($1 >= 0 && $2 >= 0 && $3 <= screen_w && $4 <= screen_h)); }
# The frames of windows $1 and $2 do not overlap, and both lie wholly on the screen.
frames_apart() {
    local al at ar ab dl dt dr db
    read -r al at ar ab < <(frame_of "$1")
    read -r dl dt dr db < <(frame_of "$2")
    ((dl >= ar || dr <= al || dt >= ab || db <= at)) && on_screen $al $at $ar $ab &&
        on_screen $dl $dt $dr $db
}

# The window manager's active window is the window of this id.
is_active_window() { [ "$(printf '%d' "$(xprop -root _NET_ACTIVE_WINDOW | sed 's/.*# //')")" = "$1" ]; }

# The text of the field that has the focus in the dialog, through the clipboard.
field_text() {
    keys_to "$1" ctrl+a ctrl+c
    timeout "$E2E_WAIT" xclip -o -selection clipboard || fail "could not read the field of window $1"
}

# Copies the window's client to the clipboard by the last item of its system menu, "Copy to
# clipboard", and writes the clipboard's PNG to the file. The system menu opens with a right
# click in the client (openbox keeps Alt+Space for its own).
copy_client_picture() {
    xdotool mousemove --window "$1" 20 20 click 3
    wait_until "the system menu to open" menu_open
    xdotool key --clearmodifiers Up Return
    wait_until "the system menu to close" menu_closed
    wait_until "an image on the clipboard" clipboard_has image/png
    timeout "$E2E_WAIT" xclip -o -selection clipboard -t image/png >"$2"
}

# Keeps a screenshot of the whole screen as NN-name.png.
shot() {
    shot_number=$((shot_number + 1))
    import -window root "$(printf '%s/%02d-%s.png' "$shot_dir" "$shot_number" "$1")" ||
        fail "could not take screenshot $1"
}
