#!/usr/bin/env bash
# Renders the screenshot that software centres show of Korvane (data/linux/screenshots/demo-map.png,
# named in the metainfo): the demo map with its degree grid and rulers in a window of 1280 by 720
# pixels. Run after a build; commit the picture when the main window has changed visibly.
set -euo pipefail
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/common.sh"
KORVANE_ROOT=$(korvane_root)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The window fills the offscreen screen; the screen is larger by the window's frame.
cat >"$work/screen.json" <<'JSON'
{"screens": [{"name": "shot", "x": 0, "y": 0, "width": 1284, "height": 724, "logicalDpiX": 96, "logicalDpiY": 96, "dpr": 1}]}
JSON
printf '[SYSTEM]\r\nGRID=1\r\nCOORDS=1\r\n' >"$work/Korvane.INI"
QT_QPA_PLATFORM="offscreen:configfile=$work/screen.json" "$KORVANE_ROOT/build/src/ui/korvane" --ini "$work/Korvane.INI" \
    --screenshot "$KORVANE_ROOT/data/linux/screenshots/demo-map.png" "$KORVANE_ROOT/examples/demo.grm"
