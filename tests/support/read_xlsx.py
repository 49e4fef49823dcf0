#!/usr/bin/python3
"""Dumps the cells of the first worksheet of an .xlsx file as JSON, read with openpyxl.

Output: {"sheets": [names...], "cells": [[row, column, data_type, value], ...]} with 1-based row and column,
only for cells that hold a value. data_type is openpyxl's: "s" text, "n" number, "b" boolean, ...
"""
import json
import sys

import openpyxl


def main():
    if len(sys.argv) != 2:
        print("usage: read_xlsx.py FILE.xlsx", file=sys.stderr)
        return 2
    workbook = openpyxl.load_workbook(sys.argv[1])
    sheet = workbook.worksheets[0]
    cells = []
    for row in sheet.iter_rows():
        for cell in row:
            if cell.value is not None:
                cells.append([cell.row, cell.column, cell.data_type, cell.value])
    json.dump({"sheets": workbook.sheetnames, "cells": cells}, sys.stdout, ensure_ascii=False)
    return 0


if __name__ == "__main__":
    sys.exit(main())
