#!/usr/bin/env bash
# Builds Quorvel with its benchmarks in build-bench/ and prints each measured figure beside its
# budget: the Google Benchmark figures, the command line against a bare Qt program, start-up
# time under a virtual X server, and peak memory of the window and of the command line.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
QUORVEL_BUILD_DIR=build-bench bash tools/setup.sh test -DQUORVEL_BUILD_BENCH=ON

build=$root/build-bench
quorvel=$build/src/quorvel
bench=$build/bench/quorvel_bench
bare=$build/bench/bare_pdf
bare_core=$build/bench/bare_core
window_timer=$build/bench/window_timer
bare_window=$build/bench/bare_window
design=$root/tests/fixtures/worked_example.arh
work=$(mktemp -d /tmp/quorvel-bench.XXXXXX)
export XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
xvfb_pid=""
app_pid=""

cleanup() {
    if [ -n "$app_pid" ]; then kill "$app_pid" 2>/dev/null || true; fi
    if [ -n "$xvfb_pid" ]; then kill "$xvfb_pid" 2>/dev/null || true; fi
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

rows=()
# row FIGURE MEASURED BUDGET VERDICT
row() { rows+=("$1|$2|$3|$4"); }
not_measured() { row "$1" "not measured" "$2" "-"; }
# verdict VALUE LIMIT: ok when VALUE < LIMIT.
verdict() { awk -v v="$1" -v l="$2" 'BEGIN { print (v < l) ? "ok" : "over" }'; }

# --- Google Benchmark: the median of five repetitions, in microseconds.
benchmarks=$work/benchmarks.csv
: >"$benchmarks"
if [ -x "$bench" ]; then
    echo "== running $bench (a minute or so)"
    "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
        --benchmark_format=csv 2>/dev/null >"$benchmarks" || true
fi
median_us() {
    awk -F, -v name="\"$1_median\"" '$1 == name {
        f = 1; if ($5 == "ns") f = 0.001; else if ($5 == "ms") f = 1000; else if ($5 == "s") f = 1e6
        printf "%.1f", $3 * f; found = 1 } END { if (!found) exit 1 }' "$benchmarks"
}
bench_row() {
    local figure=$1 name=$2 limit_us=$3 budget=$4 us
    if us=$(median_us "$name"); then
        row "$figure" "$us us" "$budget" "$(verdict "$us" "$limit_us")"
    else
        not_measured "$figure" "$budget"
    fi
}
bench_row "cross-arch profiles, six rows, sampled" BM_SixCrossArchProfilesSampled 50 "< 50 us"
bench_row "long-arch print sequence" BM_LongArchPrintSequence 200 "< 200 us"
bench_row "fit six stations with height and width" BM_FitSixStationsWithSize 20000 "< 20 ms"
bench_row "plate surface, 0.5 mm grid" BM_PlateSurfaceGrid 50000 "< 50 ms"
bench_row "plate contours at 1 mm" BM_PlateContours 50000 "< 50 ms"
bench_row "plate solid, 1 mm grid, 30000 facets" BM_PlateSolidFitted 150000 "< 150 ms"
bench_row "long-arch print sequence, searches at limit" BM_LongArchPrintSequenceSearchLimit \
    5000 "< 5000 us"
bench_row "long-arch print sequence, steep end slopes" BM_LongArchPrintSequenceSteepEnds \
    5000 "< 5000 us"
bench_row "violin cross-arch page, with its check bars" BM_ViolinCrossArchPrint 2000 "< 2000 us"
bench_row "violin long-arch page, with its check bars" BM_ViolinLongArchPrint 1000 "< 1000 us"
bench_row "Draw full arches, 1600 x 1000 picture" BM_DrawCrossArchesPicture1600x1000/0 \
    8000 "< 8000 us"
bench_row "Draw half arches, 1600 x 1000 picture" BM_DrawCrossArchesPicture1600x1000/1 \
    8000 "< 8000 us"

