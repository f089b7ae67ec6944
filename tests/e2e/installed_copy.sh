#!/usr/bin/env bash
# Checks an installed copy of Quadrivex as the desktop sees it: the menu entry and the metainfo
# pass their validators, the icon is in the hicolor theme at each size, the lesson files' MIME
# type is declared by the entry and by a shared-mime-info package that builds a database naming
# the glob and the icon, and the program starts from the entry's Exec line the way a desktop
# launcher starts it (in the user's home folder, no shell), finds its companion file (the About
# box's Homepage button reaches the browser), ends with code 0 on Exit, and opens a lesson file
# given to it as a double click in the file manager gives it.
# Usage: installed_copy.sh PREFIX SCREENSHOT_DIR   (PREFIX: /usr, or a staged .../usr)
set -euo pipefail
prefix=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
app_id=org.example.quadrivex
entry="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
need_tools desktop-file-validate appstreamcli identify update-mime-database update-desktop-database

step "the validators accept the desktop entry and the metainfo"
desktop-file-validate "$entry" || fail "desktop-file-validate refuses $entry"
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli refuses $metainfo"

step "the icon is in the hicolor theme at each size"
for size in 16 32 48 64 128 256; do
    icon="$prefix/share/icons/hicolor/${size}x${size}/apps/$app_id.png"
    [ "$(identify -format '%wx%h' "$icon" 2>/dev/null)" = "${size}x${size}" ] ||
        fail "no ${size}x${size} icon at $icon"
done
grep -qx "Icon=$app_id" "$entry" || fail "the desktop entry does not name the icon $app_id"

start_x_session "$2"

step "the lesson type: declared by the entry, built into a MIME database with its glob and icon"
mime_type=application/x-quadrivex-lesson
mime_package="$prefix/share/mime/packages/$app_id.xml"
grep -qx "MimeType=$mime_type;" "$entry" || fail "the desktop entry does not declare $mime_type"
[ -f "$mime_package" ] || fail "no shared-mime-info package at $mime_package"
xdg="$session_dir/xdg"
mkdir -p "$xdg/mime/packages" "$xdg/applications"
cp "$mime_package" "$xdg/mime/packages/"
cp "$entry" "$xdg/applications/"
complaints=$(XDG_DATA_DIRS="$xdg" update-mime-database "$xdg/mime" 2>&1)
[ -z "$complaints" ] || fail "update-mime-database refuses $mime_package: $complaints"
grep -qx "[0-9]*:$mime_type:\*\.qvxlesson" "$xdg/mime/globs2" ||
    fail "the MIME database has no glob *.qvxlesson for $mime_type"
grep -qx "$mime_type:$app_id" "$xdg/mime/icons" || fail "the MIME type's icon is not $app_id"
grep -qx "$mime_type application/json" "$xdg/mime/subclasses" ||
    fail "$mime_type is not JSON text to the MIME database"
update-desktop-database "$xdg/applications" || fail "update-desktop-database refuses $entry"
grep -qx "$mime_type=$app_id.desktop;" "$xdg/applications/mimeinfo.cache" ||
    fail "the desktop's database does not open $mime_type with $app_id.desktop"
# Installed by the package, the database of the system names the type (its trigger built it).
if [ -f "$prefix/share/mime/globs2" ]; then
    grep -q ":$mime_type:" "$prefix/share/mime/globs2" ||
        fail "the system's MIME database does not know $mime_type"
fi
# A web browser of the session's own, the desktop's default for HTML: it notes the address.
browser_record="$session_dir/browser.record"
mkdir -p "$session_dir/bin" "$XDG_DATA_HOME/applications" "$XDG_CONFIG_HOME"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >"%s"\n' "$browser_record" >"$session_dir/bin/browser"
chmod +x "$session_dir/bin/browser"
printf '[Desktop Entry]\nType=Application\nName=Browser\nExec=%s %%u\nMimeType=text/html;\n' \
    "$session_dir/bin/browser" >"$XDG_DATA_HOME/applications/recording-browser.desktop"
