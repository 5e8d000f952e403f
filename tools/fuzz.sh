#!/usr/bin/env bash
# Runs each fuzzer for a bounded time on its seed corpus; any crash, leak, hang or sanitizer
# report fails. New inputs go to a scratch folder; a crash input is kept in fuzz/crashes/.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
seconds=${2:-20}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p fuzz/crashes
status=0
for fuzzer in "$build"/fuzz/fuzz_*; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    corpus=fuzz/corpus/${name#fuzz_}
    mkdir -p "$scratch/$name"
    echo "-- $name ($seconds s)"
    if ! "$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -artifact_prefix=fuzz/crashes/"$name"- -print_final_stats=1 \
        "$scratch/$name" "$corpus" >"$scratch/$name.log" 2>&1; then
        tail -n 40 "$scratch/$name.log"
        status=1
    fi
    grep -E "^stat::number_of_executed_units|^Done" "$scratch/$name.log" | tail -n 2 || true
done
exit $status
