#!/usr/bin/env bash
# Every C++ file of the project compiles on its own, as it would without batches (DTUCONF_UNITY) or precompiled
# headers (DTUCONF_PCH): each .cpp file is checked with -fsyntax-only and the flags its target builds it with,
# taken from a built folder's compile commands (default: build). A batch or a precompiled header hides an
# include a file forgot; this names the file. A header is checked by its own .cpp, which includes it first.
#   scripts/compile-alone.sh [BUILD_DIR] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "compile-alone: $build/compile_commands.json is missing; configure and build first" >&2
    exit 2
fi
python3 - "$build/compile_commands.json" "$PWD" "$jobs" <<'PY'
import concurrent.futures, json, os, re, shlex, subprocess, sys

entries = json.load(open(sys.argv[1], encoding="utf-8"))
root, jobs = sys.argv[2], int(sys.argv[3])
ours = re.compile(r"^" + re.escape(root) + r"/(src|tools|tests|bench)/.*\.cpp$")

def flags_of(entry):
    """The entry's compiler and flags, without its source, output, dependency file or precompiled header."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept, skip = [], 0
    for a in args:
        if skip:
            skip -= 1
            continue
        if a in ("-o", "-c", "-MT", "-MF", "-MQ"):
            skip = 1
            continue
        if a == "-include" or a == "-Xclang":
            skip = 1
            continue
        if a in ("-MD", "-MMD", "-Winvalid-pch") or a == entry["file"]:
            continue
        kept.append(a)
    return kept

# Each of our files with the flags of the target that compiles it: a batch stands for the files it includes.
checks = {}
for entry in entries:
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    flags = (entry["directory"], flags_of(entry))
    if re.search(r"/Unity/unity_[^/]*\.cxx$", path):
        for source in re.findall(r'^#include "([^"]+)"', open(path, encoding="utf-8").read(), re.M):
            if ours.match(source):
                checks.setdefault(source, flags)
    elif ours.match(path):
        checks.setdefault(path, flags)
def check(item):
    source, (directory, flags) = item
    command = flags + ["-fsyntax-only", source]
    done = subprocess.run(command, cwd=directory, capture_output=True, text=True)
    return source, done.returncode, done.stderr

failed = 0
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for source, code, errors in pool.map(check, sorted(checks.items())):
        if code != 0:
            failed += 1
            print(f"{os.path.relpath(source, root)} does not compile on its own:\n{errors}", file=sys.stderr)
if failed:
    sys.exit(f"compile-alone: {failed} of {len(checks)} files do not compile on their own")
print(f"compile-alone: {len(checks)} files, each compiles on its own")
PY
