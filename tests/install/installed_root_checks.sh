# Checks of Korvane installed under /usr of a scratch root, as a desktop and a software centre
# see it: the programs (the menu entry's command opens the demo map), the menu entry
# (desktop-file-validate), the icon, the manual pages, the MIME package (update-mime-database on
# a temporary directory in which sample files resolve to our types) and the AppStream metainfo
# (appstreamcli). Sourced by the install and package tests, which call
#   require_tools TOOL...        every tool there, or exit: 77 (skip), or 1 under ./test
#   check_installed_root ROOT VERSION    counts what is wrong in failures
# shellcheck shell=bash

failures=0
fail() { echo "FAIL $*"; failures=$((failures + 1)); }

korvane_source=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
readonly app_id=io.github.korvane.korvane
readonly opened_types=(application/x-pcx5-track application/x-pcx5-waypoints application/x-pcx5-route
    application/x-pcx5-combined application/gpx+xml image/bmp image/png image/jpeg image/tiff)

# ./test installs the tools and sets KORVANE_PEERS_REQUIRED, so there a missing one fails.
require_tools() {
    local tool
    for tool in "$@"; do
        command -v "$tool" >/dev/null && continue
        if [ -n "${KORVANE_PEERS_REQUIRED:-}" ]; then
            echo "FAIL $tool is not installed"
            exit 1
        fi
        echo "SKIP: $tool is not installed; ./test installs it"
        exit 77
    done
}

# A package holds its manual pages compressed, cmake --install plain; prints the one there.
manual_page_path() { # manual_page_path ROOT PAGE
    local page=$1/usr/share/man/man1/$2.1
    [ -f "$page.gz" ] && page=$page.gz
    echo "$page"
}

check_installed_root() {
    local root=$1 version=$2 work
    work=$(mktemp -d)
    local share=$root/usr/share
    local file
    for file in usr/bin/korvane usr/bin/korvane-cli usr/share/applications/$app_id.desktop \
        usr/share/metainfo/$app_id.metainfo.xml usr/share/icons/hicolor/scalable/apps/korvane.svg \
        usr/share/icons/hicolor/48x48/apps/korvane.png usr/share/mime/packages/korvane.xml; do
        [ -f "$root/$file" ] || fail "not installed: /$file"
    done
    [ -x "$root/usr/bin/korvane-cli" ] && "$root/usr/bin/korvane-cli" >/dev/null 2>&1
    [ $? = 2 ] || fail "the installed korvane-cli does not run"

    check_menu_entry "$root" "$work"
    check_icons "$share"
    check_manual_pages "$root"
    check_mime_package "$share" "$work"
    check_metainfo "$root" "$version"
    rm -rf "$work"
}

# The menu entry: valid, German, in its categories, opening our files and GPX; its command
# starts the installed program, which opens the demo map.
check_menu_entry() {
    local root=$1 work=$2
    local entry=$root/usr/share/applications/$app_id.desktop line type
    desktop-file-validate "$entry" || fail "desktop-file-validate"
    for line in 'Exec=korvane %F' 'Icon=korvane' 'Categories=Education;Geography;' 'GenericName=GPS-Kartenprogramm'; do
        grep -qxF "$line" "$entry" || fail "the entry lacks $line"
    done
    grep -q '^Comment=.*Waypoints und Routen' "$entry" || fail "the entry has no German comment"
    for type in "${opened_types[@]}"; do
        grep -q "^MimeType=.*$type;" "$entry" || fail "the entry does not open $type"
    done
    local program
    program=$(sed -n 's/^Exec=\([^ ]*\) %F$/\1/p' "$entry")
    QT_QPA_PLATFORM=offscreen "$root/usr/bin/$program" --ini "$work/Korvane.INI" --screenshot "$work/start.png" \
        "$korvane_source/examples/demo.grm" >"$work/start.log" 2>&1 || {
        cat "$work/start.log"
        fail "the entry's command '$program' does not open the demo map"
    }
    [ -s "$work/start.png" ] || fail "the entry's command '$program' showed no window"
}

# The icon: an SVG and a PNG of 48 by 48 pixels.
check_icons() {
    local share=$1
    xmllint --noout "$share/icons/hicolor/scalable/apps/korvane.svg" || fail "the SVG icon is no XML"
    local png=$share/icons/hicolor/48x48/apps/korvane.png
    [ "$(head -c 8 "$png" | od -An -tx1 | tr -d ' \n')" = 89504e470d0a1a0a ] || fail "the 48 px icon is no PNG"
    [ "$(od -An -tu1 -j16 -N8 "$png" | tr -s ' ' | sed 's/^ //')" = "0 0 0 48 0 0 0 48" ] ||
        fail "the PNG icon is not 48 by 48"
}

