#!/usr/bin/python3
# SPDX-License-Identifier: MIT
"""The reference for the cheapest benchmark: a plain Python loop doing the
sums of zolvex-calc cheapest with decimal.Decimal, every plan at every
whole minute from 0 to UP_TO, stores rounded to four decimals, ties to
even. Prints the seconds the loop took (reading the file left out).

usage: decimal_cheapest.py PLAN_FILE UP_TO
"""
import sys
import time
import tomllib
from decimal import ROUND_HALF_EVEN, Decimal

DIRECTIONS = ("out_own", "out_other", "out_landline", "in_own", "in_other", "in_landline")
PLACES = Decimal("0.0001")


def store(value):
    return value.quantize(PLACES, rounding=ROUND_HALF_EVEN)


def amount(usage, plan, minutes):
    cost = plan["fee"]
    for share, price in zip(usage["shares"], plan["prices"]):
        cost += share / 100 * minutes * price
    cost = store(cost)
    if plan["per_second"]:
        cost = store(cost * Decimal("1.04"))
    else:
        short = store(usage["short_share"] * cost / 100)
        rest = cost - short
        divisor = store(usage["short_seconds"] / 60) or Decimal(1)
        cost = store(short / divisor + rest)
    return store(cost * Decimal("1.18"))


def main():
    with open(sys.argv[1], "rb") as file:
        document = tomllib.load(file, parse_float=Decimal)
    up_to = int(sys.argv[2])
    raw = document["usage"]
    usage = {
        "shares": [Decimal(raw["shares"][key]) for key in DIRECTIONS],
        "short_share": Decimal(raw["short_share"]),
        "short_seconds": Decimal(raw["short_seconds"]),
    }
    rate = Decimal(document["rate"])
    plans = [
        {
            "fee": Decimal(plan["fee"]),
            "prices": [Decimal(plan["prices"][key]) for key in DIRECTIONS],
            "per_second": plan["per_second"],
        }
        for plan in document["plan"]
    ]
    start = time.perf_counter()
    cheapest = []
    for minutes in range(up_to + 1):
        best, best_amount = None, None
        for index, plan in enumerate(plans):
            cost = amount(usage, plan, Decimal(minutes))
            store(rate * cost)
            if best is None or cost < best_amount:
                best, best_amount = index, cost
        cheapest.append(best)
    print(time.perf_counter() - start)


main()
