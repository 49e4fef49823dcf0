#!/usr/bin/env bash
# Times `dtuconf-cli report` of a 128-variable project with a unit transcript, the whole process (start-up,
# reading, layout, PDF with the Chinese font embedded), then the same with the PLC's readings of every variable
# (`--plc-log`, read from dtusim's PLC in blocks beforehand). Goal: at most 300 ms each.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${RUNS:-10}

bench_build dtuconf-cli bench_export bench_report dtusim
bench_work
"$build/bench/bench_export" --make-project "$work/full.cloudv22"
# A unit's transcript in the saved layout: the download, the device information and the signal, as a session
# writes them (the words after the fixed fields are not read).
cat >"$work/unit.log" <<'LOG'
2025-03-01 09:30:12.000 serial - - open /dev/ttyUSB0 串口 已打开
2025-03-01 09:30:12.001 serial download - start - 串口 开始 下载配置
2025-03-01 09:30:12.204 serial 133/133 1 tx AT+SET4X@1\r\n 串口 133/133 第1次 发送 AT+SET4X@1\r\n
2025-03-01 09:30:12.405 serial 133/133 1 rx \r\nOK\r\n 串口 133/133 第1次 接收 \r\nOK\r\n
2025-03-01 09:30:12.406 serial download - end ok,133/133 串口 结果 下载成功！
2025-03-01 09:30:13.000 serial info - start - 串口 开始 查询设备信息
2025-03-01 09:30:13.000 serial info 1 rx \r\n+MINFO:\x20\xD0\xCD\xBA\xC5\xA3\xBA4G\x20DTU\xA3\xAC\xB9\xCC\xBC\xFE\xA3\xBAV2.2.0\xA3\xACIMEI\xA3\xBA861234567890123\r\n\r\nOK\r\n 串口 查询设备信息 第1次 接收 \r\n+MINFO: 型号：4G DTU，固件：V2.2.0，IMEI：861234567890123\r\n\r\nOK\r\n
2025-03-01 09:30:13.001 serial info - end ok 串口 结果 应答 67 字节
2025-03-01 09:30:14.000 serial signal - start - 串口 开始 查询信号强度
2025-03-01 09:30:14.000 serial signal 1 rx \r\n+CSQ:\x2024,99\r\n\r\nOK\r\n 串口 查询信号强度 第1次 接收 \r\n+CSQ: 24,99\r\n\r\nOK\r\n
2025-03-01 09:30:14.001 serial signal - end ok 串口 结果 应答 21 字节
LOG

echo "== in-process (bench_report)"
"$build/bench/bench_report" --runs 10
printf 'whole process, dtuconf-cli report of 128 variables (ms): '
time_runs "$build/src/dtuconf-cli" report "$work/full.cloudv22" -o "$work/report.pdf" --unit-log "$work/unit.log"
echo "PDF: $(stat -c %s "$work/report.pdf") bytes, $(pdfinfo "$work/report.pdf" 2>/dev/null | awk '/^Pages/ {print $2}') pages"
bench_sim "$work/sim" --plc --project "$work/full.cloudv22" --timeout 300
# Not every variable need read well: a status other than ok is a row of the table like any other.
"$build/src/dtuconf-cli" plc read "$work/full.cloudv22" --port "$(head -1 "$work/sim")" --blocks --json \
    >"$work/plc.json" || true
printf 'whole process, with the PLC readings of 128 variables (ms): '
time_runs "$build/src/dtuconf-cli" report "$work/full.cloudv22" -o "$work/plc.pdf" --unit-log "$work/unit.log" \
    --plc-log "$work/plc.json"
echo "PDF: $(stat -c %s "$work/plc.pdf") bytes, $(pdfinfo "$work/plc.pdf" 2>/dev/null | awk '/^Pages/ {print $2}') pages"
load_average