printf '[Default Applications]\ntext/html=recording-browser.desktop\n' \
    >"$XDG_CONFIG_HOME/mimeapps.list"

step "the program starts from the entry's Exec line in the home folder"
exec_line=$(sed -n 's/^Exec=//p' "$entry" | head -n 1)
read -r -a words <<<"$exec_line"
command=()
for word in "${words[@]}"; do [[ $word == %* ]] || command+=("$word"); done
[ ${#command[@]} -gt 0 ] || fail "the desktop entry has no Exec line"
(cd "$HOME" && PATH="$prefix/bin:$PATH" exec "${command[@]}") >"$session_dir/program.log" 2>&1 &
program_pid=$!
session_pids+=("$program_pid")
about=$(wait_for_window "About Quadrivex 1.1 ....")
wm_class=$(sed -n 's/^StartupWMClass=//p' "$entry")
xprop -id "$about" WM_CLASS | grep -q "\"$wm_class\"" ||
    fail "the window's class is not the entry's StartupWMClass $wm_class"
shot start-from-desktop-entry

step "the About box's Homepage button finds brightf.htm and starts the browser"
# The Homepage button: 145 x 13 dialog units at 132, 61, two pixels a unit.
xdotool mousemove --window "$about" 409 135 click 1
wait_until "the browser to be started" test -s "$browser_record"
[ "$(cat "$browser_record")" = "https://quadrivex.example.org/" ] ||
    fail "the browser was given $(cat "$browser_record")"
wait_gone "$about" "About Quadrivex 1.1 ...."

step "Exit ends the installed program with code 0"
main=$(wait_for_window "Quadrivex 1.1")
shot main-window
menu_keys "$main" alt+f x
wait_exit_0 "$program_pid" "the installed program, after Exit,"

step "a lesson file given on the Exec line's %f, as a double click gives it, opens at start-up"
lesson="$HOME/Week 1.qvxlesson" # file managers pass names with blanks as one argument
cat >"$lesson" <<'LESSON'
{
  "format": "Quadrivex lesson",
  "version": 1,
  "current_function": "f1",
  "functions": [
    {"name": "f1", "text": "x**2 -1", "derivation": "none", "entry_points": [],
     "graph": {"scale": 16, "quality": 5, "background": "white", "readout_decimals": 0,
               "windows": [{"place": {"x": 40, "y": 80, "width": 500, "height": 360},
                            "axis_numbers_and_grid": true, "other_function": false}]}},
    {"name": "f2", "text": "", "derivation": "none", "entry_points": [],
     "graph": {"scale": 16, "quality": 5, "background": "gray", "readout_decimals": 0,
               "windows": []}}
  ],
  "entry_points_shown": false,
  "area_window": {"background": "gray", "readout_decimals": 0},
  "mouse_window": {"readout_decimals": 0},
  "methods": {"xo": 0, "xn": 0, "tolerance": 0, "approximation_kind": "best fit",
              "last_runs": {}},
  "windows": [],
  "notes": "Opened from the file manager."
}
LESSON
command=()
for word in "${words[@]}"; do
    if [ "$word" = %f ]; then
        command+=("$lesson")
    elif [[ $word != %* ]]; then
        command+=("$word")
    fi
done
[[ " ${words[*]} " == *" %f "* ]] || fail "the Exec line takes no file (%f)"
(cd "$HOME" && PATH="$prefix/bin:$PATH" exec "${command[@]}") >>"$session_dir/program.log" 2>&1 &
program_pid=$!
session_pids+=("$program_pid")
about=$(wait_for_window "About Quadrivex 1.1 ....")
keys_to "$about" Return
wait_gone "$about" "About Quadrivex 1.1 ...."
wait_for_window "Graph f1(x)" >/dev/null
notes=$(wait_for_window "Lesson notes")
shot lesson-from-the-file-manager
main=$(wait_for_window "Quadrivex 1.1")
menu_keys "$main" alt+f x
wait_exit_0 "$program_pid" "the installed program with a lesson, after Exit,"
echo "installed copy: every check passed; screenshots in $shot_dir"
