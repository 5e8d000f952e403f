#!/usr/bin/env bash
# Installs the Debian packages of a task when any is missing (tools/install-deps.sh GROUP),
# then configures and builds Quorvel in $QUORVEL_BUILD_DIR (default build/).
#   setup.sh GROUP [CMAKE_ARGUMENTS...]    GROUP: run, package or test
set -euo pipefail
cd "$(dirname "$0")/.."
group=${1:?usage: setup.sh run|package|test [CMAKE_ARGUMENTS...]}
shift

bash tools/install-deps.sh "$group"

build_dir=${QUORVEL_BUILD_DIR:-build}
cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build_dir"
