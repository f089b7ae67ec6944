#!/usr/bin/env bash
# What the main window's summary tells a student in a lesson, at the keyboard under Xvfb and
# openbox: after "Sytax error!" or "Lexicon Error!" the keys are back in the formula field with
# the offending token selected, so that typing the mend replaces it, while the summary shows a
# line of hint under the function, which goes once the formula is accepted; and "(not saved)"
# beside a typed function until Save Functions writes it.
# Usage: lesson_summary.sh PROGRAM SCREENSHOT_DIR
set -euo pipefail
program=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
start_x_session "$2"

start_student_session

# Pixels of a colour in the part of the main window's summary that the centred dialogs leave
# free: the hint's (176, 72, 0), or the mark's (176, 0, 0), which no other text has.
pixels_of() {
    import -window "$main" -crop "$2" +repage "$session_dir/summary.png"
    convert "$session_dir/summary.png" -fill black +opaque "$1" -fill white -opaque "$1" \
        -format '%[fx:mean*w*h]' info:
}
hint_pixels() { pixels_of 'rgb(176,72,0)' 380x400+0+0; }
hint_shown() { awk -v n="$(hint_pixels)" 'BEGIN { exit !(n > 20) }'; }
hint_gone() { awk -v n="$(hint_pixels)" 'BEGIN { exit !(n == 0) }'; }
mark_pixels() { pixels_of 'rgb(176,0,0)' 1000x200+0+0; }
mark_shown() { awk -v n="$(mark_pixels)" 'BEGIN { exit !(n > 20) }'; }
mark_gone() { awk -v n="$(mark_pixels)" 'BEGIN { exit !(n == 0) }'; }

# Each refused formula, the keys that mend it (typed over the selected token), the mended text.
cases=(
    "2x+1|*x|2*x+1"
    "x^2|**|x**2"
)
for case in "${cases[@]}"; do
    IFS='|' read -r typed mend mended <<<"$case"
    step "$typed is refused; typing $mend over the selected token makes $mended"
    menu alt+f d
    dialog=$(wait_for_window "Define Function")
    text_to "$dialog" "$typed"
    xdotool key --clearmodifiers Return
    box=$(wait_for_window "Error while defining the function")
    wait_until "the hint under f1" hint_shown
    shot "refused-${typed//[^a-z0-9]/_}"
    keys_to "$box" Return
    wait_gone "$box" "Error while defining the function"
    # No click, no activation: the dialog takes the keys back by itself, as a person sees it.
    wait_until "the dialog to have the keys again" focus_is "$dialog"
    shot "selected-${typed//[^a-z0-9]/_}"
    xdotool type --clearmodifiers --delay 40 -- "$mend"
    shown=$(field_text "$dialog")
    [ "$shown" = "$mended" ] ||
        fail "typing $mend over the selection of $typed gave \"$shown\", not \"$mended\""
    keys_to "$dialog" Return
    wait_gone "$dialog" "Define Function"
    wait_until "the hint to go once $mended is accepted" hint_gone
    read_defined_formula
    [ "$shown" = "$mended" ] || fail "f1 is \"$shown\", not \"$mended\""
done
wait_until "\"(not saved)\" beside the typed f1" mark_shown
shot accepted-not-saved

step "Save Functions writes quadvx.def and the mark goes"
menu alt+f s
wait_until "quadvx.def to be written" test -s "$work/quadvx.def"
wait_until "the mark to go once f1 is saved" mark_gone
shot saved
