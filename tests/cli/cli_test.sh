#!/usr/bin/env bash
# Runs korvane-cli on the PCX5 and GPX fixtures and compares its output and exit status with what
# is expected. Usage: cli_test.sh KORVANE_CLI PCX5_FIXTURE_DIR GPX_FIXTURE_DIR
set -u
cli=$1
data=$2
gpx=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

expect() { # expect NAME EXPECTED_STATUS EXPECTED_OUTPUT -- COMMAND...
    local name=$1 status=$2 expected=$3
    shift 4
    local output actual
    output=$("$@" 2>&1)
    actual=$?
    if [ "$actual" != "$status" ] || [ "$output" != "$expected" ]; then
        echo "FAIL $name: status $actual (expected $status)"
        diff <(echo "$expected") <(echo "$output")
        failures=$((failures + 1))
    fi
}

expect "info of a track file" 0 "Datei: $data/two_segments_deg.trk
Art: Trackdatei
Trackpunkte: 5
Segmente: 2
Waypoints: 0
Routen: 0
Ausdehnung: Breite -33.869000 bis 47.654550, Länge -70.648300 bis 9.170400" \
    -- "$cli" info "$data/two_segments_deg.trk"

expect "info of two files, one with messages and one missing" 1 "Datei: $data/two_routes_dms.rte
Art: Routendatei
Trackpunkte: 0
Segmente: 0
Waypoints: 4
Routen: 2
Ausdehnung: Breite -0.000278 bis 47.654861, Länge -179.999722 bis 9.170625
Datei: $data/other_writer_unpadded_dm.wpt
264: Beim Bearbeiten gehen Symbolinformationen verloren! Speichern Sie die Datei unter einem anderen Namen.
Art: Waypointdatei
Trackpunkte: 0
Segmente: 0
Waypoints: 3
Routen: 0
Ausdehnung: Breite -1.000000 bis 47.175967, Länge -179.991667 bis 9.858333
Datei: $work/missing.trk
213: Datei kann nicht geöffnet werden!
Ergebnis: nicht gelesen" \
    -- "$cli" info "$data/two_routes_dms.rte" "$data/other_writer_unpadded_dm.wpt" "$work/missing.trk"

for i in $(seq 300); do printf 'M  Müll %d\r\n' "$i"; done >"$work/garbage.trk"
expect "a message raised by many lines is printed once with their count" 0 "Datei: $work/garbage.trk
200: Falsches Kartendatum! Umwandlung nicht möglich! … und 299 weitere Zeilen
Art: Trackdatei
Trackpunkte: 0
Segmente: 0
Waypoints: 0
Routen: 0
Ausdehnung: keine Punkte" \
    -- "$cli" info "$work/garbage.trk"

expect "convert to the same kind in the same form gives the same bytes" 0 "" \
    -- "$cli" convert "$data/combined_dms.grm" "$work/copy.grm" --coords dms
cmp -s "$data/combined_dms.grm" "$work/copy.grm" || { echo "FAIL convert: bytes differ"; failures=$((failures + 1)); }

expect "convert keeps an existing file as its backup" 0 "" \
    -- "$cli" convert "$data/two_segments_deg.trk" "$work/copy.grm"
cmp -s "$data/combined_dms.grm" "$work/copy.gr" || { echo "FAIL convert: no backup"; failures=$((failures + 1)); }

mkdir "$work/folder.trk"
expect "convert onto a directory changes nothing" 1 "213: Datei kann nicht geöffnet werden!
Fehler: Fehler beim Schreiben der Datei $work/folder.trk: Ist ein Verzeichnis" \
    -- "$cli" convert "$data/two_segments_deg.trk" "$work/folder.trk"
[ -d "$work/folder.trk" ] && [ ! -e "$work/folder.tr" ] ||
    { echo "FAIL convert: the directory was moved aside"; failures=$((failures + 1)); }

# Messages that are errors go to standard error; standard output keeps what a script reads.
"$cli" info "$data/two_segments_deg.trk" "$work/missing.trk" >"$work/out" 2>"$work/err"
[ "$(cat "$work/err")" = "213: Datei kann nicht geöffnet werden!" ] && ! grep -q "^213" "$work/out" &&
    grep -qx "Ergebnis: nicht gelesen" "$work/out" ||
    { echo "FAIL info: messages not on standard error"; cat "$work/out" "$work/err"; failures=$((failures + 1)); }

