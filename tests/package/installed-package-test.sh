#!/bin/sh
# Builds the Debian package, unpacks it into a temporary root as dpkg would
# install it, and runs both programs from there: each must start, tell its
# version and find the data files installed beside it, and the command-line
# tool its companion that reads data sets.
# usage: installed-package-test.sh BUILD_DIR VERSION
set -eu
build=$1
version=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cpack --config "$build/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 \
    || { cat "$work/cpack.log" >&2; fail "cpack could not build the package"; }
package=$(ls "$work"/package/*.deb)
root=$(cd "$work" && mkdir root && cd root && pwd -P)
dpkg-deb -x "$package" "$root"

depends=$(dpkg-deb -f "$package" Depends)
case "$depends" in
    *libqt6widgets6*libc6*|*libc6*libqt6widgets6*) ;;
    *) fail "dependencies not read from the programs: '$depends'" ;;
esac
case "$depends" in
    *libgdal*) ;;
    *) fail "the data set reader's GDAL is not a dependency: '$depends'" ;;
esac

for file in usr/share/applications/tarnwick95.desktop usr/share/mime/packages/tarnwick95.xml \
            usr/share/icons/hicolor/scalable/apps/tarnwick95.svg usr/share/icons/hicolor/48x48/apps/tarnwick95.png \
            usr/share/icons/hicolor/256x256/apps/tarnwick95.png usr/share/man/man1/tarnwick-cli.1 usr/share/man/man1/tarnwick95.1 \
            usr/share/tarnwick/FGDC.rtf usr/share/tarnwick/user-guide.md usr/libexec/tarnwick/tarnwick-cli-describe; do
    [ -s "$root/$file" ] || fail "$file is not installed"
done

cli=$("$root/usr/bin/tarnwick-cli" --version) || fail "tarnwick-cli --version failed"
[ "$cli" = "tarnwick-cli $version" ] || fail "tarnwick-cli --version printed '$cli'"

printf '{"type": "FeatureCollection", "features": [{"type": "Feature", "properties": {"DEPTH": 3},
    "geometry": {"type": "Point", "coordinates": [-105.5, 40.25]}}]}' >"$work/wells.geojson"
"$root/usr/bin/tarnwick-cli" describe "$work/wells.geojson" -o "$work/wells.vnp" \
    || fail "tarnwick-cli describe failed"
grep -q "Entity_Type_Label: wells" "$work/wells.vnp" || fail "tarnwick-cli describe wrote no entity of the layer"

editor=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/tarnwick95" --version) \
    || fail "tarnwick95 --version failed: '$editor'"
expected=$(printf 'tarnwick95 %s\nstandard document: %s' "$version" "$root/usr/share/tarnwick/FGDC.rtf")
[ "$editor" = "$expected" ] || fail "tarnwick95 --version printed '$editor', expected '$expected'"
echo "installed package $(basename "$package") runs from $root"
