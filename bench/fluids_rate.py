#!/usr/bin/env python3
"""Measures the peer library fluids (Caleb Bell, MIT licence) on the machine, for docs/performance.md:
the time of one liquid volume of a horizontal tank, V_from_h, per head type, and of one level from a
volume, h_from_V, with its default method. fluids is not part of Corvalen and is not installed by it;
point this script at a copy of its source (it needs python3-numpy and python3-scipy):

    bench/fluids_rate.py /path/to/fluids-source     (the directory that holds the package fluids/)

The vessel: D = 2 m, L = 5 m; levels spread over the whole diameter. Prints one line per head type:
median microseconds per call over 7 repetitions.
"""

import statistics
import sys
import timeit

sys.path.insert(0, sys.argv[1] if len(sys.argv) > 1 else ".")

from fluids.geometry import TANK  # noqa: E402

HEADS = {
    "ellipsoidal": dict(sideA="ellipsoidal", sideB="ellipsoidal", sideA_a=0.5, sideB_a=0.5),
    "spherical": dict(sideA="spherical", sideB="spherical", sideA_a=0.25, sideB_a=0.25),
    "conical": dict(sideA="conical", sideB="conical", sideA_a=0.8, sideB_a=0.8),
    "guppy": dict(sideA="guppy", sideB="guppy", sideA_a=0.6, sideB_a=0.6),
    "torispherical": dict(sideA="torispherical", sideB="torispherical", sideA_f=1.0, sideA_k=0.06,
                          sideB_f=1.0, sideB_k=0.06),
}
LEVELS = [2.0 * (i + 0.5) / 64 for i in range(64)]


def median_microseconds(call, count):
    times = timeit.repeat(call, number=count, repeat=7)
    return statistics.median(times) / count / len(LEVELS) * 1e6


def main():
    import fluids
    print(f"fluids {fluids.__version__}, Python {sys.version.split()[0]}")
    for name, sides in HEADS.items():
        tank = TANK(D=2.0, L=5.0, horizontal=True, **sides)
        volumes = [tank.V_from_h(h) for h in LEVELS]
        count = 20 if name in ("torispherical", "spherical") else 200
        v_from_h = median_microseconds(lambda: [tank.V_from_h(h) for h in LEVELS], count)
        h_from_v = median_microseconds(lambda: [tank.h_from_V(v) for v in volumes], max(1, count // 10))
        print(f"{name:14s} V_from_h {v_from_h:9.2f} us   h_from_V {h_from_v:9.2f} us")


if __name__ == "__main__":
    main()
