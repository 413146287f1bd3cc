#!/usr/bin/env bash
# Installs Korvane into a temporary DESTDIR as `cmake --install` does for a user and checks what a
# desktop needs there (installed_root_checks.sh). Usage: install_test.sh BUILD_DIR VERSION
set -u
# shellcheck source-path=SCRIPTDIR
source "$(dirname "$0")/installed_root_checks.sh"
build=$1
version=$2
require_tools desktop-file-validate xmllint update-mime-database gio groff appstreamcli

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root
DESTDIR=$root cmake --install "$build" --prefix /usr >"$work/install.log" 2>&1 || { cat "$work/install.log"; fail "cmake --install"; }
check_installed_root "$root" "$version"
exit $((failures > 0))
