#!/usr/bin/env bash
# Fails when an include goes against the layers of cmake/layers.txt, as the compiler resolves it:
# configures a scratch build with the benchmarks and fuzzers, preprocesses every translation unit
# of src/, tests/, bench/ and fuzz/ with its own flags, prints each wrong include with the file
# that makes it, and holds ARCHITECTURE.md's tables against the same table. Run from anywhere.
set -euo pipefail
cd "$(dirname "$0")/.."

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# No compiler launcher: the preprocessor runs here, not a compile.
env -u CMAKE_CXX_COMPILER_LAUNCHER -u CMAKE_C_COMPILER_LAUNCHER \
    cmake -S . -B "$scratch" -G Ninja -DCMAKE_EXPORT_COMPILE_COMMANDS=ON \
    -DQUORVEL_BUILD_BENCH=ON -DQUORVEL_BUILD_FUZZ=ON >"$scratch/configure.log" 2>&1 || {
    cat "$scratch/configure.log"
    exit 1
}
status=0
python3 tools/check_layers.py "$scratch/compile_commands.json" || status=1
python3 tools/check_layers.py --architecture ARCHITECTURE.md || status=1
exit $status