# --- Whole processes, no display: print against the bare Qt program, PDF and SVG.
now_ms() { echo $(($(date +%s%N) / 1000000)); }
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM)
# Milliseconds one run of the command takes, from bash's own clock (no process of its own).
run_ms() {
    local start=$EPOCHREALTIME
    "$@" >/dev/null 2>&1 || return 1
    awk -v a="$start" -v b="$EPOCHREALTIME" 'BEGIN { printf "%.3f", (b - a) * 1000 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Paired runs: the bare program and quorvel one after the other, 31 times after a warm-up each,
# so a busy moment of the machine weighs on both; prints "RATIO QUORVEL_MS BARE_MS", medians.
paired() {
    local bare_out=$1 n=31 i b q
    shift
    local ratios=() qs=() bs=()
    run_ms "${nodisplay[@]}" "$bare" "$bare_out" >/dev/null || return 1
    run_ms "$@" >/dev/null || return 1
    for ((i = 0; i < n; i++)); do
        b=$(run_ms "${nodisplay[@]}" "$bare" "$bare_out") || return 1
        q=$(run_ms "$@") || return 1
        bs+=("$b")
        qs+=("$q")
        ratios+=("$(awk -v q="$q" -v b="$b" 'BEGIN { printf "%.4f", (b > 0) ? q / b : 99 }')")
    done
    echo "$(printf '%s\n' "${ratios[@]}" | median) $(printf '%s\n' "${qs[@]}" | median)" \
        "$(printf '%s\n' "${bs[@]}" | median)"
}
if [ -x "$bare" ]; then
    echo "== timing quorvel print against bare_pdf, paired"
fi
for kind in cross long; do
    for ext in pdf svg; do
        figure="quorvel print $kind, $ext, whole process"
        if [ -x "$bare" ] && [ -x "$quorvel" ] &&
            figures=$(paired "$work/bare.$ext" "${nodisplay[@]}" "$quorvel" print "$kind" \
                "$design" -o "$work/$kind.$ext"); then
            read -r ratio ms bare_ms <<<"$figures"
            row "$figure" "$(printf '%.0f ms = %.2f x bare (%.0f ms)' "$ms" "$ratio" "$bare_ms")" \
                "<= 1.2 x bare" "$(awk -v r="$ratio" 'BEGIN { print (r <= 1.2) ? "ok" : "over" }')"
        else
            not_measured "$figure" "<= 1.2 x bare"
        fi
    done
done

# Paired runs of two commands, as above; prints "RATIO FIRST_MS SECOND_MS" for the first over
# the second. The two commands are separated by "--".
paired_commands() {
    local first=() second=() n=31 i a b
    while [ "$1" != "--" ]; do
        first+=("$1")
        shift
    done
    shift
    second=("$@")
    local ratios=() as=() bs=()
    run_ms "${first[@]}" >/dev/null || return 1
    run_ms "${second[@]}" >/dev/null || return 1
    for ((i = 0; i < n; i++)); do
        b=$(run_ms "${second[@]}") || return 1
        a=$(run_ms "${first[@]}") || return 1
        as+=("$a")
        bs+=("$b")
        ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", (b > 0) ? a / b : 99 }')")
    done
    echo "$(printf '%s\n' "${ratios[@]}" | median) $(printf '%s\n' "${as[@]}" | median)" \
        "$(printf '%s\n' "${bs[@]}" | median)"
}
# The cut files against the bare page: a cut file is no more work than a page of lines.
for export in "cross dxf" "cross svg" "long dxf" "long svg"; do
    read -r kind ext <<<"$export"
    figure="quorvel export $kind, $ext, whole process"
    if [ -x "$bare" ] && [ -x "$quorvel" ] &&
        figures=$(paired "$work/bare.svg" "${nodisplay[@]}" "$quorvel" export "$kind" "$design" \
            -o "$work/cut-$kind.$ext"); then
        read -r ratio ms bare_ms <<<"$figures"
        row "$figure" "$(printf '%.0f ms = %.2f x bare svg (%.0f ms)' "$ms" "$ratio" "$bare_ms")" \
            "<= 1.0 x bare" "$(awk -v r="$ratio" 'BEGIN { print (r <= 1.0) ? "ok" : "over" }')"
    else
        not_measured "$figure" "<= 1.0 x bare"
    fi
done

# The plate map on paper against a cross-arch page.
figure="quorvel map to PDF, whole process"
if [ -x "$quorvel" ] &&
    figures=$(paired_commands "${nodisplay[@]}" "$quorvel" map "$design" -o "$work/map.pdf" \
        -- "${nodisplay[@]}" "$quorvel" print cross "$design" -o "$work/page-cross.pdf"); then
    read -r ratio ms print_ms <<<"$figures"
    row "$figure" "$(printf '%.0f ms = %.2f x print cross pdf (%.0f ms)' "$ms" "$ratio" \
        "$print_ms")" "<= 2 x print" "$(awk -v r="$ratio" 'BEGIN { print (r <= 2) ? "ok" : "over" }')"
else
    not_measured "$figure" "<= 2 x print"
fi

# A cello's tiled cross arches, every sheet in one PDF, against a violin's single page.
cello=$root/tests/fixtures/cello.arh
figure="quorvel print cross, cello PDF, whole process"
if [ -x "$quorvel" ] &&
    figures=$(paired_commands "${nodisplay[@]}" "$quorvel" print cross "$cello" \
        -o "$work/cello-cross.pdf" -- "${nodisplay[@]}" "$quorvel" print cross "$design" \
        -o "$work/page-cross.pdf"); then
    read -r ratio ms violin_ms <<<"$figures"
    row "$figure" "$(printf '%.0f ms = %.2f x violin page (%.0f ms)' "$ms" "$ratio" "$violin_ms")" \
        "< 2 x violin page" "$(awk -v r="$ratio" 'BEGIN { print (r < 2) ? "ok" : "over" }')"
