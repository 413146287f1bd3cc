#!/usr/bin/env bash
# Installs Korvane into a temporary DESTDIR as a package would and checks what a desktop needs:
# the programs, the menu entry (desktop-file-validate), the icon, the manual pages, and the MIME
# package (xmllint, update-mime-database on a temporary directory in which sample files resolve
# to our types). Usage: install_test.sh BUILD_DIR
# The tools come with ./test, which sets KORVANE_PEERS_REQUIRED; elsewhere a missing tool skips
# the test (exit status 77).
set -u
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

for tool in desktop-file-validate xmllint update-mime-database gio groff; do
    if ! command -v "$tool" >/dev/null; then
        if [ -n "${KORVANE_PEERS_REQUIRED:-}" ]; then
            echo "FAIL $tool is not installed"
            exit 1
        fi
        echo "SKIP: $tool is not installed; ./test installs it"
        exit 77
    fi
done

root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }
share=$root/usr/share
for file in usr/bin/korvane usr/bin/korvane-cli usr/share/applications/korvane.desktop \
    usr/share/icons/hicolor/scalable/apps/korvane.svg usr/share/icons/hicolor/48x48/apps/korvane.png \
    usr/share/mime/packages/korvane.xml usr/share/man/man1/korvane.1 usr/share/man/man1/korvane-cli.1; do
    [ -f "$root/$file" ] || fail "not installed: /$file"
done
[ -x "$root/usr/bin/korvane-cli" ] && "$root/usr/bin/korvane-cli" >/dev/null 2>&1
[ $? = 2 ] || fail "the installed korvane-cli does not run"

# The menu entry: valid, German, in its categories, opening our files and GPX.
entry=$share/applications/korvane.desktop
desktop-file-validate "$entry" || fail "desktop-file-validate"
for line in 'Exec=korvane %f' 'Icon=korvane' 'Categories=Education;Geography;' 'GenericName=GPS-Kartenprogramm'; do
    grep -qxF "$line" "$entry" || fail "the entry lacks $line"
done
grep -q '^Comment=.*Waypoints und Routen' "$entry" || fail "the entry has no German comment"
for type in application/x-pcx5-track application/x-pcx5-waypoints application/x-pcx5-route \
    application/x-pcx5-combined application/gpx+xml; do
    grep -q "^MimeType=.*$type;" "$entry" || fail "the entry does not open $type"
done

# The icon: an SVG and a PNG of 48 by 48 pixels.
xmllint --noout "$share/icons/hicolor/scalable/apps/korvane.svg" || fail "the SVG icon is no XML"
png=$share/icons/hicolor/48x48/apps/korvane.png
[ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the 48 px icon is no PNG"
[ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')" = "0 0 0 48 0 0 0 48" ] || fail "the PNG icon is not 48 by 48"

# The manual pages: clean roff naming the options and exit statuses.
for page in korvane korvane-cli; do
    file=$share/man/man1/$page.1
    warnings=$(LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z "$file" 2>&1)
    [ -z "$warnings" ] || fail "$page.1: $warnings"
    grep -q '^\.SH RÜCKGABEWERT' "$file" || fail "$page.1 names no exit status"
done
grep -q -- 'ini' "$share/man/man1/korvane.1" || fail "korvane.1 does not name --ini"
grep -q -- 'coords' "$share/man/man1/korvane-cli.1" || fail "korvane-cli.1 does not name --coords"

# The MIME package, alone with the system's in a temporary database.
package=$share/mime/packages/korvane.xml
xmllint --noout "$package" || fail "the MIME package is no XML"
mimedb=$work/mime
mkdir -p "$mimedb/mime/packages"
cp "$package" "$mimedb/mime/packages/"
[ -f /usr/share/mime/packages/freedesktop.org.xml ] && cp /usr/share/mime/packages/freedesktop.org.xml "$mimedb/mime/packages/"
messages=$(XDG_DATA_HOME=$mimedb XDG_DATA_DIRS=$mimedb update-mime-database "$mimedb/mime" 2>&1) || fail "update-mime-database: $messages"
[ -z "$messages" ] || fail "update-mime-database: $messages"
grep -q 'PCX5-Trackdatei' "$mimedb/mime/application/x-pcx5-track.xml" || fail "no German comment in the database"
samples=$work/samples
mkdir -p "$samples"
resolves() { # resolves FILE TYPE [CONTENT]
    printf '%s' "${3:-$(printf 'H  SOFTWARE NAME & VERSION\r\n')}" >"$samples/$1"
    local type
    type=$(XDG_DATA_HOME=$mimedb XDG_DATA_DIRS=$mimedb gio info -a standard::content-type "$samples/$1" 2>&1 |
        sed -n 's/^ *standard::content-type: //p')
    [ "$type" = "$2" ] || fail "$1 resolves to '$type', not $2"
}
resolves TOUR.TRK application/x-pcx5-track
resolves tour.trk application/x-pcx5-track
resolves ORTE.Wpt application/x-pcx5-waypoints
resolves RUNDE.RTE application/x-pcx5-route
resolves ALLES.GRM application/x-pcx5-combined
resolves Tour.GPX application/gpx+xml '<?xml version="1.0"?><gpx xmlns="http://www.topografix.com/GPX/1/1"/>'

exit $((failures > 0))
