#!/usr/bin/env python3
"""An independent model of the two fixed-point number families.

Reads the operand and result lines the C++ side wrote, recomputes every result with exact integers and
fractions, and rounds to single or double precision from the exact value (never through a double).
Prints "agree" and exits 0 when every line matches bit for bit.
"""
import struct
import sys
from fractions import Fraction

I64_MIN, I64_MAX = -(1 << 63), (1 << 63) - 1
I32_MIN = -(1 << 31)
NAN, INF = "nan", "inf"


def wrap(v, bits=64):
    v &= (1 << bits) - 1
    return v - (1 << bits) if v >> (bits - 1) else v


def tdiv(a, b):
    """Truncating division; INT64_MIN / -1 wraps."""
    q = abs(a) // abs(b)
    return wrap(q if (a < 0) == (b < 0) else -q)


def trem(a, b):
    return 0 if b == -1 else a - tdiv(a, b) * b


class Float:
    """An IEEE value: an exact Fraction, or +-inf, or NaN."""

    def __init__(self, kind, value=Fraction(0), negative=False):
        self.kind, self.value, self.negative = kind, value, negative

    @staticmethod
    def exact(v):
        return Float("num", Fraction(v), v < 0)


def decode(bits, width):
    exp_bits, man_bits = (8, 23) if width == 32 else (11, 52)
    sign = bits >> (width - 1)
    exponent = (bits >> man_bits) & ((1 << exp_bits) - 1)
    mantissa = bits & ((1 << man_bits) - 1)
    bias = (1 << (exp_bits - 1)) - 1
    if exponent == (1 << exp_bits) - 1:
        return Float(NAN) if mantissa else Float(INF, negative=bool(sign))
    if exponent == 0:
        value = Fraction(mantissa, 1 << (man_bits + bias - 1))
    else:
        value = Fraction((1 << man_bits) | mantissa) * Fraction(2) ** (exponent - bias - man_bits)
    return Float("num", -value if sign else value, bool(sign))


def round_even(q):
    """Nearest integer to a Fraction, ties to even."""
    floor = q.numerator // q.denominator
    rest = q - floor
    if rest > Fraction(1, 2) or (rest == Fraction(1, 2) and floor % 2 == 1):
        floor += 1
    return floor


def to_format(f, width):
    """Rounds an exact value to single (32) or double (64) precision, ties to even."""
    if f.kind != "num":
        return f
    man_bits, emin, emax = (24, -126, 127) if width == 32 else (53, -1022, 1023)
    v = f.value
    if v == 0:
        return Float("num", Fraction(0), f.negative)
    a = abs(v)
    e = a.numerator.bit_length() - a.denominator.bit_length()
    if Fraction(2) ** e > a:
        e -= 1
    e = max(e, emin)
    quantum = Fraction(2) ** (e - man_bits + 1)
    r = round_even(a / quantum) * quantum
    if r >= Fraction(2) ** (emax + 1):
        return Float(INF, negative=v < 0)
    return Float("num", -r if v < 0 else r, v < 0)


def mul(f, k, width):
    if f.kind == NAN:
        return f
    if f.kind == INF:
        return Float(INF, negative=f.negative != (k < 0))
    return to_format(Float("num", f.value * k, f.negative != (k < 0)), width)


def div(f, k, width):
    return to_format(Float("num", f.value / k, f.negative), width)


def to_int(f, lo, hi):
    """Round half to even; NaN and out of range give the minimum."""
    if f.kind != "num":
        return lo
    r = round_even(f.value)
    return r if lo <= r <= hi else lo


def encode(f, width):
    fmt, ifmt = ("<f", "<I") if width == 32 else ("<d", "<Q")
    if f.kind == NAN:
        return None
    if f.kind == INF:
        return struct.unpack(ifmt, struct.pack(fmt, float("-inf") if f.negative else float("inf")))[0]
    # Exact by construction: the value is already representable.
    value = float(f.value) if f.value != 0 else (-0.0 if f.negative else 0.0)
    return struct.unpack(ifmt, struct.pack(fmt, value))[0]


# FixInt
def fix_from_int(n):
    return wrap(wrap(n << 10, 32))


def fix_from_float(f):
    return to_int(mul(f, 1024, 32), I64_MIN, I64_MAX)


def fix_from_double(d):
    return to_int(mul(d, 1024, 64), I64_MIN, I64_MAX)


def fix_raw_float(raw):
    f = to_format(Float.exact(raw), 32)
    f = mul(f, Fraction(1, 1024), 32)
    g = mul(f, 100, 32)
    r = round_even(g.value)
    h = to_format(Float("num", Fraction(r), g.negative), 32)
    return div(h, 100, 32)


def fix_mul(a, b):
    return tdiv(wrap(a * b), 1024)


def fix_div(a, b):
    return 0 if b == 0 else tdiv(wrap(a << 10), b)


def fix_sqrt(raw):
    if raw < 0:
        return "error"
    if raw == 0:
        return 0
    rounds = 8 if raw <= 409600 else 12 if raw <= 4096000 else 16
    x = wrap(raw + 1024) >> 1
    for _ in range(rounds):
        x = wrap(x + fix_div(raw, x)) >> 1
    return "overflow" if x < 0 else x


def divide(a, b, bits):
    if b == 0:
        return 0
    half = tdiv(b, 2)
    moved = wrap(a - half if (a < 0) != (b < 0) else a + half, bits)
    q = abs(moved) // abs(b)
    return wrap(q if (moved < 0) == (b < 0) else -q, bits)


def get_index(nom, den):
    d = wrap(den * 62832)
    return 0 if d == 0 else tdiv(wrap(nom * 40960000), d) & 4095


# VInt
def vint_from_float(f):
    return to_int(mul(f, 1024, 32), I32_MIN, (1 << 31) - 1)


