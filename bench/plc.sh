#!/usr/bin/env bash
# Times `dtuconf-cli plc read` of 128 variables against dtusim's PLC answering after 20 ms, one by one (the unit's
# pacing) and in blocks, with the requests each sent. Goal: the one-by-one pass takes 128 x (reply time + command
# interval) within 5 %, the reply time being the mean the pass measured; in blocks the fewest requests the
# 125-register limit allows (two for 128 registers in a row). Each pass is run RUNS times (default 3), the median
# shown. Takes about a minute and a half.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${RUNS:-3}
delay=${DELAY_MS:-20}

bench_build dtuconf-cli dtusim
bench_work

# 128 unsigned 16-bit holding registers of station 1 in a row, 9600 8 N 1, reply wait 100 ms, interval 200 ms.
python3 - "$work/plc.json" <<'PY'
import json, sys
variables = [{"station": 1, "regType": 3, "dataType": 2, "address": i, "decimals": 0, "wordOrder": 0,
              "kindReserved": 0, "formatReserved": 0, "bindName": "V%d" % i, "varName": "v%d" % i, "writable": 0,
              "secure": 0, "stored": 0, "unitText": "", "periodText": "5", "scaled": 0, "outFloat": 0,
              "inMaxText": "0", "inMinText": "0", "outMaxText": "0", "outMinText": "0"} for i in range(128)]
json.dump({"serialCode": 2064, "uploadPeriod": 60, "replyWait": 100, "commandInterval": 200, "protocol": 0,
           "systemVariables": False, "variables": variables}, open(sys.argv[1], "w"))
PY
bench_sim "$work/sim" --plc --project "$work/plc.json" --delay "$delay" --timeout 900
port=$(head -1 "$work/sim")

# pass NAME ARGS...: RUNS passes; prints the median's wall time, its requests, mean reply time and the goal.
pass() {
    local name=$1
    shift
    for ((i = 0; i < runs; i++)); do
        start=$(date +%s%N)
        "$build/src/dtuconf-cli" plc read "$work/plc.json" --port "$port" --json "$@" >"$work/$name.$i.json"
        end=$(date +%s%N)
        echo "$(((end - start) / 1000000)) $i" >>"$work/$name.times"
    done
    read -r wall median < <(sort -n "$work/$name.times" | sed -n "$(((runs + 1) / 2))p")
    python3 - "$name" "$wall" "$work/$name.$median.json" <<'PY'
import json, sys
name, wall, path = sys.argv[1], int(sys.argv[2]), sys.argv[3]
o = json.load(open(path))
replies = [v["replyMs"] for v in o["variables"] if v["replyMs"] is not None]
mean = sum(replies) / len(replies)
line = "%-10s %7.2f s  %3d requests  mean reply %5.1f ms" % (name, wall / 1000, o["requests"], mean)
if name == "one-by-one":
    goal = 128 * (mean + 200) / 1000
    line += "  goal 128 x (reply + 200 ms) = %.2f s, off by %+.1f %%" % (goal, 100 * (wall / 1000 - goal) / goal)
print(line)
PY
}

echo "plc read of 128 variables, dtusim's PLC answering after $delay ms, median of $runs runs"
pass one-by-one
pass blocks --blocks
