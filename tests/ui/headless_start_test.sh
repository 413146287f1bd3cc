#!/usr/bin/env bash
# Starts korvane as a server or a cron job would: no display and no Qt platform named. What shows
# no window (the usage, the version, a screenshot, a PDF file) works all the same.
# Usage: headless_start_test.sh KORVANE TRACK_FILE
set -u
app=$1
track=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# Devices that no machine has: start-up finds no port, whatever this machine has.
printf '[PORTS]\nCOM1=/dev/korvane-test-none1\nCOM2=/dev/korvane-test-none2\n' >"$work/Korvane.INI"

headless() {
    env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u KORVANE_INI -u XDG_CONFIG_HOME HOME="$work" \
        "$app" "$@" 2>"$work/stderr"
}

fail() {
    echo "FAIL $1"
    cat "$work/stderr"
    failures=$((failures + 1))
}

output=$(headless --help)
status=$?
[ "$status" = 0 ] && [ "${output%%$'\n'*}" = "Aufruf: korvane [--ini DATEI] [--screenshot BILD.png] [DATEI...]" ] ||
    fail "--help: status $status, output: $output"

output=$(headless --version)
status=$?
[ "$status" = 0 ] && [ "$output" = "Korvane 1.02" ] || fail "--version: status $status, output: $output"

headless --ini "$work/Korvane.INI" --print-pdf "$work/tour.pdf" "$track"
status=$?
[ "$status" = 0 ] && [ "$(head -c 5 "$work/tour.pdf" 2>/dev/null)" = "%PDF-" ] || fail "--print-pdf: status $status"

headless --ini "$work/Korvane.INI" --screenshot "$work/shot.png" "$track"
status=$?
[ "$status" = 0 ] && [ "$(head -c 4 "$work/shot.png" 2>/dev/null | tail -c 3)" = "PNG" ] ||
    fail "--screenshot: status $status"

exit $((failures > 0))
