#!/usr/bin/env bash
# GPX reading and writing of a full track (32 767 points) by korvane-cli and by GPSBabel, whole
# processes side by side on the same file. Each figure is the best of RUNS runs, in
# milliseconds. Usage: bench/gpx_vs_gpsbabel.sh [KORVANE_CLI] [RUNS]
#   read         korvane-cli info TRACK.gpx      gpsbabel reading it, everything dropped, nothing written
#   read+write   korvane-cli convert TRACK.gpx   gpsbabel -i gpx ... -o gpx
#   write        read+write less read
set -eu
cli=${1:-build/src/cli/korvane-cli}
runs=${2:-7}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The track: 32 767 points with altitude and time, a new segment every 500 points, as a PCX5
# file, turned into GPX by korvane-cli.
awk 'BEGIN {
    printf "\r\nH  SOFTWARE NAME & VERSION\r\nI  PCX5 2.05\r\n\r\nH  COORDINATE SYSTEM\r\nU  LAT LON DEG\r\n"
    for (i = 0; i < 32767; ++i) {
        if (i % 500 == 0) printf "\r\nH  LATITUDE    LONGITUDE    DATE      TIME     ALT   ;track\r\n"
        lat = 47.6543 + i * 0.000045; lon = 9.1701 - i * 0.000031
        s = 50400 + i * 10; d = 25 + int(s / 86400); s = s % 86400
        printf "T  N%010.7f E%011.7f %02d-DEC-96 %02d:%02d:%02d %5d\r\n", lat, lon, d, s / 3600, s % 3600 / 60, s % 60, 400 + i % 300
    }
}' >"$work/track.trk"
"$cli" convert "$work/track.trk" "$work/track.gpx" >/dev/null

best_ms() { # best_ms COMMAND...: the fastest of $runs runs
    local best=999999 start end ms
    for _ in $(seq "$runs"); do
        start=$(date +%s%N)
        "$@" >/dev/null 2>&1
        end=$(date +%s%N)
        ms=$(((end - start) / 1000000))
        [ "$ms" -lt "$best" ] && best=$ms
    done
    echo "$best"
}

k_read=$(best_ms "$cli" info "$work/track.gpx")
g_read=$(best_ms gpsbabel -t -i gpx -f "$work/track.gpx" -x nuketypes,tracks -o gpx -F "$work/empty.gpx")
k_both=$(best_ms "$cli" convert "$work/track.gpx" "$work/korvane.gpx")
g_both=$(best_ms gpsbabel -t -i gpx -f "$work/track.gpx" -o gpx -F "$work/gpsbabel.gpx")

echo "GPX of $(grep -c '<trkpt' "$work/track.gpx") track points, $(($(stat -c %s "$work/track.gpx") / 1024)) KiB; best of $runs runs, ms"
printf '%-12s %12s %12s\n' "" korvane-cli gpsbabel
printf '%-12s %12d %12d\n' read "$k_read" "$g_read"
printf '%-12s %12d %12d\n' read+write "$k_both" "$g_both"
printf '%-12s %12d %12d\n' write "$((k_both - k_read))" "$((g_both - g_read))"
