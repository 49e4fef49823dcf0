#!/usr/bin/env bash
# Every .cpp file of the project compiles on its own, as it would without batches (DTUCONF_UNITY) or precompiled
# headers (DTUCONF_PCH): each is checked with -fsyntax-only and the flags its target builds it with, taken from a
# built folder's compile commands (default: build). A batch or a precompiled header hides an include a file
# forgot; this names the file. A header is checked by its own .cpp, which includes it first.
#
# Checking every file costs about four times the batched build's processor time, so a file that passed is
# remembered (${XDG_CACHE_HOME:-~/.cache}/dtuconf/compile-alone) under a key of everything its result depends on:
# its text and the text of every project header it reaches, its flags, the compiler's version and the names,
# sizes and times of the system's headers. Only files with a new key are compiled again.
#   scripts/compile-alone.sh [BUILD_DIR] [JOBS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
jobs=${2:-$(nproc)}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "compile-alone: $build/compile_commands.json is missing; configure and build first" >&2
    exit 2
fi
cache=${XDG_CACHE_HOME:-$HOME/.cache}/dtuconf/compile-alone
mkdir -p "$cache"
python3 - "$build/compile_commands.json" "$PWD" "$(realpath "$build")" "$jobs" "$cache" <<'PY'
import concurrent.futures, hashlib, json, os, re, shlex, subprocess, sys

entries = json.load(open(sys.argv[1], encoding="utf-8"))
root, build, jobs, cache = sys.argv[2], sys.argv[3], int(sys.argv[4]), sys.argv[5]
ours = re.compile(r"^" + re.escape(root) + r"/(src|tools|tests|bench)/.*\.cpp$")
quoted = re.compile(r'^[ \t]*#[ \t]*include[ \t]*"([^"]+)"', re.M)

def flags_of(entry):
    """The entry's compiler and flags, without its source, output, dependency file or precompiled header."""
    args = entry["arguments"] if "arguments" in entry else shlex.split(entry["command"])
    kept, skip = [], 0
    for a in args:
        if skip:
            skip -= 1
        elif a in ("-o", "-c", "-MT", "-MF", "-MQ", "-include", "-Xclang"):
            skip = 1
        elif a not in ("-MD", "-MMD", "-Winvalid-pch") and a != entry["file"]:
            kept.append(a)
    return tuple(kept)

# Each of our files with the flags of the target that compiles it: a batch stands for the files it includes. The
# build itself compiles alone a file outside any batch and the first of each batch: those need no check.
checks, built_alone = {}, set()
for entry in entries:
    path = os.path.normpath(os.path.join(entry["directory"], entry["file"]))
    flags = (entry["directory"], flags_of(entry))
    if re.search(r"/Unity/unity_[^/]*\.cxx$", path):
        sources = [s for s in quoted.findall(open(path, encoding="utf-8").read()) if ours.match(s)]
        built_alone.update(sources[:1])
        for source in sources[1:]:
            checks.setdefault(source, flags)
    elif ours.match(path):
        built_alone.add(path)
for source in built_alone:
    checks.pop(source, None)

def digest(*parts):
    h = hashlib.sha256()
    for p in parts:
        h.update(p if isinstance(p, bytes) else p.encode())
        h.update(b"\0")
    return h.hexdigest()

memo = {}
def remembered(key, make):
    if key not in memo:
        memo[key] = make()
    return memo[key]

def compiler_version(compiler):
    return subprocess.run([compiler, "--version"], capture_output=True, text=True).stdout

def system_headers(folder):
    """Names, sizes and times of the headers of a folder outside the project (a Qt or compiler upgrade)."""
    try:
        names = sorted(os.listdir(folder))
    except OSError:
        return ""
    stats = []
    for name in names:
        try:
            s = os.stat(os.path.join(folder, name))
            stats.append(f"{name} {s.st_size} {s.st_mtime_ns}")
        except OSError:
            pass
    return "\n".join(stats)

def include_dirs(flags):
    dirs, system = [], []
    for i, a in enumerate(flags):
        for opt, into in (("-I", dirs), ("-isystem", system)):
            if a == opt and i + 1 < len(flags):
                into.append(flags[i + 1])
            elif a.startswith(opt) and len(a) > len(opt) and opt == "-I":
                into.append(a[2:])
    return dirs, system

def project_text(path, dirs, seen):
    """The file's text and that of every project header it reaches through quoted includes; generated files
    (under the build folder) follow from the sources and are left out."""
    if path in seen:
        return
    seen.add(path)
    text, names = remembered(("text", path), lambda: read_includes(path))
    yield path[len(root):], text
    for name in names:
        found = remembered(("find", os.path.dirname(path), tuple(dirs), name),
                           lambda: find_include(os.path.dirname(path), dirs, name))
        if found and found.startswith(root + "/") and not found.startswith(build + "/"):
            yield from project_text(found, dirs, seen)

def read_includes(path):
    text = open(path, "rb").read()
    return text, quoted.findall(text.decode("utf-8", "replace"))

def find_include(folder, dirs, name):
    for base in [folder] + dirs:
        found = os.path.realpath(os.path.join(base, name))
        if os.path.isfile(found):
            return found
    return None

def key_of(source, directory, flags):
    dirs, system = include_dirs(flags)
    placed = [a.replace(build, "@BUILD@").replace(root, "@ROOT@") for a in flags]
    parts = [remembered(("cc", flags[0]), lambda: compiler_version(flags[0])), "\n".join(placed)]
    parts += [remembered(("sys", d), lambda d=d: system_headers(d)) for d in system]
    for name, text in project_text(source, dirs, set()):
        parts += [name, text]
    return digest(*parts)

def check(item):
    source, (directory, flags) = item
    key = key_of(source, directory, flags)
    stamp = os.path.join(cache, key)
    if os.path.exists(stamp):
        return source, 0, "", True
    done = subprocess.run(list(flags) + ["-fsyntax-only", source], cwd=directory, capture_output=True, text=True)
    if done.returncode == 0:
        open(stamp, "w").close()
    return source, done.returncode, done.stderr, False

failed = reused = 0
with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
    for source, code, errors, cached in pool.map(check, sorted(checks.items())):
        reused += cached
        if code != 0:
            failed += 1
            print(f"{os.path.relpath(source, root)} does not compile on its own:\n{errors}", file=sys.stderr)
if failed:
    sys.exit(f"compile-alone: {failed} of {len(checks)} files checked do not compile on their own")
print(f"compile-alone: {len(checks) + len(built_alone)} files, each compiles on its own ({len(built_alone)} built so "
      f"by the build, {reused} as already checked)")
PY
