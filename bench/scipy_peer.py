# SPDX-License-Identifier: GPL-3.0-or-later
"""The velocity curves of NGC 3198's isothermal example as a Python user would compute them.

numpy and scipy.special, vectorised over the 626 plot columns, in double precision: the disk,
halo and total velocity with their plot rows. Prints the time of one such recompute and, given
the C++ benchmark's JSON outputs, how many times faster the C++ model is with each instruction
set.
"""

import argparse
import json
import time
import timeit

import numpy as np
import scipy
from scipy import special

PARSEC = 3.0856778e16  # m
G = 6.674e-11  # m³ kg⁻¹ s⁻²
FOUR_PI_G = 8.386795748023312e-10
FOUR_PI = 12.566370614359172
VELOCITY_SCALE = 0.00238  # pixels per m/s
ZERO_ROW = 474
COLUMNS = 626
PARSECS_PER_COLUMN = 50

# Slider positions of the isothermal example: Σ0, aD, ρ0, aH.
SIGMA0 = 138 / 100  # kg/m²
DISK_SCALE = (39 / 200 + 1) * 2200 * PARSEC  # m
HALO_DENSITY = (-233 / 1000 + 1) * 1.01e-21  # kg/m³
HALO_SCALE = (105 / 500 + 1) * 5300 * PARSEC  # m

# The C++ benchmark of the same work, and the peer's name in the comparison.
CPP_BENCHMARK = "BM_ModelRecompute/NGC 3198/isothermal"


def curves(r):
    y = r / (2 * DISK_SCALE)
    term = special.i0(y) * special.k0(y) - special.i1(y) * special.k1(y)
    disk = np.sqrt(term * FOUR_PI_G * SIGMA0 * DISK_SCALE * y * y)
    halo_mass = FOUR_PI * HALO_DENSITY * HALO_SCALE**2 * (r - HALO_SCALE * np.arctan(r / HALO_SCALE))
    halo = np.sqrt(halo_mass * G / r)
    total = np.sqrt((disk * disk * r / G + halo_mass) * G / r)
    return [ZERO_ROW - np.rint(v * VELOCITY_SCALE).astype(np.int64) for v in (disk, halo, total)]


def seconds_per_call(function, repeats=7):
    """CPU time of one call, as Google Benchmark measures the C++ side: the median of the
    repeats (the minimum would flatter under load)."""
    timer = timeit.Timer(function, timer=time.process_time)
    number, _ = timer.autorange()
    runs = sorted(timer.repeat(repeat=repeats, number=number))
    return runs[len(runs) // 2] / number


def cpp_microseconds(path):
    """The instruction set of a C++ benchmark run and the CPU time of its model benchmark: the
    median of its repetitions, or its only run (None where it has none)."""
    with open(path, encoding="utf-8") as file:
        report = json.load(file)
    instruction_set = report.get("context", {}).get("instruction_set", "unknown")
    unit_factor = {"ns": 1e-3, "us": 1.0, "ms": 1e3, "s": 1e6}
    runs = [entry for entry in report["benchmarks"] if entry["run_name"] == CPP_BENCHMARK]
    medians = [entry for entry in runs if entry.get("aggregate_name") == "median"]
    for entry in medians or runs:
        return instruction_set, entry["cpu_time"] * unit_factor[entry["time_unit"]]
    return instruction_set, None


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--cpp-json", nargs="*", default=[],
                        help="Google Benchmark JSON outputs of rotationskurven-bench, one per instruction set")
    args = parser.parse_args()

    r = PARSECS_PER_COLUMN * np.arange(1, COLUMNS + 1) * PARSEC
    rows = curves(r)
    print(f"scipy {scipy.__version__}, numpy {np.__version__}; rows at columns 1, 100, 626:")
    for name, curve in zip(("disk", "halo", "total"), rows):
        print(f"  {name:5} {curve[0]} {curve[99]} {curve[-1]}")

    peer = seconds_per_call(lambda: curves(r)) * 1e6
    print(f"scipy peer, three velocity curves of {COLUMNS} samples (CPU time): {peer:.1f} us")
    # A set the processor lacks runs as the best one it has; each set counts once.
    seen = set()
    for path in args.cpp_json:
        instruction_set, cpp = cpp_microseconds(path)
        if instruction_set in seen:
            continue
        seen.add(instruction_set)
        if cpp is None:
            print(f"No C++ result for {CPP_BENCHMARK} ({instruction_set}) to compare with.")
            continue
        print(f"C++ model from scratch ({instruction_set}), the same curves and the budget: {cpp:.1f} us")
        print(f"C++ ({instruction_set}) is {peer / cpp:.2f} times as fast as the scipy peer")


if __name__ == "__main__":
    main()
