#!/usr/bin/env bash
# Runs each fuzzer for a bounded time on its seed corpus; any crash, leak, hang or sanitizer
# report fails. New inputs go to a scratch folder; a crash input is kept in fuzz/crashes/.
# Prints each run's edge coverage: the code under test is instrumented, so the figure grows
# with what the inputs reach, far above the harness's own few hundred edges.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
seconds=${2:-20}
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p fuzz/crashes

# A fuzzer's own options. The arching file's limits (an item of 32,767 bytes, 32,767 items) lie
# beyond libFuzzer's default of 4,096-byte inputs; its dictionary holds the format's tokens.
options_for() {
    case $1 in
        fuzz_arching_file) echo "-max_len=70000 -dict=fuzz/arching_file.dict" ;;
    esac
}

# "#1234 DONE cov: 1539 ft: 4939 corp: 354/85Kb ..." -> the word after the given label.
field() { sed -nE "s/.* $1: ([^ ]+).*/\1/p" <<<"$2"; }

status=0
for fuzzer in "$build"/fuzz/fuzz_*; do
    [ -x "$fuzzer" ] || continue
    name=$(basename "$fuzzer")
    corpus=fuzz/corpus/${name#fuzz_}
    mkdir -p "$scratch/$name"
    echo "-- $name ($seconds s)"
    # shellcheck disable=SC2046
    if ! "$fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
        -artifact_prefix=fuzz/crashes/"$name"- -print_final_stats=1 $(options_for "$name") \
        "$scratch/$name" "$corpus" >"$scratch/$name.log" 2>&1; then
        tail -n 40 "$scratch/$name.log"
        status=1
    fi
    start=$(grep -E '^#[0-9]+[[:space:]]+INITED' "$scratch/$name.log" | tail -n 1 || true)
    done=$(grep -E '^#[0-9]+[[:space:]]+DONE' "$scratch/$name.log" | tail -n 1 || true)
    runs=$(sed -nE 's/^stat::number_of_executed_units: *([0-9]+).*/\1/p' "$scratch/$name.log")
    if [ -n "$done" ]; then
        echo "   coverage: $(field cov "$done") edges ($(field cov "$start") from the seeds)," \
            "$(field ft "$done") features, corpus $(field corp "$done"), ${runs:-?} runs"
    else
        echo "   coverage: not reported (the run did not finish)"
    fi
done
exit $status
