#!/usr/bin/env bash
# Times `dtuconf-cli diff` of two 128-variable projects (a project file against a JSON form with settings
# changed and variables moved, changed and removed), the whole process. Goal: at most 50 ms.
set -euo pipefail
cd "$(dirname "$0")/.."
. bench/common.sh
runs=${RUNS:-20}

bench_build dtuconf-cli bench_export
bench_work
"$build/bench/bench_export" --make-project "$work/a.cloudv22"
"$build/src/dtuconf-cli" convert "$work/a.cloudv22" "$work/a.json"
python3 - "$work/a.json" "$work/b.json" <<'PY'
import json, sys
p = json.load(open(sys.argv[1], encoding="utf-8"))
p["uploadPeriod"] = 61
v = p["variables"]
v.insert(100, v.pop(3))   # a move
v[10]["address"] = (v[10]["address"] + 1) % 65536
del v[50]                 # a removal
json.dump(p, open(sys.argv[2], "w", encoding="utf-8"), ensure_ascii=False, indent=4)
PY

ok_status=1 # diff exits 1 when the projects differ
printf 'whole process, dtuconf-cli diff of two 128-variable projects (ms): '
time_runs "$build/src/dtuconf-cli" diff "$work/a.cloudv22" "$work/b.json"
printf 'the same, --json (ms): '
time_runs "$build/src/dtuconf-cli" diff "$work/a.cloudv22" "$work/b.json" --json
printf 'for comparison, process start-up alone, dtuconf-cli help (ms): '
time_runs "$build/src/dtuconf-cli" help
echo "lines of difference: $("$build/src/dtuconf-cli" diff "$work/a.cloudv22" "$work/b.json" | wc -l || true)"
load_average
