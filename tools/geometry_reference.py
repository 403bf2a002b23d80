#!/usr/bin/env python3
"""Writes tests/geometry/reference_volumes.tsv: liquid volumes of horizontal vessels with every head type,
computed independently of the C++ library, in 50-digit arithmetic with mpmath (Debian: python3-mpmath).

The liquid volume is the integral along the axis of the liquid's cross-section: in the cylinder a circular
segment of the shell's circle times L; in a head, at each distance t beyond the cylinder's end, the segment
of the head's circle there (of radius rho(t), centred on the axis or, for the guppy head, touching the top)
that lies below the level. The integrals are taken by mpmath's tanh-sinh quadrature, split where the
integrand is not smooth (where the level meets a slice's bottom or top and where a torispherical head's
knuckle meets its crown). The whole heads are integrals of pi rho(t)^2 the same way.

Inputs are doubles: each r, L, depth and level is written with repr() and used at its exact binary
value, so that the C++ tests compare their own result for the very same double with the exact one.

    tools/geometry_reference.py > tests/geometry/reference_volumes.tsv
    tools/geometry_reference.py --series      the Taylor coefficients used in geometry/vessel.cpp
    tools/geometry_reference.py --cap         checks the spherical cap's closed form against the integral
"""

import sys

from mpmath import acos, mp, mpf, pi, quad, sqrt

mp.dps = 50


def segment(rho, depth):
    """The area of a circle of radius rho below a line `depth` above its lowest point."""
    if depth <= 0:
        return mpf(0)
    if depth >= 2 * rho:
        return pi * rho * rho
    return rho * rho * acos(1 - depth / rho) - (rho - depth) * sqrt(2 * rho * depth - depth * depth)


class Head:
    """A head as a profile: the radius rho(t) of its cross-section at distance t beyond the cylinder, for
    0 <= t <= depth, the height of that cross-section's lowest point, and the inverse t(rho)."""

    def __init__(self, head_text, R):
        parts = head_text.split(":")
        self.kind = parts[0]
        self.head_text = head_text
        self.R = R
        values = [mpf(float(x)) for x in parts[1:]]
        self.joints = []
        if self.kind == "flat":
            self.depth = mpf(0)
        elif self.kind == "hemispherical":
            self.kind, self.a = "ellipsoidal", R
            self.depth = R
        elif self.kind in ("ellipsoidal", "conical", "guppy"):
            self.a = values[0]
            self.depth = self.a
        elif self.kind == "spherical":
            a = values[0]
            self.a = a
            self.S = (R * R + a * a) / (2 * a)
            self.depth = a
        elif self.kind == "torispherical":
            f, k = values
            D = 2 * R
            self.S, self.k = f * D, k * D
            self.t0 = -sqrt((self.S - self.k) ** 2 - (R - self.k) ** 2)  # crown centre, behind the end
            self.t1 = -self.t0 * self.k / (self.S - self.k)  # where knuckle and crown meet
            self.depth = self.S + self.t0
            self.joints = [self.t1]
        else:
            raise ValueError(head_text)

    def rho(self, t):
        R = self.R
        if self.kind == "ellipsoidal":
            return R * sqrt(max(0, 1 - (t / self.a) ** 2))
        if self.kind in ("conical", "guppy"):
            return R * (1 - t / self.a)
        if self.kind == "spherical":
            return sqrt(max(0, self.S**2 - (t + self.S - self.a) ** 2))
        if self.kind == "torispherical":
            if t <= self.t1:
                return R - self.k + sqrt(self.k**2 - t * t)
            return sqrt(max(0, self.S**2 - (t - self.t0) ** 2))
        raise ValueError(self.kind)

    def bottom(self, t):
        """Height of the cross-section's lowest point above the shell's bottom."""
        rho = self.rho(t)
        return 2 * (self.R - rho) if self.kind == "guppy" else self.R - rho

    def t_at(self, rho):
        """The distance t at which the cross-section has radius rho (0 <= rho <= R)."""
        R = self.R
        if self.kind == "ellipsoidal":
            return self.a * sqrt(max(0, 1 - (rho / R) ** 2))
        if self.kind in ("conical", "guppy"):
            return self.a * (1 - rho / R)
        if self.kind == "spherical":
            return sqrt(self.S**2 - rho * rho) - (self.S - self.a)
        if self.kind == "torispherical":
            joint = self.rho(self.t1)
            if rho >= joint:
                return sqrt(max(0, self.k**2 - (rho - R + self.k) ** 2))
            return self.t0 + sqrt(self.S**2 - rho * rho)
        raise ValueError(self.kind)

    def breakpoints(self, h):
        """Where the slices' liquid area is not smooth in t: the level at a slice's bottom or top."""
        R = self.R
        points = list(self.joints)
        if self.kind == "guppy":
            if h < 2 * R:
                points.append(self.t_at(R - h / 2))
        elif h < R:
            points.append(self.t_at(R - h))
        elif h > R:
            points.append(self.t_at(h - R))
        return sorted(p for p in points if 0 < p < self.depth)

    def liquid(self, h):
        if self.kind == "flat":
            return mpf(0)
        points = [mpf(0)] + self.breakpoints(h) + [self.depth]
        return quad(lambda t: segment(self.rho(t), h - self.bottom(t)), points)

    def whole(self):
        if self.kind == "flat":
            return mpf(0)
        return quad(lambda t: pi * self.rho(t) ** 2, [mpf(0)] + self.joints + [self.depth])


