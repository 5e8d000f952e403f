#!/usr/bin/env bash
# Installs what is missing, builds Quorvel and runs every test: the suite, the core's suite
# cross-built for Windows and run under Wine, the suite again under AddressSanitizer and
# UndefinedBehaviorSanitizer (clang), a bounded run of each fuzzer, and the Debian package
# installed and run on a clean Debian 12.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/setup.sh test -DQUORVEL_WARNINGS_AS_ERRORS=ON

export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
chmod 700 "$XDG_RUNTIME_DIR"
jobs=$(nproc)

echo "== style"
mapfile -t sources < <(git ls-files '*.cpp' '*.h')
clang-format --dry-run -Werror "${sources[@]}"
bash tools/check-layers.sh

echo "== tests"
ctest --test-dir build --output-on-failure -j "$jobs"

echo "== the core's tests on Windows (cross-built with MinGW-w64, run under Wine)"
status=0
bash tools/windows-test.sh build-windows || status=$?
if [ "$status" -eq 77 ]; then
    echo "(skipped: the Windows build cannot be made here)"
elif [ "$status" -ne 0 ]; then
    exit "$status"
fi

echo "== tests under AddressSanitizer and UndefinedBehaviorSanitizer"
CC=clang-14 CXX=clang++-14 cmake -S . -B build-asan -G Ninja -DCMAKE_BUILD_TYPE=Debug \
    -DQUORVEL_SANITIZE=ON -DQUORVEL_BUILD_FUZZ=ON -DQUORVEL_WARNINGS_AS_ERRORS=ON >/dev/null
cmake --build build-asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
export LSAN_OPTIONS=suppressions=$PWD/tools/lsan.supp:print_suppressions=0
ctest --test-dir build-asan --output-on-failure -j "$jobs"

echo "== fuzzing"
bash tools/fuzz.sh build-asan 20

echo "== the Debian package, installed on a clean Debian 12"
deb=$(bash tools/package.sh | tail -1)
status=0
bash tools/check-deb.sh "$deb" || status=$?
if [ "$status" -eq 77 ]; then
    echo "(skipped: the clean system cannot be made here)"
elif [ "$status" -ne 0 ]; then
    exit "$status"
fi
