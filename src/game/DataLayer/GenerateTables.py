#!/usr/bin/env python3
"""Turns the balance tables (CSV, one per table) into C++: a row struct Class_<Table> and a table
struct <Table> whose static `list` maps each row's id (a double) to its row, filled by <Table>0().

The header row names each column and its kind, "name:number" or "name:text"; the first column is the id.
"""
import argparse
import csv
import math
import os
import sys


def fail(where, message):
    sys.exit(f"{where}: {message}")


def cpp_text(value):
    out = []
    for ch in value:
        if ch in '\\"':
            out.append("\\" + ch)
        elif ch == "\n":
            out.append("\\n")
        else:
            out.append(ch)
    return '"' + "".join(out) + '"'


def cpp_number(value, where):
    try:
        number = float(value)
    except ValueError:
        fail(where, f"'{value}' is not a number")
    if not math.isfinite(number):
        fail(where, f"'{value}' is not a finite number")
    return repr(number)


def read_table(path):
    name = os.path.splitext(os.path.basename(path))[0]
    with open(path, encoding="utf-8", newline="") as f:
        rows = list(csv.reader(f))
    if not rows:
        fail(path, "no header row")
    columns = []
    for cell in rows[0]:
        column, _, kind = cell.partition(":")
        if kind not in ("number", "text") or not column.isidentifier():
            fail(path, f"header '{cell}' must be name:number or name:text")
        columns.append((column, kind))
    if columns[0][1] != "number":
        fail(path, "the first column is the id and must be a number")
    body, ids = [], set()
    for line, row in enumerate(rows[1:], start=2):
        where = f"{path}:{line}"
        if len(row) != len(columns):
            fail(where, f"{len(row)} cells where the header has {len(columns)}")
        cells = []
        for (column, kind), value in zip(columns, row):
            cells.append(cpp_text(value) if kind == "text" else cpp_number(value, f"{where} ({column})"))
        if cells[0] in ids:
            fail(where, f"id {row[0]} appears twice")
        ids.add(cells[0])
        body.append(cells)
    return name, columns, body


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("tables", nargs="+")
    args = parser.parse_args()
    tables = [read_table(p) for p in sorted(args.tables)]
    os.makedirs(args.out, exist_ok=True)

    h = ["#pragma once",
         "// Generated from the balance tables' CSV at build time; edit the CSV, not this file.",
         "#include <map>", "#include <string>", "", "namespace game {", ""]
    for name, columns, _ in tables:
        h.append(f"struct Class_{name} {{")
        for column, kind in columns:
            h.append(f"  {'double' if kind == 'number' else 'std::string'} {column}{{}};")
        h.append("};")
        h.append(f"struct {name} {{")
        h.append(f"  /// Every row by its id.")
        h.append(f"  static const std::map<double, Class_{name}> list;")
        h.append(f"  static std::map<double, Class_{name}> {name}0();")
        h.append("};")
        h.append("")
    h.append("}  // namespace game")

    c = ["// Generated from the balance tables' CSV at build time; edit the CSV, not this file.",
         '#include "game/DataLayer/BalanceTables.h"', "", "namespace game {", ""]
    for name, columns, body in tables:
        c.append(f"std::map<double, Class_{name}> {name}::{name}0() {{")
        c.append(f"  std::map<double, Class_{name}> rows;")
        for cells in body:
            fields = ", ".join(f".{col} = {val}" for (col, _), val in zip(columns, cells))
            c.append(f"  rows.emplace({cells[0]}, Class_{name}{{{fields}}});")
        c.append("  return rows;")
        c.append("}")
        c.append(f"const std::map<double, Class_{name}> {name}::list = {name}::{name}0();")
        c.append("")
    c.append("}  // namespace game")

    for file, lines in (("BalanceTables.h", h), ("BalanceTables.cpp", c)):
        path = os.path.join(args.out, file)
        text = "\n".join(lines) + "\n"
        if os.path.exists(path) and open(path, encoding="utf-8").read() == text:
            continue
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)


if __name__ == "__main__":
    main()