# The vessels: (label, r, L, first head, second head). Heads as "type[:depth]" or
# "torispherical:crown:knuckle" (crown and knuckle radii as fractions of D = 2r).
VESSELS = [
    ("ellipsoidal 2:1", 1.0, 5.0, "ellipsoidal:0.5", "ellipsoidal:0.5"),
    ("ellipsoidal as deep as r", 1.0, 5.0, "ellipsoidal:1.0", "ellipsoidal:1.0"),
    ("ellipsoidal shallow", 1.25, 3.0, "ellipsoidal:0.1", "ellipsoidal:0.1"),
    ("ellipsoidal prolate and hemispherical", 1.5, 6.0, "ellipsoidal:2.2", "hemispherical"),
    ("hemispherical heads only", 0.75, 0.0, "hemispherical", "hemispherical"),
    ("spherical caps", 1.0, 3.0, "spherical:0.25", "spherical:0.25"),
    ("spherical shallow caps without cylinder", 2.0, 0.0, "spherical:0.02", "spherical:0.02"),
    ("spherical as deep as r", 1.2, 1.0, "spherical:1.2", "spherical:0.6"),
    ("conical", 1.2, 4.0, "conical:0.8", "conical:0.8"),
    ("conical shallow without cylinder", 1.0, 0.0, "conical:0.05", "conical:0.05"),
    ("guppy", 1.0, 2.0, "guppy:0.6", "guppy:0.6"),
    ("guppy long without cylinder", 0.5, 0.0, "guppy:3.0", "guppy:3.0"),
    ("torispherical ASME F and D", 1.0, 4.0, "torispherical:1.0:0.06", "torispherical:1.0:0.06"),
    ("torispherical ASME F and D heads only", 1.0, 0.0, "torispherical:1.0:0.06", "torispherical:1.0:0.06"),
    ("torispherical DIN 28011", 1.5, 5.0, "torispherical:1.0:0.1", "torispherical:1.0:0.1"),
    ("torispherical DIN 28013 heads only", 0.8, 0.0, "torispherical:0.8:0.154", "torispherical:0.8:0.154"),
    ("torispherical flat crown sharp knuckle", 1.0, 0.0, "torispherical:2.0:0.02", "torispherical:2.0:0.02"),
    ("torispherical deep knuckle", 1.0, 0.0, "torispherical:0.6:0.4", "torispherical:0.6:0.4"),
    ("flat ends", 1.0, 2.0, "flat", "flat"),
    ("mixed ellipsoidal and torispherical", 1.1, 2.5, "ellipsoidal:0.55", "torispherical:1.0:0.1"),
    ("mixed conical and guppy", 0.9, 1.5, "conical:0.4", "guppy:0.7"),
    ("mixed flat and spherical", 1.0, 1.0, "flat", "spherical:0.5"),
    ("small vessel", 0.001, 0.01, "torispherical:1.0:0.06", "ellipsoidal:0.0005"),
    ("large vessel", 1000.0, 4000.0, "conical:700.0", "spherical:300.0"),
    ("spherical very shallow caps", 1.0, 0.0, "spherical:0.001", "spherical:0.001"),
    ("spherical caps either side of g = 1.5r", 1.0, 0.0, "spherical:0.3027", "spherical:0.3028"),
    ("spherical deep caps", 1.0, 0.0, "spherical:0.9", "spherical:0.9"),
    ("spherical nearly hemispherical caps", 1.0, 0.0, "spherical:0.99", "spherical:0.99"),
    ("spherical nearly hemispherical and half deep", 0.5, 2.0, "spherical:0.4999", "spherical:0.25"),
]