# The input file is never the output, under any name; nothing is written.
cp "$data/two_segments_deg.trk" "$work/self.trk"
ln -s self.trk "$work/alias.trk"
expect "convert onto its own input is refused" 1 \
    "Fehler: Die Datei $work/alias.trk ist die Eingabedatei und wird nicht überschrieben." \
    -- "$cli" convert "$work/self.trk" "$work/alias.trk" --coords dm
cmp -s "$data/two_segments_deg.trk" "$work/self.trk" && [ ! -e "$work/self.tr" ] ||
    { echo "FAIL convert: the input was overwritten"; failures=$((failures + 1)); }

# A backup that cannot be made stops the save before anything changes.
printf 'alt' >"$work/t.GPX"
mkdir "$work/t.GP"
expect "convert where no backup can be made" 1 \
    "Fehler: Die Sicherungskopie $work/t.GP kann nicht angelegt werden: Ist ein Verzeichnis Es wurde nichts gespeichert; die Datei ist unverändert." \
    -- "$cli" convert "$data/two_segments_deg.trk" "$work/t.GPX"
[ "$(cat "$work/t.GPX")" = alt ] || { echo "FAIL convert: written without a backup"; failures=$((failures + 1)); }

# A full disk: the old file keeps its name and content, and nothing else is left there.
disk="$work/disk"
mkdir "$disk"
if mount -t tmpfs -o size=64k tmpfs "$disk" 2>/dev/null; then
    printf 'alt' >"$disk/OLD.GRM"
    head -c 1M /dev/zero >"$disk/filler" 2>/dev/null
    expect "convert onto a full disk" 1 \
        "Fehler: Fehler beim Schreiben der Datei $disk/OLD.GRM: Auf dem Gerät ist kein Speicherplatz mehr verfügbar" \
        -- "$cli" convert "$data/combined_dms.grm" "$disk/OLD.GRM"
    [ "$(cat "$disk/OLD.GRM")" = alt ] && [ "$(LC_ALL=C ls -A "$disk" | tr '\n' ' ')" = "OLD.GRM filler " ] ||
        { echo "FAIL convert: the full disk lost the old file"; ls -la "$disk"; failures=$((failures + 1)); }
    umount "$disk"
else
    echo "SKIP convert onto a full disk: no tmpfs can be mounted here"
fi

expect "a track converted to a waypoint file becomes numbered waypoints" 0 "" \
    -- "$cli" convert "$data/two_segments_deg.trk" "$work/numbered.wpt"
[ "$(grep -c '^W  00[1-5]    ' "$work/numbered.wpt")" = 5 ] ||
    { echo "FAIL convert: the five track points are not waypoints 001-005"; failures=$((failures + 1)); }

expect "waypoints converted to a track file warn that their names are lost" 0 \
    "233: Waypoint Bezeichnungen gehen beim Speichern verloren!" \
    -- "$cli" convert "$data/waypoints_dm.wpt" "$work/from_waypoints.trk"
[ "$(grep -c '^T  ' "$work/from_waypoints.trk")" = "$(grep -c '^W  ' "$data/waypoints_dm.wpt")" ] ||
    { echo "FAIL convert: not every waypoint became a track point"; failures=$((failures + 1)); }

expect "info of a GPX file tells what it holds" 0 "Datei: $gpx/everything_1_1.gpx
Art: GPX-Datei mit Tracks und Waypoints
Trackpunkte: 5
Segmente: 3
Waypoints: 5
Routen: 2
Ausdehnung: Breite -33.868800 bis 89.999990, Länge -179.999990 bis 9.400000" \
    -- "$cli" info "$gpx/everything_1_1.gpx"

expect "PCX5 to GPX" 0 "" -- "$cli" convert "$data/combined_dms.grm" "$work/combined.GPX"
expect "and back gives the same bytes" 0 "" -- "$cli" convert "$work/combined.GPX" "$work/back.grm" --coords dms
cmp -s "$data/combined_dms.grm" "$work/back.grm" || { echo "FAIL convert: PCX5 through GPX differs"; failures=$((failures + 1)); }

expect "a GPX route stays a route" 0 "" -- "$cli" convert "$gpx/route_1_0.gpx" "$work/route.gpx"
[ "$(grep -c '<rtept ' "$work/route.gpx")" = 2 ] || { echo "FAIL convert: no route in the GPX"; failures=$((failures + 1)); }

