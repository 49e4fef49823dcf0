# Sourced by the benchmarks: time_runs CMD... prints min / median / max wall time in ms of running CMD $runs
# times. A status other than 0 stops the benchmark, unless it is one of $ok_status (e.g. diff's 1).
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
