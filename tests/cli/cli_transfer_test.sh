#!/usr/bin/env bash
# korvane-cli download and upload against the simulated receiver on a pseudo-terminal: the
# files and records that go over, the messages, the exit statuses, the wire trace.
# Usage: cli_transfer_test.sh KORVANE_CLI RECEIVER_SIMULATOR GOLDEN_DIR
set -u
cli=$1
sim=$2
golden=$3
work=$(mktemp -d)
simpid=
stop_receiver() {
    if [ -n "$simpid" ]; then
        exec 3>&-
        wait "$simpid"
        simpid=
    fi
}
trap 'stop_receiver; rm -rf "$work"' EXIT
failures=0

# start_receiver [SIMULATOR OPTIONS...]: sets $device to its pseudo-terminal.
start_receiver() {
    stop_receiver
    rm -f "$work/control" "$work/device"
    mkfifo "$work/control"
    "$sim" "$@" <"$work/control" >"$work/device" &
    simpid=$!
    exec 3>"$work/control"
    for _ in $(seq 100); do
        [ -s "$work/device" ] && break
        sleep 0.05
    done
    device=$(head -n 1 "$work/device")
}

expect() { # expect NAME EXPECTED_STATUS EXPECTED_OUTPUT -- COMMAND...: standard output only
    local name=$1 status=$2 expected=$3
    shift 4
    local output actual
    output=$("$@" 2>"$work/stderr")
    actual=$?
    if [ "$actual" != "$status" ] || [ "$output" != "$expected" ]; then
        echo "FAIL $name: status $actual (expected $status)"
        diff <(echo "$expected") <(echo "$output")
        cat "$work/stderr"
        failures=$((failures + 1))
    fi
}

expect_error() { # expect_error NAME EXPECTED_STATUS EXPECTED_LINE -- COMMAND...: the line on standard error only
    local name=$1 status=$2 line=$3
    shift 4
    local output actual
    output=$("$@" 2>"$work/stderr")
    actual=$?
    if [ "$actual" != "$status" ] || [ -n "$output" ] || ! grep -qxF -- "$line" "$work/stderr"; then
        echo "FAIL $name: status $actual (expected $status), standard output: $output"
        echo "expected on standard error: $line"
        cat "$work/stderr"
        failures=$((failures + 1))
    fi
}

same_file() { # same_file NAME EXPECTED ACTUAL
    if ! cmp -s "$2" "$3"; then
        echo "FAIL $1: $3 differs from $2"
        diff "$2" "$3" | head -20
        failures=$((failures + 1))
    fi
}

start_receiver
for kind in track waypoints routes; do
    case $kind in
    track) file=TOUR.TRK gold=download.trk ;;
    waypoints) file=PUNKTE.WPT gold=download.wpt ;;
    routes) file=WEGE.RTE gold=download.rte ;;
    esac
    expect "download $kind" 0 "258: $file wurde empfangen." -- "$cli" download $kind --port "$device" "$work/$file"
    same_file "download $kind" "$golden/$gold" "$work/$file"
done
grep -qx "5 Punkte" "$work/stderr" || { echo "FAIL: no record count on standard error"; failures=$((failures + 1)); }

for kind in track waypoints routes; do
    case $kind in
    track) file=TOUR.TRK ;;
    waypoints) file=PUNKTE.WPT ;;
    routes) file=WEGE.RTE ;;
    esac
    start_receiver --upload-log "$work/uploaded_$kind.log"
    expect "upload $kind" 0 "257: $file wurde übertragen." -- "$cli" upload $kind --port "$device" "$work/$file"
    stop_receiver
    same_file "upload $kind" "$golden/upload_$kind.log" "$work/uploaded_$kind.log"
done

start_receiver
expect_error "upload of a file of another kind" 1 "260: TOUR.TRK kann nicht übertragen werden!" \
    -- "$cli" upload waypoints --port "$device" "$work/TOUR.TRK"

