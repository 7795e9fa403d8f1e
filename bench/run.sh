#!/usr/bin/env bash
# Start-up benchmark: how long the calculator takes to map its window, and its peak memory,
# against a bare Qt Widgets program with the same eight controls (bench/reference.cpp), on a
# private Xvfb. The two run in turn, A B A B ..., after one warm-up each; medians are reported.
# With --instructions it counts instead the instructions each executes (valgrind's callgrind),
# from exec until the window, closed as soon as it is mapped, is gone; PAIRS is then the number
# of counted runs of each (default 5).
#
#   bench/run.sh [--build-dir DIR] [--no-build] [--calc EXE] [--ref EXE] [--mapwait EXE] [--instructions] [PAIRS]
#
# By default builds build/bench (Release, no tests) and runs 10 pairs. --no-build uses the
# binaries as they are (from --build-dir, or the ones named).
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_dir="$root/build/bench"
build=1
calc="" ref="" mapwait=""
pairs=""
instructions=0

usage() {
    sed -n '6p' "$0" | sed 's/^#  *//' >&2
    exit "${1:-2}"
}

while (($#)); do
    case $1 in
    --build-dir) build_dir=${2:?}; shift 2 ;;
    --no-build) build=0; shift ;;
    --calc) calc=${2:?}; shift 2 ;;
    --ref) ref=${2:?}; shift 2 ;;
    --mapwait) mapwait=${2:?}; shift 2 ;;
    --instructions) instructions=1; shift ;;
    -h | --help) usage 0 ;;
    *)
        [[ $1 =~ ^[1-9][0-9]*$ ]] || usage
        pairs=$1; shift ;;
    esac
done

if ((instructions)); then
    pairs=${pairs:-5}
    command -v valgrind >/dev/null || { echo "run.sh: valgrind is missing" >&2; exit 1; }
else
    pairs=${pairs:-10}
fi
calc=${calc:-$build_dir/calculator/zenthcalc}
ref=${ref:-$build_dir/bench/zenth_reference}
mapwait=${mapwait:-$build_dir/bench/mapwait}

if ((build)); then
    generator=()
    [[ -f $build_dir/CMakeCache.txt ]] || generator=(-G Ninja)
    cmake -S "$root" -B "$build_dir" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release \
        -DZENTH_TESTS=OFF -DZENTH_BENCH=ON >/dev/null
    cmake --build "$build_dir" -j4 --target zenthcalc zenth_reference mapwait >/dev/null
fi
for exe in "$calc" "$ref" "$mapwait"; do
    [[ -x $exe ]] || { echo "run.sh: $exe is missing; build it first" >&2; exit 1; }
done

