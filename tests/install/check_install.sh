#!/usr/bin/env bash
# Installs the build into a temporary prefix and checks it as a desktop would see it: the files
# in their folders, a desktop entry desktop-file-validate accepts, a file type for .arh designs
# that shared-mime-info compiles, icons of the sizes they claim, and then the installed program
# itself, started from its desktop entry on a design (run_e2e.sh, case installed-program).
#
# Usage: check_install.sh BUILD_DIR DESIGN.arh E2E_SCRIPT
# Exit status 77: a tool the check needs is missing here (skipped).
set -euo pipefail

build=$1
design=$2
e2e=$3
readonly skip=77

for tool in desktop-file-validate update-mime-database identify; do
    if ! command -v "$tool" >/dev/null; then
        echo "SKIP: $tool is not installed"
        exit $skip
    fi
done

prefix=$(mktemp -d /tmp/quorvel-install.XXXXXX)
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() {
    echo "FAIL: $*"
    failures=$((failures + 1))
}

cmake --install "$build" --prefix "$prefix" >"$prefix.log" 2>&1 || {
    cat "$prefix.log"
    rm -f "$prefix.log"
    echo "FAIL: cmake --install did not succeed"
    exit 1
}
rm -f "$prefix.log"

share="$prefix/share"
expected=(
    bin/quorvel
    share/quorvel/ArchProgDescript.rtf share/quorvel/datahelp.rtf
    share/quorvel/scalefactorhelp.rtf share/quorvel/quorvel.par
    share/applications/quorvel.desktop
    share/mime/packages/quorvel.xml
    share/icons/hicolor/scalable/apps/quorvel.svg
    share/man/man1/quorvel.1.gz
    share/quorvel/presets/catalogue share/quorvel/presets/cello-4-4-back.arh
    share/quorvel/presets/violin-4-4-top.arh
)
for size in 16 22 24 32 48 64 128 256 512; do
    expected+=("share/icons/hicolor/${size}x${size}/apps/quorvel.png")
done
for file in "${expected[@]}"; do
    [ -f "$prefix/$file" ] || fail "$file is not installed"
done
[ -x "$prefix/bin/quorvel" ] || fail "bin/quorvel is not executable"

# The desktop entry: valid, with no hint or warning, and tied to the program, icon and type.
entry="$share/applications/quorvel.desktop"
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refused the entry"
[ -z "$report" ] || fail "desktop-file-validate: $report"
grep -qx 'Exec=quorvel %f' "$entry" || fail "the entry does not open a file given to it"
grep -qx 'Icon=quorvel' "$entry" || fail "the entry names another icon"
grep -q '^MimeType=.*application/x-quorvel-arching;' "$entry" ||
    fail "the entry does not claim arching files"

# The file type: compiled the way the package's trigger compiles it.
mime="$prefix/mime-check"
mkdir -p "$mime"
cp -r "$share/mime/packages" "$mime/"
update-mime-database "$mime" >/dev/null 2>&1 || fail "update-mime-database refused quorvel.xml"
grep -qx 'application/x-quorvel-arching:\*\.arh' "$mime/globs" ||
    fail "no *.arh glob for application/x-quorvel-arching"
grep -qx 'application/x-quorvel-arching text/plain' "$mime/subclasses" ||
    fail "arching files are not a kind of text"

# Each PNG icon is a picture of the size its folder names.
for size in 16 22 24 32 48 64 128 256 512; do
    icon="$share/icons/hicolor/${size}x${size}/apps/quorvel.png"
    [ -f "$icon" ] || continue
    got=$(identify -format '%m %wx%h' "$icon" 2>/dev/null || true)
    [ "$got" = "PNG ${size}x${size}" ] || fail "$icon is '$got', not a ${size}x${size} PNG"
done
grep -q '<svg width="256" height="256"' "$share/icons/hicolor/scalable/apps/quorvel.svg" ||
    fail "the SVG icon has no pixel size"

version=$("$prefix/bin/quorvel" --version)
manual=$(gzip -dc "$share/man/man1/quorvel.1.gz" | sed -n '1s/.*"Quorvel \([0-9.]*\)".*/\1/p')
[ "$version" = "quorvel $manual" ] ||
    fail "the program says '$version' but its manual page 'Quorvel $manual'"

# The installed program finds the presets beside its help texts, whatever its program folder.
presets=$(QUORVEL_HOME="$prefix/home" "$prefix/bin/quorvel" presets 2>&1) ||
    fail "quorvel presets failed: $presets"
grep -q '^cello-4-4-back ' <<<"$presets" || fail "quorvel presets does not list the cello"
QUORVEL_HOME="$prefix/home" "$prefix/bin/quorvel" new --preset violin-4-4-top -o "$prefix/v.arh" ||
    fail "quorvel new --preset did not write the violin"

if [ "$failures" -gt 0 ]; then
    exit 1
fi

# The installed program on a double-clicked design, as a desktop starts it.
bash "$e2e" "$prefix/bin/quorvel" "$design" installed-program
