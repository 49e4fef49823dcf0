#!/usr/bin/env python3
"""Whether two .xlsx workbooks hold the same bytes, part by part: the same parts in the same order, each the same
bytes. A workbook carries the time it was written (docProps/core.xml and the archive's own entry times), which is
taken out of the comparison and nothing else.
    same-workbook.py A.xlsx B.xlsx"""
import re
import sys
import zipfile

WRITTEN = re.compile(rb"(<dcterms:(created|modified)[^>]*>)[^<]*(</dcterms:)")


def parts(path):
    with zipfile.ZipFile(path) as archive:
        for info in archive.infolist():
            data = archive.read(info)
            if info.filename == "docProps/core.xml":
                data = WRITTEN.sub(rb"\1\3", data)
            yield info.filename, data


def main():
    first, second = list(parts(sys.argv[1])), list(parts(sys.argv[2]))
    if [name for name, _ in first] != [name for name, _ in second]:
        print(f"{sys.argv[1]} and {sys.argv[2]} hold other parts", file=sys.stderr)
        return 1
    for (name, a), (_, b) in zip(first, second):
        if a != b:
            print(f"{sys.argv[1]} and {sys.argv[2]} differ in {name}", file=sys.stderr)
            return 1
    return 0


sys.exit(main())