# The manual pages: clean roff naming the options and exit statuses.
check_manual_pages() {
    local root=$1 page file warnings
    for page in korvane korvane-cli; do
        file=$(manual_page_path "$root" "$page")
        [ -f "$file" ] || { fail "not installed: manual page $page(1)"; continue; }
        warnings=$(zcat -f "$file" | LC_ALL=C.UTF-8 groff -k -man -Tutf8 -ww -z 2>&1)
        [ -z "$warnings" ] || fail "$page.1: $warnings"
        zcat -f "$file" | grep -q '^\.SH RÜCKGABEWERT' || fail "$page.1 names no exit status"
    done
    zcat -f "$(manual_page_path "$root" korvane)" | grep -q -- 'ini' || fail "korvane.1 does not name --ini"
    zcat -f "$(manual_page_path "$root" korvane-cli)" | grep -q -- 'coords' || fail "korvane-cli.1 does not name --coords"
}

# The MIME package, alone with the system's in a temporary database.
check_mime_package() {
    local share=$1 work=$2
    local package=$share/mime/packages/korvane.xml
    xmllint --noout "$package" || fail "the MIME package is no XML"
    local mimedb=$work/mime messages
    mkdir -p "$mimedb/mime/packages"
    cp "$package" "$mimedb/mime/packages/"
    [ -f /usr/share/mime/packages/freedesktop.org.xml ] && cp /usr/share/mime/packages/freedesktop.org.xml "$mimedb/mime/packages/"
    messages=$(XDG_DATA_HOME=$mimedb XDG_DATA_DIRS=$mimedb update-mime-database "$mimedb/mime" 2>&1) ||
        fail "update-mime-database: $messages"
    [ -z "$messages" ] || fail "update-mime-database: $messages"
    grep -q 'PCX5-Trackdatei' "$mimedb/mime/application/x-pcx5-track.xml" || fail "no German comment in the database"
    local samples=$work/samples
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
}

# The software centre's entry: valid without a single hint (offline: the validator would fetch
# the screenshot and home page otherwise), naming the menu entry beside it, in German and
# English, with the release, the content rating, the screenshot kept in the tree and the types
# the menu entry opens.
check_metainfo() {
    local root=$1 version=$2
    local metainfo=$root/usr/share/metainfo/$app_id.metainfo.xml report type
    report=$(appstreamcli validate --pedantic --no-net "$metainfo" 2>&1) || fail "appstreamcli validate: $report"
    grep -q '^[EWIP]:' <<<"$report" && fail "appstreamcli validate --pedantic: $report"
    report=$(appstreamcli validate-tree --pedantic --no-net "$root" 2>&1) || fail "appstreamcli validate-tree: $report"
    grep -q '^[EWIP]:' <<<"$report" && fail "appstreamcli validate-tree --pedantic: $report"
    grep -qF "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo" ||
        fail "the metainfo does not name the menu entry $app_id.desktop"
    grep -q '<summary xml:lang="de">' "$metainfo" || fail "the metainfo has no German summary"
    grep -q '<p xml:lang="de">' "$metainfo" || fail "the metainfo has no German description"
    grep -q "<release version=\"$version\"" "$metainfo" || fail "the metainfo names no release $version"
    grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "the metainfo has no content rating"
    check_screenshot "$metainfo"
    for type in "${opened_types[@]}"; do
        grep -qF "<mediatype>$type</mediatype>" "$metainfo" || fail "the metainfo does not name $type"
    done
}

# The screenshot's address names its place in the repository; the image there has the size the
# metainfo gives.
check_screenshot() {
    local metainfo=$1 image path
    image=$(sed -n 's|.*<image type="source" width="\([0-9]*\)" height="\([0-9]*\)">\(.*\)</image>.*|\1 \2 \3|p' "$metainfo")
    [ -n "$image" ] || { fail "the metainfo has no screenshot"; return; }
    local width height url
    read -r width height url <<<"$image"
    path=$korvane_source/${url#https://raw.githubusercontent.com/korvane/korvane/main/}
    [ -f "$path" ] || { fail "the screenshot $url is not in the tree"; return; }
    [ "$(od -An -tu4 --endian=big -j16 -N8 "$path" | tr -s ' ' | sed 's/^ //')" = "$width $height" ] ||
        fail "the screenshot $path is not $width by $height pixels"
}
