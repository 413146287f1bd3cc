#!/usr/bin/env bash
# Whole processes: the time from start to the first painted map and the memory of all of
# Korvane (largest resident set), for a window without a map and for the scanned maps of
# ui_scanned_map_bench (a 10 000 x 8 000 JPEG with a world file, a tiled 30 000 x 30 000 GeoTIFF
# with and without overviews). Each run is "korvane --screenshot": start, open the map (it is
# georeferenced, so it opens calibrated), paint the window once into a PNG file and close; the
# time is the best of RUNS runs, the memory the largest. The window is 1280 x 960 pixels.
# Usage: bench/scanned_maps.sh [BUILD_DIR] [RUNS]
set -eu
build=${1:-build}
runs=${2:-5}
maps=${KORVANE_BENCH_MAPS:-/tmp/korvane_bench_maps}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The maps are made by the benchmark that paints them.
"$build/bench/ui_scanned_map_bench" --benchmark_filter='BM_OpenAndFirstPaint/map:0' >/dev/null 2>&1
printf '[SYSTEM]\nWINDOW=0 0 1280 960 0\n' >"$work/Korvane.INI"

measure() { # measure LABEL [FILE]: best seconds and largest resident kilobytes of $runs runs
    local label=$1 best=999 largest=0 line seconds kilobytes
    shift
    for _ in $(seq "$runs"); do
        line=$(QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%e %M' \
            "$build/src/ui/korvane" --ini "$work/Korvane.INI" --screenshot "$work/shot.png" "$@" 2>&1 >/dev/null |
            tail -1)
        seconds=${line% *}
        kilobytes=${line#* }
        best=$(echo "$seconds $best" | awk '{ print ($1 < $2) ? $1 : $2 }')
        [ "$kilobytes" -gt "$largest" ] && largest=$kilobytes
    done
    printf '%-42s %6.2f s %7.1f MB\n' "$label" "$best" "$(echo "$largest" | awk '{ print $1 / 1024 }')"
}

echo "start to closed window after the first paint, resident memory"
measure "no map"
measure "JPEG 10000x8000 with world file" "$maps/karte.jpg"
measure "GeoTIFF 30000x30000 with overviews" "$maps/gross.tif"
measure "GeoTIFF 30000x30000 without overviews" "$maps/gross_ohne.tif"
measure "GeoTIFF 30000x30000 DEFLATE, no overviews" "$maps/gross_deflate.tif"
