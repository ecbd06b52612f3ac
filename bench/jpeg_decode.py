#!/usr/bin/env python3
"""One decode of each built-in JPEG the program's way against libjpeg-turbo's djpeg.

Each sample is a fresh process of each, side by side, in alternating order:
  djpeg        djpeg -outfile /dev/null FILE, timed inside: the time spent in its libjpeg
               decompression calls (libjpeg_timer.so), without its start-up and PPM writing
  ours         jpeg_decode FILE: the picture's header read, its decode into the bitmap and
               a draw onto a 1 x 1 canvas, timed around those calls
  ours in lib  the part of "ours" spent inside libjpeg, timed the way djpeg is
  bitmap       in the same process as "ours", making and filling one more bitmap of the
               picture's size from fresh memory: what holding the whole picture costs, which
               djpeg, writing row by row, does not pay

usage: jpeg_decode.py BUILD_DIR [--runs N]
"""

import argparse
import os
import statistics
import subprocess
import sys
import tempfile

PICTURES = ("image3.jpg", "image4.jpg", "image5.jpg")


def timed_in_libjpeg(timer, log, argv):
    env = dict(os.environ, LD_PRELOAD=timer, BENCH_DECODE_LOG=log)
    subprocess.run(argv, env=env, check=True, stdout=subprocess.DEVNULL)
    with open(log) as result:
        return int(result.read())


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("--runs", type=int, default=30)
    options = parser.parse_args()
    build = os.path.abspath(options.build_dir)
    decode = os.path.join(build, "bench", "jpeg_decode")
    timer = os.path.join(build, "bench", "libjpeg_timer.so")
    assets = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "assets")
    for path in (decode, timer):
        if not os.path.exists(path):
            sys.exit(f"{path} is missing: build {build} first")

    with tempfile.TemporaryDirectory(prefix="lunapa2002-jpeg.") as workdir:
        log = os.path.join(workdir, "decode.log")
        def ours(path):
            output = subprocess.run([decode, path], check=True, capture_output=True, text=True).stdout
            return [int(number) for number in output.split()]

        measures = {
            "djpeg": lambda path: [timed_in_libjpeg(timer, log, ["djpeg", "-outfile", os.devnull, path])],
            "ours": ours,
            "ours in lib": lambda path: [timed_in_libjpeg(timer, log, [decode, path])],
        }
        order = list(measures)
        rows = []
        for picture in PICTURES:
            path = os.path.join(assets, picture)
            samples = {name: [] for name in measures}
            for run in range(options.runs):
                for name in order[run % 3:] + order[:run % 3]:
                    samples[name].append(measures[name](path))
            def median(name, column=0):
                return statistics.median(sample[column] for sample in samples[name])

            djpeg, in_lib, ours_total, bitmap = median("djpeg"), median("ours in lib"), median("ours"), median("ours", 1)
            rows.append([picture, f"{os.path.getsize(path)}", f"{djpeg / 1e3:.0f}", f"{ours_total / 1e3:.0f}",
                         f"{ours_total / djpeg:.2f}", f"{in_lib / 1e3:.0f}", f"{in_lib / djpeg:.2f}",
                         f"{bitmap / 1e3:.0f}"])

    print(f"JPEG decode, one per fresh process, {options.runs} runs of each, medians "
          f"(target: ours / djpeg <= 1.10)")
    header = ["picture", "bytes", "djpeg us", "ours us", "ratio", "ours in lib us", "lib ratio", "bitmap us"]
    widths = [max(len(cell) for cell in column) for column in zip(header, *rows)]
    for line in [header, ["-" * w for w in widths], *rows]:
        print("  ".join(cell.rjust(w) for cell, w in zip(line, widths)))


if __name__ == "__main__":
    main()