printf '<?xml version="1.0"?>\n<gpx xmlns="http://www.topografix.com/GPX/1/1">\n<wpt lat="47" lon="9"><name>A</name></wpt>\n<wpt lat="47.5" lo' >"$work/cut.gpx"
expect "a GPX file cut off is read up to where it ends, and says so" 1 "Datei: $work/cut.gpx
Warnung: Die GPX-Datei cut.gpx ist ab Zeile 4 nicht lesbar: die Datei endet vorzeitig, sie ist wohl abgeschnitten. Der eine Punkt davor wurde geladen.
Ergebnis: nur bis zum Fehler gelesen
Art: GPX-Datei mit Waypoints
Trackpunkte: 0
Segmente: 0
Waypoints: 1
Routen: 0
Ausdehnung: Breite 47.000000 bis 47.000000, Länge 9.000000 bis 9.000000" \
    -- "$cli" info "$work/cut.gpx"
expect "convert writes what came before the error and fails" 1 \
    "Warnung: Die GPX-Datei cut.gpx ist ab Zeile 4 nicht lesbar: die Datei endet vorzeitig, sie ist wohl abgeschnitten. Der eine Punkt davor wurde geladen." \
    -- "$cli" convert "$work/cut.gpx" "$work/cut.wpt"
[ "$(grep -c '^W  A ' "$work/cut.wpt")" = 1 ] || { echo "FAIL convert: the point before the error is not written"; failures=$((failures + 1)); }

expect "stats of a track in two segments, and of a file without a track" 0 "Datei: $data/two_segments_deg.trk
Track: two_segments_deg.trk
Punkte: 5
Segmente: 2
Länge: 0,07 km
Dauer: 35321:57:23
In Bewegung: 0:00:50
Durchschnitt: 0,0 km/h
Durchschnitt in Bewegung: 5,1 km/h
Höchstgeschwindigkeit: 7,2 km/h
Anstieg: 0 m
Abstieg: 0 m
Tiefster Punkt: -12 m
Höchster Punkt: 415 m
Datei: $data/waypoints_dm.wpt
Track: waypoints_dm.wpt
Punkte: 0
Segmente: 0
Länge: 0,00 km
Dauer: –
In Bewegung: –
Durchschnitt: –
Durchschnitt in Bewegung: –
Höchstgeschwindigkeit: –
Anstieg: –
Abstieg: –
Tiefster Punkt: –
Höchster Punkt: –" \
    -- "$cli" stats "$data/two_segments_deg.trk" "$data/waypoints_dm.wpt"

expect "stats as JSON, one object per segment; null where a figure has no data" 0 '[
  {"name": "two_segments_deg.trk, Segment 1", "points": 3, "segments": 1, "length_m": 35.958, "duration_s": 20, "moving_time_s": 20, "avg_speed_kmh": 6.472, "moving_speed_kmh": 6.472, "max_speed_kmh": 7.246, "ascent_m": 0, "descent_m": 0, "min_elevation_m": 412, "max_elevation_m": 415},
  {"name": "two_segments_deg.trk, Segment 2", "points": 2, "segments": 1, "length_m": 35.534, "duration_s": 30, "moving_time_s": 30, "avg_speed_kmh": 4.264, "moving_speed_kmh": 4.264, "max_speed_kmh": 4.264, "ascent_m": 0, "descent_m": 0, "min_elevation_m": -12, "max_elevation_m": -12}
]' \
    -- "$cli" stats --json "$data/two_segments_deg.trk" --segments

expect "stats as JSON keep the messages out of the list" 1 '[
  {"name": "waypoints_dm.wpt", "points": 0, "segments": 0, "length_m": 0, "duration_s": null, "moving_time_s": null, "avg_speed_kmh": null, "moving_speed_kmh": null, "max_speed_kmh": null, "ascent_m": null, "descent_m": null, "min_elevation_m": null, "max_elevation_m": null}
]' \
    -- bash -c '"$1" stats --json "$2" "$3" 2>/dev/null' _ "$cli" "$data/waypoints_dm.wpt" "$work/missing.trk"

# A white map of 4 x 2 pixels, a Windows bitmap of 24 bits per pixel.
printf 'BM\x4e\0\0\0\0\0\0\0\x36\0\0\0\x28\0\0\0\x04\0\0\0\x02\0\0\0\x01\0\x18\0' >"$work/karte.bmp"
head -c 24 /dev/zero >>"$work/karte.bmp"
head -c 24 /dev/zero | tr '\0' '\377' >>"$work/karte.bmp"
expect "info of a map without calibration" 0 "Datei: $work/karte.bmp
Art: Karte
Größe: 4 x 2 Pixel
Kalibrierung: keine" \
    -- "$cli" info "$work/karte.bmp"
