#!/usr/bin/env bash
# The naming check of .clang-tidy over every source file of src/ and tools/, with the compile commands of
# a configured build (default: build). Fails on the first finding of any file; prints them all.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy: $build/compile_commands.json is missing; configure the build first" >&2
    exit 2
fi
# A build with precompiled headers names GCC's .gch files in its compile commands, and clang cannot read them:
# the check reads a copy of the commands without them (every source includes what it uses itself). A build that
# compiles its files in batches (DTUCONF_UNITY) has commands for the batches only: the check reads each batch
# whole, once, as the compiler does, and each file outside a batch alone.
commands=$(mktemp -d)
trap 'rm -rf "$commands"' EXIT
python3 - "$build/compile_commands.json" "$commands/compile_commands.json" "$commands/files" <<'PY'
import json, os, re, subprocess, sys
entries = json.load(open(sys.argv[1], encoding="utf-8"))
for entry in entries:
    if "command" in entry:
        command = re.sub(r"\s-include\s+\S*cmake_pch\.hxx", "", entry["command"])
        entry["command"] = command.replace(" -Winvalid-pch", "")
    if "arguments" in entry:
        args, kept, skip = entry["arguments"], [], False
        for i, a in enumerate(args):
            if skip:
                skip = False
                continue
            if a == "-include" and i + 1 < len(args) and args[i + 1].endswith("cmake_pch.hxx"):
                skip = True
                continue
            if a != "-Winvalid-pch":
                kept.append(a)
        entry["arguments"] = kept
json.dump(entries, open(sys.argv[2], "w", encoding="utf-8"))

root = os.getcwd()
checked = subprocess.run(["find", "src", "tools", "-name", "*.cpp"], capture_output=True, text=True,
                         check=True).stdout.split()
# Another platform's files (Foo_windows.cpp) are not built here: they have no compile commands to check them with.
checked = {os.path.join(root, f) for f in checked if not f.endswith("_windows.cpp")}
files, covered = set(), set()
for entry in entries:
    path = os.path.join(entry["directory"], entry["file"])
    if not re.search(r"/Unity/unity_[^/]*\.cxx$", path) or not os.path.exists(path):
        continue
    sources = set(re.findall(r'^#include "([^"]+)"', open(path, encoding="utf-8").read(), re.M)) & checked
    if sources:
        files.add(path)
        covered |= sources
files |= checked - covered
open(sys.argv[3], "w", encoding="utf-8").write("".join(f + "\0" for f in sorted(files)))
PY
# The batches live in the build folder, which need not be under this one: name the configuration.
xargs -0 -n 1 -P "$(nproc)" clang-tidy --config-file="$PWD/.clang-tidy" -p "$commands" --quiet <"$commands/files" \
    2> >(grep -v -E '^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' >&2)
echo "tidy: naming style holds in src/ and tools/"
