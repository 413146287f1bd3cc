#!/usr/bin/env bash
# Builds the Debian package in a temporary folder from the programs of BUILD_DIR as they are
# (debian/rules with KORVANE_PREBUILT: the full `dpkg-buildpackage -b -us -uc` compiles the same
# sources again with Debian's flags), then checks the package: its fields and the dependencies
# dpkg-shlibdeps found, that the desktop, MIME, icon and manual databases update on install,
# lintian without an error or a warning, and the files it installs (installed_root_checks.sh)
# unpacked into a scratch root with dpkg -x. Usage: package_test.sh BUILD_DIR VERSION
set -u
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/../install/installed_root_checks.sh"
build=$(cd "$1" && pwd)
version=$2
require_tools dpkg-buildpackage dh lintian desktop-file-validate xmllint update-mime-database gio groff appstreamcli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/korvane"
cp -r "$korvane_source/debian" "$work/korvane/"
(cd "$work/korvane" && KORVANE_PREBUILT=$build dpkg-buildpackage -b -us -uc) >"$work/build.log" 2>&1 || {
    cat "$work/build.log"
    fail "dpkg-buildpackage"
    exit 1
}
deb=$work/korvane_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || { fail "no package $(basename "$deb"): $(ls "$work")"; exit 1; }

# The fields: the project's version, and the libraries dpkg-shlibdeps found beside the fonts and
# Qt's German texts that the programs load by name.
field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = korvane ] || fail "the package is named '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "the package's version $(field Version) is not the project's $version"
depends=$(field Depends)
depended=$(sed 's/ ([^)]*)//g; s/, /\n/g' <<<"$depends")
for package in libqt6widgets6 libqt6printsupport6 libexpat1 libstdc++6 fonts-liberation2 qt6-translations-l10n; do
    grep -qxF "$package" <<<"$depended" || fail "the package does not depend on $package: $depends"
done

# No maintainer script is needed: the databases' own packages watch the folders our files go to.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | grep -qE 'postinst|postrm' && fail "the package has maintainer scripts"
contents=$(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' | sed 's|^\./|/|')
for watcher in desktop-file-utils shared-mime-info hicolor-icon-theme man-db; do
    watched=$(sed -n 's/^interest-noawait //p' "/var/lib/dpkg/info/$watcher.triggers" 2>/dev/null)
    [ -n "$watched" ] || { fail "$watcher declares no trigger"; continue; }
    grep -qF -f <(sed 's|$|/|' <<<"$watched") <<<"$contents" || fail "no file of the package is watched by $watcher"
done

lintian --fail-on error,warning --display-info "$work"/korvane_*.changes >"$work/lintian.log" 2>&1 || {
    cat "$work/lintian.log"
    fail "lintian"
}

root=$work/root
dpkg -x "$deb" "$root" || fail "dpkg -x"
for file in copyright changelog.gz; do
    [ -f "$root/usr/share/doc/korvane/$file" ] || fail "not installed: /usr/share/doc/korvane/$file"
done
check_installed_root "$root" "$version"
exit $((failures > 0))
