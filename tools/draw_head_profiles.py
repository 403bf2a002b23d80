#!/usr/bin/env python3
"""Draws the profile of each head type as an SVG for the README: the axial section through a vessel end of
radius r = 1 with a piece of the cylinder, the head beyond it, and its depth a. Standard library only.

    tools/draw_head_profiles.py docs/heads      writes docs/heads/<type>.svg
"""

import math
import os
import sys

R = 1.0
SCALE = 60  # pixels per metre


def ellipse(a):
    return [(a * math.cos(t), R * math.sin(t)) for t in [math.pi / 2 - i * math.pi / 60 for i in range(61)]]


def spherical(a):
    S = (R * R + a * a) / (2 * a)
    half = math.asin(R / S)
    return [(S * math.cos(t) - (S - a), S * math.sin(t)) for t in [half - i * 2 * half / 60 for i in range(61)]]


def torispherical(f, k):
    D = 2 * R
    S, rk = f * D, k * D
    t0 = -math.sqrt((S - rk) ** 2 - (R - rk) ** 2)
    joint = math.atan2(R - rk, -t0)  # angle of the joint seen from the crown's centre
    points = [(rk * math.cos(t), R - rk + rk * math.sin(t)) for t in
              [math.pi / 2 - i * (math.pi / 2 - joint) / 20 for i in range(21)]]
    crown = [(t0 + S * math.cos(t), S * math.sin(t)) for t in [joint - i * 2 * joint / 40 for i in range(41)]]
    lower = [(x, -y) for x, y in reversed(points)]
    return points + crown[1:-1] + lower


HEADS = {
    "ellipsoidal": ("ellipsoidal, a = 0.5 r (2:1)", ellipse(0.5)),
    "hemispherical": ("hemispherical, a = r", ellipse(1.0)),
    "spherical": ("spherical cap, a = 0.4 r", spherical(0.4)),
    "conical": ("conical, a = 0.8 r", [(0, R), (0.8, 0), (0, -R)]),
    "guppy": ("guppy, a = 0.9 r", [(0, R), (0.9, R), (0, -R)]),
    "torispherical": ("torispherical, ASME F&D (F = 1, K = 0.06)", torispherical(1.0, 0.06)),
    "flat": ("flat", [(0, R), (0, -R)]),
}


def svg(title, outline):
    width, height = 260, 170
    ox, oy = 110, 85  # the cylinder's end on the axis

    def point(x, y):
        return f"{ox + x * SCALE:.2f},{oy - y * SCALE:.2f}"

    head = " ".join(point(x, y) for x, y in outline)
    shell = f"{point(0, R)} {point(-1.4, R)} {point(-1.4, -R)} {point(0, -R)}"
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height}" viewBox="0 0 {width} {height}">
<rect width="{width}" height="{height}" fill="white"/>
<polyline points="{shell}" fill="#dde8f4" stroke="#222" stroke-width="1.5"/>
<polygon points="{point(0, R)} {head} {point(0, -R)}" fill="#b9cfe8" stroke="#222" stroke-width="1.5"/>
<line x1="{ox - 1.5 * SCALE}" y1="{oy}" x2="{ox + 2.2 * SCALE}" y2="{oy}" stroke="#888" stroke-dasharray="4 3"/>
<line x1="{ox}" y1="{oy - R * SCALE - 6}" x2="{ox}" y2="{oy + R * SCALE + 6}" stroke="#888" stroke-dasharray="2 2"/>
<text x="{width / 2}" y="{height - 4}" font-family="sans-serif" font-size="11" text-anchor="middle">{title}</text>
</svg>
"""


def main():
    directory = sys.argv[1] if len(sys.argv) > 1 else "docs/heads"
    os.makedirs(directory, exist_ok=True)
    for name, (title, outline) in HEADS.items():
        with open(os.path.join(directory, name + ".svg"), "w", encoding="utf-8") as out:
            out.write(svg(title.replace("&", "&amp;"), outline))


if __name__ == "__main__":
    main()