# More levels, low and around a quarter of the diameter, for the vessels added with the spherical cap's
# closed form and series (the earlier vessels keep their levels, so that their rows stay as they were).
CAP_FRACTIONS = [1e-5, 1e-4, 3e-4, 3e-3, 0.02, 0.15, 0.3, 0.35, 0.45]
CAP_VESSELS_FROM = "spherical very shallow caps"

# Levels as fractions of 2r, from the lowest to the top.
FRACTIONS = [1e-6, 1e-3, 0.01, 0.05, 0.1, 0.25, 0.4, 0.5, 0.6, 0.75, 0.9, 0.99, 0.999, 1 - 1e-6, 1.0]


def joint_levels(label, r, head_text):
    """Levels just below, at and just above a torispherical knuckle's joint, where the integrands change."""
    if not head_text.startswith("torispherical"):
        return []
    head = Head(head_text, mpf(r))
    gap = float(mpf(r) - head.rho(head.t1))  # r - joint radius: the level at which the joint is reached
    return [gap * (1 - 1e-9), gap, gap * 1.01, 2 * r - gap]


def main():
    print("# Liquid volumes of horizontal vessels, exact to about 30 significant digits (mpmath, 50 digits).")
    print("# Written by tools/geometry_reference.py; do not edit. Inputs are doubles written with repr().")
    print("# label\tr\tL\tfirst\tsecond\th\tliquid_volume\ttotal_volume")
    extra = False
    for label, r, L, first, second in VESSELS:
        extra = extra or label == CAP_VESSELS_FROM
        fractions = FRACTIONS + CAP_FRACTIONS if extra else FRACTIONS
        R = mpf(r)
        heads = [Head(first, R), Head(second, R)]
        whole = [head.whole() for head in heads]
        total = pi * R * R * mpf(L) + whole[0] + whole[1]
        levels = sorted({float(f * 2 * r) for f in fractions} | set(joint_levels(label, r, first)) |
                        set(joint_levels(label, r, second)))
        for h in levels:
            H = mpf(h)
            liquid = mpf(L) * segment(R, H)
            for head, full in zip(heads, whole):
                liquid += full if H >= 2 * R else head.liquid(H)
            print("\t".join([label, repr(r), repr(L), first, second, repr(h), mp.nstr(liquid, 32),
                             mp.nstr(total, 32)]))
            sys.stdout.flush()


def series():
    """The Taylor coefficients of the cone's bracket, phi - 2 sin phi cos phi + cos^3 phi artanh(sin phi)."""
    from mpmath import atanh, cos, sin, taylor

    coefficients = taylor(lambda p: p - 2 * sin(p) * cos(p) + cos(p) ** 3 * atanh(sin(p)), 0, 41)
    for power in range(5, 42, 2):
        print(f"phi^{power}: {mp.nstr(coefficients[power], 25)}")


def cap_check():
    """The spherical cap's closed form in geometry/vessel.cpp against this file's integral of the slices: the
    largest relative difference over caps from shallow to hemispherical and levels from 1e-6 r to r."""
    from mpmath import atan2

    worst = mpf(0)
    for r, a in [(1.0, 0.001), (1.0, 0.05), (1.0, 0.25), (2.0, 0.9), (1.0, 0.99), (0.5, 0.4999)]:
        R = mpf(r)
        head = Head(f"spherical:{a}", R)
        S, g = head.S, head.S - head.a
        for fraction in [1e-6, 1e-3, 0.05, 0.2, 0.35, 0.5]:
            h = mpf(fraction) * 2 * R
            c = R - h
            m = sqrt(R * R - c * c)
            closed = (2 * S**3 * atan2(S * m, g * c) - c * (3 * S * S - c * c) * atan2(m, g) -
                      g * (3 * S * S - g * g) * atan2(m, c) + 2 * g * c * m) / 3
            exact = head.liquid(h)
            worst = max(worst, abs(closed - exact) / exact)
    print(f"largest relative difference: {mp.nstr(worst, 3)}")


if __name__ == "__main__":
    if sys.argv[1:] == ["--series"]:
        series()
    elif sys.argv[1:] == ["--cap"]:
        cap_check()
    else:
        main()
