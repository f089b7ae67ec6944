#!/usr/bin/env bash
# The committed icon renders (resources/desktop/icons) are those that make-icons draws from the
# program's icon picture now: a changed picture whose renders were not made again fails here.
set -euo pipefail
command -v convert >/dev/null && command -v compare >/dev/null ||
    { echo "FAIL: ImageMagick is missing; scripts/install-deps test installs it" >&2; exit 1; }
desktop=$(cd "$(dirname "$0")/../../resources/desktop" && pwd)
fresh=$(mktemp -d)
trap 'rm -rf "$fresh"' EXIT
"$desktop/make-icons" "$fresh"
status=0
for icon in "$desktop"/icons/*.png; do
    name=${icon##*/}
    differ=$(compare -metric AE -fuzz 2% "$icon" "$fresh/$name" null: 2>&1) || true
    if [ "$differ" != 0 ]; then
        echo "FAIL: icons/$name differs from the picture's render in $differ pixels;" \
            "run resources/desktop/make-icons" >&2
        status=1
    fi
done
[ -e "$fresh/16.png" ] && [ "$(ls "$fresh" | wc -l)" -eq "$(ls "$desktop/icons" | wc -l)" ] ||
    { echo "FAIL: make-icons draws other sizes than icons/ holds" >&2; status=1; }
exit $status