else
    not_measured "$figure" "< 2 x violin page"
fi
# What tiling adds to a violin page that fits: its sheet plan, against that page's whole process.
figure="sheet plan of a violin page, against its whole process"
if [ -n "${violin_ms:-}" ] && plan_us=$(median_us BM_ViolinSheetPlan); then
    share=$(awk -v p="$plan_us" -v w="$violin_ms" 'BEGIN { printf "%.2f", (w > 0) ? p / (w * 10) : 99 }')
    row "$figure" "$(printf '%s us = %s %% of print cross pdf (%.0f ms)' "$plan_us" "$share" \
        "$violin_ms")" "< 1 % (not measurable)" \
        "$(awk -v s="$share" 'BEGIN { print (s < 1) ? "ok" : "over" }')"
else
    not_measured "$figure" "< 1 % (not measurable)"
fi

# The commands that draw nothing against a bare program that starts a QCoreApplication.
measured_csv=$work/measured.csv
{
    echo "station,y_mm,height_mm"
    for station in LB LC C-Bout UC UB; do
        awk -v s="$station" 'BEGIN { for (y = -50; y <= 50; y += 5) {
            h = 15 * (1 - (y / 110) ^ 2); printf "%s,%g,%.3f\n", s, y, h } }'
    done
} >"$measured_csv"
for command in "--version" "show" "fit"; do
    case "$command" in
        --version) words=(--version) ;;
        show) words=(show "$design") ;;
        fit) words=(fit "$design" "$measured_csv" --also-size) ;;
    esac
    figure="quorvel $command, whole process"
    if [ -x "$bare_core" ] && [ -x "$quorvel" ] &&
        figures=$(paired_commands "${nodisplay[@]}" "$quorvel" "${words[@]}" \
            -- "${nodisplay[@]}" "$bare_core"); then
        read -r ratio ms core_ms <<<"$figures"
        row "$figure" "$(printf '%.1f ms = %.2f x bare core (%.1f ms)' "$ms" "$ratio" "$core_ms")" \
            "<= 1.5 x bare core" "$(awk -v r="$ratio" 'BEGIN { print (r <= 1.5) ? "ok" : "over" }')"
    else
        not_measured "$figure" "<= 1.5 x bare core"
    fi
done

# --- Peak memory of the command line: maximum resident set, KiB, as MB of 10^6 bytes.
figure="peak memory, command line (print cross)"
if [ -x /usr/bin/time ] && [ -x "$quorvel" ] &&
    kib=$("${nodisplay[@]}" /usr/bin/time -f %M "$quorvel" print cross "$design" \
        -o "$work/mem.pdf" 2>&1 >/dev/null | tail -1) && [[ "$kib" =~ ^[0-9]+$ ]]; then
    mb=$(awk -v k="$kib" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }')
    row "$figure" "$mb MB" "< 80 MB" "$(verdict "$mb" 80)"
else
    not_measured "$figure" "< 80 MB"
fi

# The largest picture draw makes: the image itself is 400 MB; its encoding goes straight to disk.
figure="peak memory, draw cross 10000 x 10000 BMP"
if [ -x /usr/bin/time ] && [ -x "$quorvel" ] &&
    kib=$("${nodisplay[@]}" /usr/bin/time -f %M "$quorvel" draw cross "$design" \
        -o "$work/big.bmp" --size 10000x10000 2>&1 >/dev/null | tail -1) &&
    [[ "$kib" =~ ^[0-9]+$ ]]; then
    mb=$(awk -v k="$kib" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }')
    row "$figure" "$mb MB" "< 460 MB (the image and little more)" "$(verdict "$mb" 460)"
else
    not_measured "$figure" "< 460 MB (the image and little more)"
fi
rm -f "$work/big.bmp"

# The plate map's largest files at a quarter-millimetre grid go to disk as they are made: the
# height grid is the only thing held whole.
for ending in stl png csv; do
    figure="peak memory, map --grid 0.25 -o OUT.$ending"
    if [ -x /usr/bin/time ] && [ -x "$quorvel" ] &&
        kib=$("${nodisplay[@]}" /usr/bin/time -f %M "$quorvel" map "$design" --grid 0.25 \
            -o "$work/map.$ending" 2>&1 >/dev/null | tail -1) && [[ "$kib" =~ ^[0-9]+$ ]]; then
        mb=$(awk -v k="$kib" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }')
        row "$figure" "$mb MB" "< 64 MB" "$(verdict "$mb" 64)"
    else
        not_measured "$figure" "< 64 MB"
    fi
    rm -f "$work/map.$ending"
