#!/usr/bin/env bash
# Checks an installed copy of Quadrivex as the desktop sees it: the menu entry and the metainfo
# pass their validators, the icon is in the hicolor theme at each size, and the program starts
# from the entry's Exec line the way a desktop launcher starts it (in the user's home folder,
# no shell), finds its companion file (the About box's Homepage button reaches the browser)
# and ends with code 0 on Exit.
# Usage: installed_copy.sh PREFIX SCREENSHOT_DIR   (PREFIX: /usr, or a staged .../usr)
set -euo pipefail
prefix=$(realpath "$1")
source "$(dirname "$0")/x_session.sh"
app_id=org.example.quadrivex
entry="$prefix/share/applications/$app_id.desktop"
metainfo="$prefix/share/metainfo/$app_id.metainfo.xml"
need_tools desktop-file-validate appstreamcli identify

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
echo "installed copy: every check passed; screenshots in $shot_dir"
