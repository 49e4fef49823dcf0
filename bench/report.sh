#!/usr/bin/env bash
# Times `dtuconf-cli report` of a 128-variable project with a unit transcript, the whole process (start-up,
# reading, layout, PDF with the Chinese font embedded), then the same with the PLC's readings of every variable
# (`--plc-log`, read from dtusim's PLC in blocks beforehand). Goal: at most 300 ms each.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/time_runs.sh
build=${BUILD_DIR:-build}
runs=${RUNS:-10}

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j2 --target dtuconf-cli bench_export bench_report dtusim >/dev/null

work=$(mktemp -d)
sim=
cleanup() {
    [[ -n $sim ]] && kill "$sim" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
"$build/bench/bench_export" --make-project "$work/full.cloudv22"
cat >"$work/unit.log" <<'LOG'
2025-03-01 09:30:12.204 串口 133/133 第1次 发送 AT+SET4X@1\r\n
2025-03-01 09:30:12.405 串口 133/133 第1次 接收 \r\nOK\r\n
2025-03-01 09:30:12.406 串口 结果 下载成功！
2025-03-01 09:30:13.000 串口 查询设备信息 第1次 接收 \r\n+MINFO: 型号：4G DTU，固件：V2.2.0，IMEI：861234567890123\r\n\r\nOK\r\n
2025-03-01 09:30:13.001 串口 结果 应答 80 字节
2025-03-01 09:30:14.000 串口 查询信号强度 第1次 接收 \r\n+CSQ: 24,99\r\n\r\nOK\r\n
2025-03-01 09:30:14.001 串口 结果 应答 20 字节
LOG

echo "== in-process (bench_report)"
"$build/bench/bench_report" --runs 10
printf 'whole process, dtuconf-cli report of 128 variables (ms): '
time_runs "$build/src/dtuconf-cli" report "$work/full.cloudv22" -o "$work/report.pdf" --unit-log "$work/unit.log"
echo "PDF: $(stat -c %s "$work/report.pdf") bytes, $(pdfinfo "$work/report.pdf" 2>/dev/null | awk '/^Pages/ {print $2}') pages"
"$build/tools/dtusim/dtusim" --plc --project "$work/full.cloudv22" --timeout 300 >"$work/sim" &
sim=$!
for _ in $(seq 50); do [[ -s "$work/sim" ]] && break; sleep 0.1; done
# Not every variable need read well: a status other than ok is a row of the table like any other.
"$build/src/dtuconf-cli" plc read "$work/full.cloudv22" --port "$(head -1 "$work/sim")" --blocks --json \
    >"$work/plc.json" || true
printf 'whole process, with the PLC readings of 128 variables (ms): '
time_runs "$build/src/dtuconf-cli" report "$work/full.cloudv22" -o "$work/plc.pdf" --unit-log "$work/unit.log" \
    --plc-log "$work/plc.json"
echo "PDF: $(stat -c %s "$work/plc.pdf") bytes, $(pdfinfo "$work/plc.pdf" 2>/dev/null | awk '/^Pages/ {print $2}') pages"
echo "load average: $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cores"