done

# --- Start-up and the window's memory, under Xvfb. The timer watches the server for the
# program's windows as they map: the splash, then the main window (medians of 9 runs, a bare
# window's own map beside them).
source "$root/tools/xvfb.sh"
splash_figure="splash on screen, after start"
window_figure="main window mapped, after the splash's 2 s"
memory_figure="peak memory, window (VmHWM)"
if command -v Xvfb >/dev/null && command -v xdotool >/dev/null && [ -x "$quorvel" ] &&
    start_xvfb; then
    echo "== timing start-up under Xvfb ($DISPLAY)"
    splashes=()
    afters=()
    bares=()
    if [ -x "$window_timer" ] && [ -x "$bare_window" ]; then
        for attempt in 1 2 3 4 5 6 7 8 9; do
            home=$work/timed$attempt
            mkdir -p "$home/arching-files"
            cp "$design" "$home/quorvel.par"
            printf '%s\r\n' "$home/arching-files" >"$home/Dirfile.ini"
            if read -r first named < <(QT_QPA_PLATFORM=xcb "$window_timer" "Quorvel Home Page" \
                15000 "$quorvel" --home "$home" 2>/dev/null); then
                splashes+=("$first")
                afters+=("$(awk -v a="$first" -v b="$named" 'BEGIN { printf "%.1f", b - a - 2000 }')")
            fi
            if read -r first _ < <(QT_QPA_PLATFORM=xcb "$window_timer" "Quorvel Home Page" 5000 \
                "$bare_window" 2>/dev/null); then
                bares+=("$first")
            fi
        done
    fi
    if [ ${#splashes[@]} -gt 0 ] && [ ${#bares[@]} -gt 0 ]; then
        splash_ms=$(printf '%s\n' "${splashes[@]}" | median)
        after_ms=$(printf '%s\n' "${afters[@]}" | median)
        bare_ms=$(printf '%s\n' "${bares[@]}" | median)
        row "$splash_figure" "$(printf '%.0f ms (a bare window: %.0f ms)' "$splash_ms" "$bare_ms")" \
            "<= 50 ms" "$(awk -v v="$splash_ms" 'BEGIN { print (v <= 50) ? "ok" : "over" }')"
        row "$window_figure" "$(printf '%.0f ms' "$after_ms")" "<= 50 ms" \
            "$(awk -v v="$after_ms" 'BEGIN { print (v <= 50) ? "ok" : "over" }')"
    else
        not_measured "$splash_figure" "<= 50 ms"
        not_measured "$window_figure" "<= 50 ms"
    fi
    # The window's memory a second after it shows, the highest of three runs.
    hwm=""
    for attempt in 1 2 3; do
        home=$work/home$attempt
        mkdir -p "$home/arching-files"
        cp "$design" "$home/quorvel.par"
        printf '%s\r\n' "$home/arching-files" >"$home/Dirfile.ini"
        start=$(now_ms)
        QT_QPA_PLATFORM=xcb "$quorvel" --home "$home" >/dev/null 2>&1 &
        app_pid=$!
        shown=""
        while [ $(($(now_ms) - start)) -lt 15000 ]; do
            if xdotool search --onlyvisible --name '^Quorvel Home Page - ' >/dev/null 2>&1; then
                shown=$(now_ms)
                break
            fi
            sleep 0.01
        done
        if [ -n "$shown" ]; then
            sleep 1
            kib=$(awk '/^VmHWM:/ { print $2 }' "/proc/$app_pid/status" 2>/dev/null || true)
            if [ -n "$kib" ] && { [ -z "$hwm" ] || [ "$kib" -gt "$hwm" ]; }; then hwm=$kib; fi
        fi
        kill "$app_pid" 2>/dev/null || true
        wait "$app_pid" 2>/dev/null || true
        app_pid=""
    done
    if [ -n "$hwm" ]; then
        mb=$(awk -v k="$hwm" 'BEGIN { printf "%.1f", k * 1024 / 1e6 }')
        row "$memory_figure" "$mb MB" "< 120 MB" "$(verdict "$mb" 120)"
    else
        not_measured "$memory_figure" "< 120 MB"
    fi
else
    not_measured "$splash_figure" "<= 50 ms"
    not_measured "$window_figure" "<= 50 ms"
    not_measured "$memory_figure" "< 120 MB"
fi

echo
printf '%-46s  %-40s  %-14s  %s\n' "figure" "measured" "budget" "ok/over"
printf '%-46s  %-40s  %-14s  %s\n' "------" "--------" "------" "-------"
for r in "${rows[@]}"; do
    IFS='|' read -r figure measured budget result <<<"$r"
    printf '%-46s  %-40s  %-14s  %s\n' "$figure" "$measured" "$budget" "$result"
done
