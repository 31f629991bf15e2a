#!/usr/bin/env bash
# The Debian package: made by CPack from the build, it holds the programs, the
# shipped data, the desktop files and the manual pages, depends on the Qt
# libraries the programs link, and lintian finds no error in it.
# usage: package_test.sh BUILD_DIR
set -euo pipefail
build="$1"
tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

(cd "$build" && cpack -G DEB -B "$tmp" >/dev/null)
deb="$(ls "$tmp"/kor_*_amd64.deb)"
[ -f "$deb" ] || fail "no package was made"

contents="$(dpkg-deb -c "$deb")"
for path in ./usr/bin/KOR98 ./usr/bin/ember98 ./usr/bin/webconv98 ./usr/bin/kor ./usr/bin/kor-print \
  "./usr/share/kor/blanks/Shortboard 6'0.KVB" ./usr/share/applications/kor98.desktop \
  ./usr/share/mime/packages/kor.xml ./usr/share/thumbnailers/kor.thumbnailer \
  ./usr/share/man/man1/kor.1.gz ./usr/share/doc/kor/copyright; do
  grep -qF " $path" <<<"$contents" || fail "the package has no $path"
done
depends="$(dpkg-deb -f "$deb" Depends)"
for library in libqt6widgets6 libqt6gui6 libqt6core6 libqt6printsupport6 libglu1-mesa; do
  grep -q "$library" <<<"$depends" || fail "the package does not depend on $library: $depends"
done
if command -v lintian >/dev/null; then
  report="$(lintian --fail-on error "$deb" 2>&1)" || fail "lintian finds errors: $report"
fi
echo "package test passed: $(basename "$deb")"
