#!/usr/bin/env python3
"""Writes the idle port's five level tables from their formulas.

The sources under content/tables/Hook/ are this script's output, committed so that they can be read
and changed by hand; run it again after changing a formula:

    python3 tools/scripts/port_tables.py content/tables/Hook
"""
import csv
import math
import sys
from pathlib import Path

SHIP_ROWS = 200
LEVEL_ROWS = 200
HARBOUR_ROWS = 60
# Harbour levels at which one more extra harbour opens (five in all, the map's extra harbours).
HARBOUR_OPENINGS = (2, 5, 10, 20, 35)
HARBOUR_FIRST_COST = 50
HARBOUR_LAST_COST = 3000


def whole(value):
    """A price as a whole number: the tables keep no fractions of a coin."""
    return str(int(round(value)))


def ship_cost(factor, level):
    return factor * level ** 4 * 1.04 ** (level - 1)


def write(path, header, types, notes, rows):
    with open(path, "w", newline="", encoding="utf-8") as out:
        writer = csv.writer(out, lineterminator="\n")
        writer.writerow(header)
        writer.writerow(types)
        writer.writerow(notes)
        writer.writerows(rows)


def main(folder):
    folder = Path(folder)
    write(folder / "HookLevel.csv", ["ID", "level", "lvMoney"], ["int", "int", "double"],
          ["编号（港口等级）", "等级", "升到下一级需累计的收入"],
          [[lv, lv, whole(200 * lv * lv * 1.15 ** (lv - 1))] for lv in range(1, LEVEL_ROWS + 1)])
    write(folder / "HookCountLevel.csv", ["ID", "level", "countValue", "costMoney"],
          ["int", "int", "double", "double"], ["编号（船数等级）", "等级", "船数（不用，船数即等级）", "升下一级的港银价"],
          [[lv, lv, lv, whole(ship_cost(30, lv))] for lv in range(1, SHIP_ROWS + 1)])
    write(folder / "HookLoadLevel.csv", ["ID", "level", "loadValue", "costMoney"],
          ["int", "int", "float", "double"], ["编号（载货等级）", "等级", "每船载货", "升下一级的港银价"],
          [[lv, lv, int(round(lv * 1.02 ** (lv - 1))), whole(ship_cost(20, lv))] for lv in range(1, SHIP_ROWS + 1)])
    write(folder / "HookSpeedLevel.csv", ["ID", "level", "costMoney"], ["int", "int", "double"],
          ["编号（航速等级）", "等级", "升下一级的港银价"],
          [[lv, lv, whole(ship_cost(25, lv))] for lv in range(1, SHIP_ROWS + 1)])
    rows = []
    for lv in range(1, HARBOUR_ROWS + 1):
        share = (lv - 1) / (HARBOUR_ROWS - 1)
        cost = HARBOUR_FIRST_COST * (HARBOUR_LAST_COST / HARBOUR_FIRST_COST) ** share
        opened = sum(1 for at in HARBOUR_OPENINGS if lv >= at)
        rows.append([lv, lv, int(round(cost / 10.0)) * 10, 100 + 5 * (lv - 1), opened])
    write(folder / "HookPortLevel.csv", ["ID", "level", "costPoint", "extraAdd", "awardPortCount"],
          ["int", "int", "double", "float", "int"],
          ["编号（码头等级）", "等级", "升下一级的天赋点", "收入（百分比，100为不加成）", "另开的码头数"], rows)


if __name__ == "__main__":
    main(sys.argv[1] if len(sys.argv) > 1 else "content/tables/Hook")
