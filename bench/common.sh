# Sourced by the benchmarks once they stand at the repository's root (`cd "$(dirname "$0")/.."`):
#   $build                 the build folder, BUILD_DIR or build
#   bench_build TARGET...  configures $build as an optimised build and builds the targets, quietly
#   bench_work             makes $work, a folder that goes at exit with every process bench_sim started
#   bench_home             a home of the run's own in $work: the window remembers its choices, the user's stay out
#   bench_sim FILE ARGS... starts dtusim with ARGS, its output in FILE, and waits for its first line (the port or
#                          the relay's address, read with `head -1 FILE`)
#   bench_stop_sims        ends every simulator started so far
#   time_runs CMD...       min / median / max wall time in ms of running CMD $runs times; a status other than 0
#                          stops the benchmark unless it is one of $ok_status (e.g. diff's 1)
#   load_average           the machine's load, which says how far the figures can be trusted
build=${BUILD_DIR:-build}
bench_pids=()

bench_build() {
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$build" -j2 --target "$@" >/dev/null
}

bench_stop_sims() {
    local pid
    for pid in "${bench_pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    bench_pids=()
}

bench_cleanup() {
    bench_stop_sims
    rm -rf "${work:-}"
}

bench_work() {
    work=$(mktemp -d)
    trap bench_cleanup EXIT
}

bench_home() {
    export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share" \
        XDG_CACHE_HOME="$work/home/.cache" XDG_STATE_HOME="$work/home/.local/state"
    mkdir -p "$XDG_CONFIG_HOME"
}

bench_sim() {
    local out=$1
    shift
    rm -f "$out"
    "$build/tools/dtusim/dtusim" "$@" >"$out" &
    bench_pids+=($!)
    # Its first line says where it listens; five seconds are plenty for a simulator that starts at all.
    for _ in $(seq 50); do
        [[ -s "$out" ]] && return 0
        sleep 0.1
    done
    echo "dtusim $* did not start" >&2
    exit 1
}

time_runs() {
    local times=() start end status
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        status=0
        "$@" >/dev/null || status=$?
        end=$(date +%s%N)
        if [ "$status" -ne 0 ] && [[ " ${ok_status:-} " != *" $status "* ]]; then
            echo "time_runs: $* exited with $status" >&2
            return 1
        fi
        times+=($(((end - start) / 1000)))
    done
    printf '%s\n' "${times[@]}" | sort -n | awk '
        { t[NR] = $1 }
        END { printf "min %.2f  median %.2f  max %.2f\n", t[1] / 1000, t[int((NR + 1) / 2)] / 1000, t[NR] / 1000 }'
}

load_average() {
    echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
}