# The trace: every byte both ways, with time and direction.
expect "download with a trace" 0 "258: TOUR2.TRK wurde empfangen." \
    -- "$cli" download track --port "$device" "$work/TOUR2.TRK" --trace "$work/trace.txt"
head -n 2 "$work/trace.txt" | tr '\n' '|' | grep -Eq \
    '^[0-9]+\.[0-9]{3} -> 10 FE 01 20 E1 10 03\|[0-9]+\.[0-9]{3} <- ' ||
    { echo "FAIL trace:"; head -n 3 "$work/trace.txt"; failures=$((failures + 1)); }

# A device held by another program: the reason, then the link check fails.
exec 4<>"$device"
flock -n 4
expect_error "download from a busy device" 1 "251: Kommunikationsfehler! Überprüfen Sie Anschluß und Protokoll!" \
    -- "$cli" download track --port "$device" "$work/BUSY.TRK"
grep -qx "$device: belegt (ein anderes Programm verwendet das Gerät)" "$work/stderr" ||
    { echo "FAIL busy: no reason"; cat "$work/stderr"; failures=$((failures + 1)); }
exec 4>&-

start_receiver --silent
expect_error "download from a silent receiver" 1 "251: Kommunikationsfehler! Überprüfen Sie Anschluß und Protokoll!" \
    -- "$cli" download track --port "$device" "$work/STILL.TRK"
stop_receiver

expect_error "download from a missing device" 1 "251: Kommunikationsfehler! Überprüfen Sie Anschluß und Protokoll!" \
    -- "$cli" download track --port "$work/nothing" "$work/NONE.TRK"
grep -qx "$work/nothing: nicht vorhanden" "$work/stderr" ||
    { echo "FAIL missing: no reason"; cat "$work/stderr"; failures=$((failures + 1)); }
expect_error "download from a network source" 1 "259: Schnittstelle konnte nicht geöffnet werden!" \
    -- "$cli" download track --port "gpsd://localhost:2947" "$work/NET.TRK"

# A download onto a file that exists keeps it as the backup, as a save does; one that fails
# half way leaves the file as it was and keeps what came beside it, and says where.
printf 'meine Tour\r\n' >"$work/MINE.TRK"
start_receiver
expect "download onto a file" 0 "258: MINE.TRK wurde empfangen." -- "$cli" download track --port "$device" "$work/MINE.TRK"
same_file "download onto a file" "$golden/download.trk" "$work/MINE.TRK"
[ "$(cat "$work/MINE.TR")" = "$(printf 'meine Tour\r\n')" ] || { echo "FAIL: no backup of the old file"; failures=$((failures + 1)); }
start_receiver --bad-checksum 3
expect_error "download that fails half way" 1 \
    "Warnung: Die bis zum Fehler empfangenen Datensätze stehen in der Datei $work/MINE-teilweise.TRK. MINE.TRK wurde nicht verändert." \
    -- "$cli" download track --port "$device" "$work/MINE.TRK"
grep -qxF "252: Es ist ein Datenübertragungsfehler aufgetreten. Bitte starten Sie die Übertragung erneut!" "$work/stderr" ||
    { echo "FAIL: no message 252"; failures=$((failures + 1)); }
same_file "the file stays" "$golden/download.trk" "$work/MINE.TRK"
[ "$(grep -c '^T  ' "$work/MINE-teilweise.TRK")" = 3 ] || { echo "FAIL: the three records before the error are not kept"; failures=$((failures + 1)); }
stop_receiver

for arguments in "download tracks --port /dev/null $work/X.TRK" "download track $work/X.TRK" \
    "download track --port /dev/null $work/X.TXT" "upload routes --port /dev/null"; do
    # shellcheck disable=SC2086
    expect "usage: $arguments" 2 "" -- "$cli" $arguments
done

[ "$failures" -eq 0 ] || exit 1
echo "All korvane-cli transfer tests passed."