expect "calibrate by two points writes the calibration file" 0 "Datei: $work/karte.bmp
Punkt 1 Abweichung: 0.00 m
Punkt 2 Abweichung: 0.00 m
Länge: 9.0000000000 + 1.000000000000e-03 * x + 0.000000000000e+00 * y
Breite: 48.0000000000 + 0.000000000000e+00 * x + -9.999999999977e-04 * y
Kalibrierdatei: $work/karte.INF" \
    -- "$cli" calibrate "$work/karte.bmp" --point 0,0,9,48 --point 3,1,9.003,47.999
# The corners lie half a pixel beyond the centres of the corner pixels.
expect "info of the calibrated map" 0 "Datei: $work/karte.bmp
Art: Karte
Größe: 4 x 2 Pixel
Kalibrierung: Kalibrierdatei
Ecke oben links (Länge Breite): 8.99950000 48.00050000
Ecke oben rechts (Länge Breite): 9.00350000 48.00050000
Ecke unten rechts (Länge Breite): 9.00350000 47.99850000
Ecke unten links (Länge Breite): 8.99950000 47.99850000
Mitte (Länge Breite): 9.00150000 47.99950000
Größte Abweichung: –" \
    -- "$cli" info "$work/karte.bmp"
expect "calibrate by points that leave no scale" 1 "Datei: $work/karte.bmp
Ergebnis: die Punkte geben keine Kalibrierung (gleiche x- oder y-Werte)" \
    -- "$cli" calibrate "$work/karte.bmp" --point 0,0,9,48 --point 0,1,9.003,47.999
echo "kein Bild" >"$work/text.png"
expect "info of a map that is none" 1 "Datei: $work/text.png
Ergebnis: keine lesbare Karte (BMP, PNG, JPEG oder TIFF)" \
    -- "$cli" info "$work/text.png"

usage="Aufruf: korvane-cli info DATEI... | convert EIN AUS [--coords deg|dm|dms]
       | stats DATEI... [--json] [--segments]
       | calibrate KARTE --point X,Y,LÄNGE,BREITE --point ...
       | download track|waypoints|routes --port GERÄT AUS [--trace DATEI]
       | upload track|waypoints|routes --port GERÄT EIN [--trace DATEI]
       | --help | --version"

expect "convert of an unknown output kind" 2 "korvane-cli: unbekannte Dateiendung bei $work/x.txt (erwartet .TRK, .WPT, .GRM, .RTE oder .GPX)
$usage" \
    -- "$cli" convert "$data/two_segments_deg.trk" "$work/x.txt"

expect "a wrong coordinate form" 2 "korvane-cli: --coords erwartet deg, dm oder dms
$usage" \
    -- "$cli" convert "$data/two_segments_deg.trk" "$work/y.trk" --coords utm

expect "stats without a file" 2 "korvane-cli: stats erwartet mindestens eine Datei
$usage" -- "$cli" stats --json

expect "stats with an unknown option" 2 "korvane-cli: unbekannte Option --gpx
$usage" -- "$cli" stats --gpx "$data/two_segments_deg.trk"
expect "calibrate with one point" 2 "korvane-cli: calibrate erwartet mindestens zwei --point
$usage" \
    -- "$cli" calibrate "$work/karte.bmp" --point 0,0,9,48
expect "calibrate with a point of three numbers" 2 "korvane-cli: --point erwartet X,Y,LÄNGE,BREITE (Pixel und Grad, mit \".\")
$usage" \
    -- "$cli" calibrate "$work/karte.bmp" --point 0,0,9

cp "$data/two_segments_deg.trk" "$work/upload.trk"
expect "a trace that would overwrite the file to upload" 1 "Fehler: Die Aufzeichnung $work/upload.trk darf nicht die übertragene Datei sein." \
    -- "$cli" upload track --port /dev/null "$work/upload.trk" --trace "$work/upload.trk"
cmp -s "$data/two_segments_deg.trk" "$work/upload.trk" || { echo "FAIL trace: the file to upload was changed"; failures=$((failures + 1)); }

expect "no command" 2 "$usage" -- "$cli"

# The usual options answer on the standard output and succeed.
help=$("$cli" --help 2>/dev/null)
status=$?
[ "$status" = 0 ] && [ "$help" = "$usage" ] || { echo "FAIL --help: status $status, output: $help"; failures=$((failures + 1)); }
version=$("$cli" --version 2>/dev/null)
status=$?
[ "$status" = 0 ] && [ "$version" = "Korvane 1.02" ] ||
    { echo "FAIL --version: status $status, output: $version"; failures=$((failures + 1)); }

exit $((failures > 0))
