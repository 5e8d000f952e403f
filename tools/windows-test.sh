#!/usr/bin/env bash
# Cross-builds the Qt-free core and its tests for 64-bit Windows with MinGW-w64 and runs them
# under Wine, in a Wine prefix of its own made afresh under the build folder. Prints how many
# tests ran and how many were skipped; warnings are errors here as in every build.
#
# Usage: windows-test.sh [BUILD_DIR]   (default build-windows)
# Exit status 77 when the cross compiler or Wine is missing (tools/install-deps.sh test
# installs them).
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
build=${1:-build-windows}
readonly skip=77
wine=${QUORVEL_WINE:-/usr/lib/wine/wine64}
wineserver=${QUORVEL_WINESERVER:-/usr/lib/wine/wineserver64}
gtest_source=${QUORVEL_GTEST_SOURCE:-/usr/src/googletest}

missing=()
command -v x86_64-w64-mingw32-g++-posix >/dev/null || missing+=(g++-mingw-w64-x86-64-posix)
[ -x "$wine" ] || missing+=(wine64)
[ -f "$gtest_source/CMakeLists.txt" ] || missing+=(googletest)
if [ ${#missing[@]} -gt 0 ]; then
    echo "SKIP: the Windows build needs ${missing[*]} (bash tools/install-deps.sh test)"
    exit $skip
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
    -DQUORVEL_CORE_ONLY=ON -DQUORVEL_WARNINGS_AS_ERRORS=ON -DQUORVEL_GTEST_SOURCE="$gtest_source" >/dev/null
cmake --build "$build"

# One prefix per run, so nothing of an earlier run (a file, a registry key) is read back.
prefix=$root/$build/wine-prefix
results=$root/$build/tests/results
rm -rf "$prefix" "$results"
mkdir -p "$results"
stop_wine() { WINEPREFIX=$prefix "$wineserver" -k 2>/dev/null || true; }
trap stop_wine EXIT
echo "-- making a Wine prefix in $prefix"
tools/wine-run.sh "$prefix" wineboot --init >/dev/null 2>&1 ||
    {
        echo "FAIL: Wine could not make its prefix"
        exit 1
    }

status=0
ctest --test-dir "$build" --output-on-failure -j "${QUORVEL_JOBS:-8}" || status=$?

# GoogleTest's XML: one <testcase> per test, with result="skipped" for a skipped one.
shopt -s nullglob
xml=("$results"/*.xml)
if [ ${#xml[@]} -eq 0 ]; then
    echo "FAIL: the Windows test programs left no results"
    exit 1
fi
total=$(cat "${xml[@]}" | grep -c '<testcase ' || true)
skipped=$(cat "${xml[@]}" | grep '<testcase ' | grep -c 'result="skipped"' || true)
failed=$(cat "${xml[@]}" | grep -c '<failure ' || true)
# Only the test programs leave results; a check run by a script of its own (the architecture
# table) has none to leave.
programs=$(ctest --test-dir "$build" -N | grep -cE '^ *Test +#[0-9]+: test_' || true)
echo "Windows (MinGW-w64, under Wine): $((total - skipped)) tests ran, $skipped skipped," \
    "$failed failed, in ${#xml[@]} test programs"
if [ "${#xml[@]}" -lt "${programs:-0}" ]; then
    echo "FAIL: $((programs - ${#xml[@]})) of $programs test programs ended without results" \
        "(a crash: see its output above)"
    status=1
fi
exit $status
