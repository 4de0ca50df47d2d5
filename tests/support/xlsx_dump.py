#!/usr/bin/env python3
"""Prints an .xlsx workbook as JSON, read by an independent reader (openpyxl):
the sheets in order, the active one, and per sheet its merged ranges, column
widths and the cells that hold a value or a look of their own."""
import datetime
import json
import sys

import openpyxl


def colour(c):
    if c is None or c.type != "rgb" or c.rgb in (None, "00000000"):
        return None
    return c.rgb[-6:]


def cell_json(cell):
    value = cell.value
    if isinstance(value, (datetime.datetime, datetime.date)):
        value = {"date": value.isoformat()}
    sides = {name: getattr(cell.border, name).style for name in ("left", "top", "right", "bottom")}
    return {
        "value": value,
        "format": cell.number_format,
        "bold": bool(cell.font.b),
        "fontColor": colour(cell.font.color),
        "fill": colour(cell.fill.fgColor) if cell.fill.fill_type == "solid" else None,
        "align": cell.alignment.horizontal,
        "borders": {k: v for k, v in sides.items() if v},
    }


def main(path):
    book = openpyxl.load_workbook(path)
    out = {"sheets": [], "active": book.active.title}
    for sheet in book.worksheets:
        cells = {}
        for row in sheet.iter_rows():
            for cell in row:
                if cell.value is not None or cell.has_style:
                    cells[cell.coordinate] = cell_json(cell)
        out["sheets"].append({
            "name": sheet.title,
            "merges": sorted(str(r) for r in sheet.merged_cells.ranges),
            "widths": {k: d.width for k, d in sheet.column_dimensions.items() if d.customWidth},
            "cells": cells,
        })
    json.dump(out, sys.stdout, ensure_ascii=False)


if __name__ == "__main__":
    main(sys.argv[1])
