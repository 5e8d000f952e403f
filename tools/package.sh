#!/usr/bin/env bash
# Installs what is missing, builds Quorvel for /usr and makes its Debian package with CPack.
# Prints the package's path; install it with: sudo apt-get install ./build-deb/quorvel_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh package

build_dir=${QUORVEL_PACKAGE_DIR:-build-deb}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
    -DQUORVEL_BUILD_TESTS=OFF >/dev/null
cmake --build "$build_dir"
rm -f "$build_dir"/quorvel_*.deb
(cd "$build_dir" && cpack -G DEB >/dev/null)
ls "$PWD/$build_dir"/quorvel_*.deb
