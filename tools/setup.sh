#!/usr/bin/env bash
# Installs the Debian packages Quorvel needs to build, run and test, when any is missing,
# and configures and builds the program in build/.
set -euo pipefail
cd "$(dirname "$0")/.."

bash tools/install-deps.sh

build_dir=${QUORVEL_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir"