tmp=$(mktemp -d)
xvfb_pid=""
cleanup() {
    if [[ -n $xvfb_pid ]]; then
        kill "$xvfb_pid" 2>/dev/null || true
        wait "$xvfb_pid" 2>/dev/null || true
    fi
    rm -rf "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# The server picks a free display itself and writes its number once it accepts connections.
Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$tmp/display" 2>"$tmp/xvfb.log" &
xvfb_pid=$!
display=""
for _ in $(seq 200); do
    if [[ $(cat "$tmp/display") == *[0-9]* ]]; then
        display=:$(head -n1 "$tmp/display")
        break
    fi
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.05
done
if [[ -z $display ]]; then
    echo "run.sh: Xvfb did not start" >&2
    cat "$tmp/xvfb.log" >&2
    exit 1
fi
mkdir -m 700 "$tmp/xdg"

# With --instructions each run is counted under callgrind, whose figures repeat where a clock's
# do not. What would vary from run to run is pinned: addresses (setarch -R), Qt's hash seed, and
# the session bus, which is absent here; without an address both programs would start one
# through dbus-launch. The first dump, on entering xcb_map_window, is the part up to the map.
extra_env=() wrapper=() limits=(-t 30 -c 10)
if ((instructions)); then
    extra_env=(QT_HASH_SEED=0 DBUS_SESSION_BUS_ADDRESS="unix:path=$tmp/no-bus")
    wrapper=(setarch "$(uname -m)" -R valgrind --tool=callgrind --dump-before=xcb_map_window
        --callgrind-out-file="$tmp/cg.out")
    limits=(-t 300 -c 300)
fi

# One run: appends its figures to $tmp/<name> unless it is the warm-up: "map_us maxrss_kib", or
# with --instructions "instructions instructions_to_map".
run_one() {
    local name=$1 exe=$2 out figures
    rm -f "$tmp"/cg.out*
    if ! out=$(env DISPLAY="$display" LC_ALL=C.UTF-8 QT_QPA_PLATFORM=xcb \
        XDG_RUNTIME_DIR="$tmp/xdg" "${extra_env[@]}" \
        "$mapwait" "${limits[@]}" -- "${wrapper[@]}" "$exe" 2>"$tmp/stderr"); then
        echo "run.sh: $name failed: $out" >&2
        cat "$tmp/stderr" >&2
        exit 1
    fi
    [[ $out =~ map_us=([0-9]+)\ maxrss_kib=([0-9]+)\ status=0 ]] ||
        { echo "run.sh: $name: unexpected output: $out" >&2; exit 1; }
    figures="${BASH_REMATCH[1]} ${BASH_REMATCH[2]}"
    if ((instructions)); then
        figures=$(awk '/^totals:/ { all += $2; if (FILENAME ~ /\.1$/) to_map = $2 }
            END { if (all) print all, to_map + 0 }' "$tmp"/cg.out*)
        [[ -n $figures ]] ||
            { echo "run.sh: $name: no instruction count" >&2; cat "$tmp/stderr" >&2; exit 1; }
    fi
    [[ ${3:-} == warm-up ]] || echo "$figures" >>"$tmp/$name"
}

run_one calculator "$calc" warm-up
run_one reference "$ref" warm-up
for ((i = 0; i < pairs; ++i)); do
    run_one calculator "$calc"
    run_one reference "$ref"
done

if ((instructions)); then
    echo "instructions on Xvfb $display (callgrind), $pairs runs each, medians"
    for name in calculator reference; do
        sort -n -k1,1 "$tmp/$name" | awk -v name="$name" '{ a[NR] = $1; m[NR] = $2 }
            END {
                i = int((NR + 1) / 2)
                printf "%s %d %d %d %d\n", name, a[i], m[i], a[1], a[NR]
            }'
    done >"$tmp/medians"
    awk '{ v[$1] = $2; m[$1] = $3; lo[$1] = $4; hi[$1] = $5 }
        END {
            printf "%-12s %14s %14s %10s\n", "", "in all (M)", "to map (M)", "spread"
            for (k = 0; k < 2; ++k) {
                n = k ? "reference" : "calculator"
                printf "%-12s %14.2f %14.2f %9.3f%%\n", n, v[n] / 1e6, m[n] / 1e6,
                    100 * (hi[n] - lo[n]) / v[n]
            }
            to_map = (m["calculator"] && m["reference"]) ? \
                sprintf("%.3f", m["calculator"] / m["reference"]) : "n/a"
            printf "ratio instructions=%.3f to_map=%s\n", v["calculator"] / v["reference"], to_map
        }' "$tmp/medians"
    exit 0
fi

median() { # column file
    cut -d' ' -f"$1" "$2" | sort -n | awk '{ v[NR] = $1 }
        END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}
calc_us=$(median 1 "$tmp/calculator") calc_kib=$(median 2 "$tmp/calculator")
ref_us=$(median 1 "$tmp/reference") ref_kib=$(median 2 "$tmp/reference")

echo "start-up on Xvfb $display, $pairs pairs, medians"
awk -v cu="$calc_us" -v ck="$calc_kib" -v ru="$ref_us" -v rk="$ref_kib" 'BEGIN {
    printf "%-12s %12s %16s\n", "", "map (ms)", "peak RSS (KiB)"
    printf "%-12s %12.1f %16d\n", "calculator", cu / 1000, ck
    printf "%-12s %12.1f %16d\n", "reference", ru / 1000, rk
    printf "ratio time=%.2f rss=%.2f\n", cu / ru, ck / rk
}'
