#!/usr/bin/env bash
# Installs the Debian packages a task needs, when any is missing:
#   install-deps.sh [run]    building and running the program (tools/run.sh)
#   install-deps.sh package  that, and making its Debian package (tools/package.sh)
#   install-deps.sh test     all of that, and what the tests, sanitizers, fuzzers, benchmarks,
#                            the clean-Debian package check and the Windows build need
# Installs as root, or through sudo as a user allowed to use it; otherwise it says what to
# install and exits 1.
set -euo pipefail
group=${1:-run}

run_packages=(
    g++ cmake ninja-build pkg-config
    qt6-base-dev qt6-svg-dev qt6-qpa-plugins libgl-dev libdxflib-dev libpolyclipping-dev
    hershey-fonts-data
    fonts-liberation2 fonts-dejavu-core
)
package_packages=(dpkg-dev file)
test_packages=(
    libgtest-dev libgmock-dev libbenchmark-dev
    poppler-utils xvfb xauth xdotool x11-utils imagemagick time openbox
    clang-14 libclang-rt-14-dev clang-format
    desktop-file-utils shared-mime-info debootstrap
    python3 python3-ezdxf librecad librsvg2-bin admesh libxcb1-dev
    inkscape python3-lxml python3-numpy python3-cssselect python3-tinycss2 python3-shapely
    g++-mingw-w64-x86-64-posix wine64 googletest locales
)
case "$group" in
    run) packages=("${run_packages[@]}") ;;
    package) packages=("${run_packages[@]}" "${package_packages[@]}") ;;
    test) packages=("${run_packages[@]}" "${package_packages[@]}" "${test_packages[@]}") ;;
    *)
        echo "usage: install-deps.sh [run|package|test]" >&2
        exit 2
        ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done
# The number tests set a German locale, whose decimal comma the program must ignore.
german_locale() { locale -a 2>/dev/null | grep -qix 'de_DE.utf-\?8'; }
need_locale=false
if [ "$group" = test ] && ! german_locale; then
    need_locale=true
fi
if [ ${#missing[@]} -eq 0 ] && ! $need_locale; then
    exit 0
fi

if [ "$(id -u)" -eq 0 ]; then
    as_root=()
elif command -v sudo >/dev/null; then
    as_root=(sudo)
else
    cat >&2 <<MESSAGE
Quorvel needs these Debian packages, and only root can install them:
    ${missing[*]}
Either run this command again as root, or install them as root and run it again:
    su -c 'apt-get update && apt-get install ${missing[*]}'
(or install sudo, let your user use it, and run this command again as that user).
MESSAGE
    exit 1
fi

if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    if ! "${as_root[@]}" apt-get update -q ||
        ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
            apt-get install -y -q --no-install-recommends "${missing[@]}"; then
        cat >&2 <<MESSAGE
Installing the packages failed (see apt-get's message above). Install them as root and run
this command again:
    apt-get update && apt-get install ${missing[*]}
MESSAGE
        exit 1
    fi
fi

if $need_locale; then
    echo "Generating the de_DE.UTF-8 locale"
    "${as_root[@]}" sed -i 's/^# *\(de_DE.UTF-8 UTF-8\)/\1/' /etc/locale.gen
    grep -q '^de_DE.UTF-8 UTF-8' /etc/locale.gen ||
        echo 'de_DE.UTF-8 UTF-8' | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${as_root[@]}" locale-gen
fi
