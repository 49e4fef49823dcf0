#!/usr/bin/env bash
# The window's responsiveness during 连续读取: the main window on the offscreen platform with 128 variables
# (half of them scaled), reading them pass after pass from dtusim's PLC answering after 20 ms, 10 ms between
# requests (a reading every 30 ms or so, each changing two cells of the list). Every turn of the event loop is
# timed. Goal: no turn longer than 50 ms. Each run reads PASSES passes (default 3); RUNS runs (default 3).
#   bench/plcwatch.sh
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${RUNS:-3}
passes=${PASSES:-3}
delay=${DELAY_MS:-20}

bench_build bench_plcwatch dtusim
bench_work
bench_home

# 128 holding registers of station 1, signed 16-bit with a decimal and a unit; the odd ones scaled.
python3 - "$work/plc.json" <<'PY'
import json, sys
variables = [{"station": 1, "regType": 3, "dataType": 1, "address": i, "decimals": 1, "wordOrder": 0,
              "kindReserved": 0, "formatReserved": 0, "bindName": "V%d" % i, "varName": "温度%d" % i,
              "writable": 0, "secure": 0, "stored": 0, "unitText": "℃", "periodText": "5", "scaled": i % 2,
              "outFloat": 0, "inMaxText": "1000", "inMinText": "-1000", "outMaxText": "100", "outMinText": "0"}
             for i in range(128)]
json.dump({"serialCode": 2064, "uploadPeriod": 60, "replyWait": 100, "commandInterval": 10, "protocol": 0,
           "systemVariables": False, "variables": variables}, open(sys.argv[1], "w"), ensure_ascii=False)
PY
bench_sim "$work/sim" --plc --project "$work/plc.json" --delay "$delay" --timeout 900
port=$(head -1 "$work/sim")

echo "连续读取 of 128 variables in the window, dtusim's PLC answering after $delay ms, $passes passes a run"
for run in $(seq "$runs"); do
    echo "run $run:"
    "$build/bench/bench_plcwatch" --project "$work/plc.json" --port "$port" --passes "$passes" | sed 's/^/  /'
done
load_average
