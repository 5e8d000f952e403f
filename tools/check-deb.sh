#!/usr/bin/env bash
# Installs a Quorvel package on a clean Debian 12 made with debootstrap and runs it there:
# apt-get must find every dependency, `quorvel --version` must answer, the installed program
# must print a template with no display, and the .arh file type must be registered.
#
# Usage: check-deb.sh QUORVEL.deb
# Needs root (debootstrap and chroot; a user who may use sudo without a password is taken
# there) and Debian's mirror. Exit status 77, "skipped", when the clean Debian 12 cannot be
# made here; 1 when the package fails in it.
set -euo pipefail

deb=$(realpath "$1")
readonly skip=77
mirror=${QUORVEL_DEBIAN_MIRROR:-http://deb.debian.org/debian}
security=${QUORVEL_DEBIAN_SECURITY:-http://deb.debian.org/debian-security}

if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null && sudo -n true 2>/dev/null; then
        exec sudo -n env QUORVEL_DEBIAN_MIRROR="$mirror" QUORVEL_DEBIAN_SECURITY="$security" \
            bash "$0" "$deb"
    fi
    echo "SKIP: a clean Debian 12 can only be made as root; run the test command as root," \
        "or as a user who may use sudo without a password, to include this check"
    exit $skip
fi
if ! command -v debootstrap >/dev/null; then
    echo "SKIP: debootstrap is not installed"
    exit $skip
fi

root=$(mktemp -d /tmp/quorvel-debian12.XXXXXX)
mounted=""
cleanup() {
    if [ -n "$mounted" ]; then umount "$root/proc" 2>/dev/null || true; fi
    rm -rf "$root" "$root.log"
}
trap cleanup EXIT
log="$root.log"
in_root() { chroot "$root" env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root LANG=C.UTF-8 "$@"; }
fail() {
    echo "FAIL: $*"
    [ -f "$log" ] && tail -40 "$log"
    exit 1
}
# The system could not be made (no mirror, no network, no room): nothing was learnt about the
# package, so the check is skipped, with the reason.
cannot_make() {
    echo "SKIP: $*"
    [ -f "$log" ] && tail -15 "$log"
    exit $skip
}

echo "-- making a clean Debian 12 (bookworm) in $root"
debootstrap --variant=minbase bookworm "$root" "$mirror" >"$log" 2>&1 ||
    cannot_make "debootstrap could not make a Debian 12 system from $mirror"
cat >"$root/etc/apt/sources.list" <<SOURCES
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb $security bookworm-security main
SOURCES
mount -t proc proc "$root/proc" && mounted=yes

echo "-- installing $(basename "$deb") with apt-get"
cp "$deb" "$root/tmp/"
in_root apt-get update -q >>"$log" 2>&1 ||
    cannot_make "apt-get update failed in the clean system (is $mirror reachable?)"
in_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -q "/tmp/$(basename "$deb")" \
    >>"$log" 2>&1 || fail "apt-get could not install the package"

version=$(in_root quorvel --version 2>&1) || fail "quorvel --version failed: $version"
echo "-- quorvel --version: $version"
[[ "$version" == "quorvel "* ]] || fail "quorvel --version printed '$version'"

# A whole command with no display: the shipped sample design printed as a full-size PDF.
output=$(in_root quorvel print cross /usr/share/quorvel/quorvel.par -o /tmp/cross.pdf 2>&1) ||
    fail "quorvel print cross failed in the clean system: $output"
[ "$(head -c 5 "$root/tmp/cross.pdf")" = "%PDF-" ] || fail "quorvel print cross wrote no PDF"

output=$(in_root quorvel export cross /usr/share/quorvel/quorvel.par -o /tmp/cross.dxf 2>&1) ||
    fail "quorvel export cross failed in the clean system: $output"
grep -q AC1015 "$root/tmp/cross.dxf" || fail "quorvel export cross wrote no DXF"

# The presets come with the package and are found where it put them.
output=$(in_root quorvel new --preset cello-4-4-back -o /tmp/cello.arh 2>&1) ||
    fail "quorvel new --preset failed in the clean system: $output"
grep -q '"Cello full size, back"' "$root/tmp/cello.arh" || fail "quorvel new wrote no cello preset"

missing=$(in_root sh -c 'ldd /usr/bin/quorvel | grep "not found"' || true)
[ -z "$missing" ] || fail "libraries missing in the clean system: $missing"
grep -q '^application/x-quorvel-arching:' "$root/usr/share/mime/globs" ||
    fail "the .arh file type was not registered by shared-mime-info"
rm -f "$log"
echo "PASS: $(basename "$deb") installs and runs on a clean Debian 12"
