#!/usr/bin/env bash
# dtuconf-cli.exe writes what the Linux dtuconf-cli writes, byte for byte: the same exit code, standard output,
# standard error and files for convert, commands (both connections), show, export and table export (CSV and
# .xlsx), and for new, over the example project, the fuzzing corpus's projects (damaged ones among them) and
# generated ones. Both run with the same bare file names in folders of their own; workbooks compare part by part
# (same-workbook.py: only the time they were written is left out).
source "$(dirname "$0")/common.sh"
work=$(test_folder cli-output)
mkdir -p "$work/projects" "$work/linux" "$work/windows"
projects=$work/projects

cp "$SOURCE_DIR/docs/example-project.json" "$projects/example.json"
for f in "$SOURCE_DIR"/tests/fuzz/corpus/project_file/*; do
    cp "$f" "$projects/fuzz-$(basename "$f").cloudv22"
done
for f in "$SOURCE_DIR"/tests/fuzz/corpus/json/*; do
    cp "$f" "$projects/fuzz-$(basename "$f").json"
done
# A name outside code page 936 (the ANSI code page of a Chinese Windows), as a user's folder may have.
cp "$SOURCE_DIR/docs/example-project.json" "$projects/例子-한국-😀.json"
for count in 1 128; do
    python3 "$SOURCE_DIR/bench/make_project.py" "$projects/generated-$count.cloudv22" "$count"
done
for protocol in mqtt tcp zty http; do
    linux_cli new --protocol "$protocol" "$projects/new-$protocol.json" >/dev/null
done
cp "$projects"/* "$work/linux/"
cp "$projects"/* "$work/windows/"

# Runs one command on both sides, each in its own folder; what each printed and its exit code land there, named.
both() {
    local name=$1
    shift
    (cd "$work/linux" && { linux_cli --lang zh "$@" >"$name.out" 2>"$name.err" && echo 0 || echo $?; } >"$name.code")
    (cd "$work/windows" && { win_cli --lang zh "$@" >"$name.out" 2>"$name.err" && echo 0 || echo $?; } >"$name.code")
}

for path in "$projects"/*; do
    file=$(basename "$path")
    stem=${file%.*}
    case $file in
    *.json) other=cloudv22 ;;
    *) other=json ;;
    esac
    both "convert-$stem" convert "$file" "converted-$stem.$other"
    both "commands-serial-$stem" commands "$file" --connection serial
    both "commands-relay-$stem" commands "$file" --connection relay
    both "show-$stem" show "$file"
    both "export-$stem" export "$file" "cloud-$stem.xlsx"
    both "table-csv-$stem" table export "$file" "table-$stem.csv"
    both "table-xlsx-$stem" table export "$file" "table-$stem.xlsx"
done
for protocol in mqtt tcp zty http; do
    both "new-$protocol" new --protocol "$protocol" "made-$protocol.cloudv22"
done

differences=0
compared=0
cd "$work/linux"
for file in *; do
    other=$work/windows/$file
    if ! [ -f "$other" ]; then
        echo "only the Linux program wrote $file" >&2
        differences=$((differences + 1))
        continue
    fi
    case $file in
    *.xlsx) python3 "$SOURCE_DIR/tests/windows/same-workbook.py" "$file" "$other" ;;
    *) cmp "$file" "$other" ;;
    esac || differences=$((differences + 1))
    compared=$((compared + 1))
done
for file in "$work/windows"/*; do
    [ -f "$(basename "$file")" ] || {
        echo "only the Windows program wrote $(basename "$file")" >&2
        differences=$((differences + 1))
    }
done
# Each side did something: the commands ran and wrote their files.
[ "$(cat convert-example.code)" = 0 ] && [ -s commands-relay-example.out ] && [ -f cloud-example.xlsx ] ||
    fail "the Linux program did not convert and export the example project"
[ "$differences" -eq 0 ] || fail "$differences of $compared files differ (both sides are in $work)"
echo "dtuconf-cli.exe and dtuconf-cli wrote the same $compared files"
