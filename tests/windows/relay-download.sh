#!/usr/bin/env bash
# dtuconf-cli.exe downloads through the relay connection to the Linux simulator on 127.0.0.1: the unit receives
# exactly what the Linux `commands --connection relay` lists; and Ctrl+C in the middle of a download stops it
# between two commands with exit status 130 and the "已确认 k / N" line, k being what the unit received.
# (The serial connection cannot be tried: Wine's serial layer never delivers a pseudo-terminal's input to Qt's
# port, see README.)
source "$(dirname "$0")/common.sh"
work=$(test_folder relay-download)
id=12345678
password=5A5AC3
sims=()
cleanup() {
    for pid in "${sims[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
}
trap cleanup EXIT

# start_sim NAME: a relay simulator logging what it receives to NAME.log; its address in $relay.
start_sim() {
    "$LINUX_BUILD/tools/dtusim/dtusim" --relay --port 0 --id $id --password $password --log "$work/$1.log" \
        --timeout 120 >"$work/$1.address" &
    sims+=($!)
    wait_for 100 test -s "$work/$1.address" || fail "dtusim gave no address"
    relay=$(head -n1 "$work/$1.address")
}

# received_at_least N FILE: the simulator has logged N command lines.
received_at_least() {
    [ -f "$2" ] && [ "$(tr -cd '\n' <"$2" | wc -c)" -ge "$1" ]
}

cd "$work"
linux_cli convert "$SOURCE_DIR/docs/example-project.json" example.cloudv22 >/dev/null
python3 "$SOURCE_DIR/bench/make_project.py" twenty.cloudv22 20

start_sim whole
win_cli download example.cloudv22 --relay "$relay" --id $id --password $password >whole.out 2>whole.err ||
    fail "the download failed: $(cat whole.err)"
linux_cli commands example.cloudv22 --connection relay >expected.bin
cmp whole.log expected.bin || fail "the unit received other bytes than the Linux program lists"

# Interrupted once the unit has confirmed three commands (Wine hands SIGINT to the program as Ctrl+C).
start_sim stopped
# With job control on, the program started in the background keeps SIGINT (a shell without it would have it
# ignored).
set -m
win_cli_process --lang zh download twenty.cloudv22 --force --relay "$relay" --id $id --password $password \
    >stopped.out 2>stopped.err &
cli=$!
set +m
wait_for 300 received_at_least 3 stopped.log || fail "the download did not start"
kill -INT $cli
status=0
wait $cli || status=$?
[ "$status" -eq 130 ] || fail "exit status $status after Ctrl+C, not 130: $(cat stopped.err)"
line=$(cat stopped.err)
total=$(linux_cli commands twenty.cloudv22 --connection relay --progress | wc -l)
[[ $line =~ ^dtuconf-cli:\ 下载已停止：已确认\ ([0-9]+)\ /\ $total\ 条命令，设备中的配置不完整，请重新下载。$ ]] ||
    fail "not the line of a stopped download: $line"
confirmed=${BASH_REMATCH[1]}
received=$(tr -cd '\n' <stopped.log | wc -c)
[ "$confirmed" -ge 3 ] && [ "$confirmed" -lt "$total" ] && [ "$received" -eq "$confirmed" ] ||
    fail "confirmed $confirmed of $total, the unit received $received"
echo "relay download by dtuconf-cli.exe: $(wc -c <whole.log) bytes as listed; stopped at $confirmed / $total"