def vint_shr(i, n):
    n &= 63
    return wrap(-(wrap(-i) >> n)) if i < 0 else i >> n


FNV_PRIME, FNV_START = 0x100000001B3, 0xCBF29CE484222325


def fnv(h, v):
    for b in struct.pack("<i", v):
        h = ((h ^ b) * FNV_PRIME) & ((1 << 64) - 1)
    return h


def table_hash():
    import math
    sin = [round(math.sin(2.0 * math.pi * k / 4096.0) * 10000.0) for k in range(4096)]
    cos = [round(math.cos(2.0 * math.pi * k / 4096.0) * 10000.0) for k in range(4096)]
    acos = [round(math.acos(i / 512.0 - 1.0) * 10000.0) for i in range(1025)]
    atan = [round(math.atan2(y, x) * 10000.0) for y in range(128) for x in range(128)]
    h = FNV_START
    for v in sin + cos + acos + atan:
        h = fnv(h, v)
    return h


class SplitMix64:
    def __init__(self, seed):
        self.state = seed & ((1 << 64) - 1)

    def next(self):
        m = (1 << 64) - 1
        self.state = (self.state + 0x9E3779B97F4A7C15) & m
        z = self.state
        z = ((z ^ (z >> 30)) * 0xBF58476D1CE4E5B9) & m
        z = ((z ^ (z >> 27)) * 0x94D049BB133111EB) & m
        return z ^ (z >> 31)

    def range(self, lo, hi):
        return lo if lo > hi else lo + (((self.next() >> 32) * (hi - lo)) >> 32)


def draw_hash(seed, count):
    r, h = SplitMix64(seed), FNV_START
    for i in range(count):
        if i % 3 == 0:
            v = r.range(-1000, 1000 + i % 13)
        elif i % 3 == 1:
            v = r.range(-(1 << 31), (1 << 31) - 1)
        else:
            lo = i % 2048 - 1024
            v = r.range(lo, lo + 512)  # the float path is exact below 2^24
        h = fnv(h, v)
    return h


def check(op, fields):
    v = [int(x) for x in fields]
    if op == "tables":
        return [table_hash()]
    if op == "draws":
        return [draw_hash(10, 100000)]
    if op == "fix_int":
        return [v[0], fix_from_int(v[0])]
    if op == "fix_float":
        return [v[0], fix_from_float(decode(v[0], 32))]
    if op == "fix_double":
        return [v[0], fix_from_double(decode(v[0], 64))]
    if op == "fix_reads":
        a = v[0]
        whole = a >> 10
        raw_double = to_format(Float("num", to_format(Float.exact(a), 64).value / 1024, a < 0), 64)
        sincos = div(to_format(Float.exact(a), 32), 10000, 32)
        return [a, whole, wrap(whole, 32), wrap(a, 32), encode(fix_raw_float(a), 32), encode(raw_double, 64),
                encode(sincos, 32)]
    if op == "fix_ops":
        a, b, n = v[0], v[1], v[2]
        return [a, b, n, wrap(a + b), wrap(a - b), fix_mul(a, b), fix_div(a, b), a if b == 0 else trem(a, b),
                a >> (n & 63), wrap(a << (n & 63)), wrap(-a)]
    if op == "fix_mixed":
        a, n = v[0], v[1]
        f, d = fix_from_float(decode(v[2], 32)), fix_from_double(decode(v[3], 64))
        ni = fix_from_int(n)
        return [a, n, v[2], v[3], fix_mul(a, ni), fix_div(ni, a), wrap(a + f), fix_mul(d, a), wrap(a - d),
                fix_div(f, a)]
    if op == "fix_round":
        a = v[0]
        ceiling = wrap((a & ~1023) + 1024) if a & 1023 else a
        rounded = round_even(fix_raw_float(a).value)
        return [a, a & ~1023, ceiling, to_int(Float.exact(Fraction(rounded) * 1024), I64_MIN, I64_MAX)]
    if op == "divide":
        a, b = v[0], v[1]
        return [a, b, divide(a, b, 64), divide(wrap(a, 32), wrap(b, 32), 32)]
    if op == "get_index":
        return [v[0], v[1], get_index(v[0], v[1])]
    if op == "vint_make":
        return [v[0], fix_from_int(v[0]), v[2], vint_from_float(decode(v[2], 32))]
    if op == "vint_reads":
        i = v[0]
        low = wrap(i, 32)
        raw_float = mul(to_format(Float.exact(i), 32), Fraction(1, 1024), 32)
        return [i, low, low // 1024 if low >= 0 else -((-low) // 1024), encode(raw_float, 32)]
    if op == "vint_ops":
        a, b, n = v[0], v[1], v[2]
        return [a, b, n, wrap(a + b), wrap(a - b), fix_mul(a, b), fix_div(a, b), vint_shr(a, n),
                wrap(a << (n & 63)), wrap(-a)]
    raise ValueError(op)


def main():
    lines = open(sys.argv[1]).read().split("\n")
    failures = 0
    checked = 0
    for number, line in enumerate(lines, 1):
        if not line:
            continue
        op, *fields = line.split()
        if op == "fix_sqrt":
            want = fix_sqrt(int(fields[0]))
            got = fields[1] if fields[1] in ("error", "overflow") else int(fields[1])
            ok = got == want
        else:
            want = check(op, fields)
            got = [int(x) for x in fields]
            ok = len(got) == len(want) and got == want
        checked += 1
        if not ok:
            failures += 1
            if failures <= 10:
                print(f"line {number}: {op} got {fields} want {want}")
    print(f"{failures} differ" if failures else "agree")
    sys.exit(1 if failures else 0)


if __name__ == "__main__":
    main()
