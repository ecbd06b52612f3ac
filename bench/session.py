#!/usr/bin/env python3
"""Whole runs of the program and of its yardstick windows under Xvfb with openbox.

Each round starts the bare baseline window, the baseline with one label of Japanese text, the
equivalent window (the main window written by hand in Qt, without a form loader), the program
drawing a BMP fortune and the program drawing a JPEG fortune, in an order that rotates from
round to round. Every run is a real session: start, Space, close (the program's second Space;
for the others, the window manager's close). One unrecorded run of each comes first, and a
first paint may take as long as a cold font cache needs, so that a fresh machine's first run,
which builds fontconfig's caches, neither fails nor counts.

  start-up       exec to the end of the first paint of the window
  press->paint   the Space key press reaching the window to the end of the paint that shows
                 the fortune (a fresh process each time, so a JPEG fortune includes its decode)
  peak RSS       the process's ru_maxrss over the whole run, from wait4

The paint probe (paint_probe.so, LD_PRELOAD into both binaries alike) stamps the paints and the
key; it also fixes the clock second the program draws its fortune from. The driver stamps
CLOCK_MONOTONIC right before it spawns the process.

With --ratio 2 every window runs at a device pixel ratio of 2, as on a 200 % desktop: the
screen is 2048 x 1536 and Xft.dpi 192, which Qt takes as ratio 2 at 96 logical dpi.

usage: session.py BUILD_DIR [--rounds N] [--program PATH] [--ratio 1|2]
"""

import argparse
import os
import shutil
import signal
import statistics
import subprocess
import sys
import tempfile
import time

# Clock seconds that draw a fortune shown with a BMP picture (1) and with a JPEG (3).
SECOND_OF_BMP_FORTUNE = 1700000006
SECOND_OF_JPEG_FORTUNE = 1700000015
TIMEOUT_SECONDS = 20
# fontconfig scanning every font of a loaded machine for its first cache.
FIRST_PAINT_TIMEOUT_SECONDS = 180


def monotonic_ns():
    return time.clock_gettime_ns(time.CLOCK_MONOTONIC)


def wait_for(what, predicate, timeout=TIMEOUT_SECONDS, step=0.002):
    deadline = time.monotonic() + timeout
    while True:
        result = predicate()
        if result:
            return result
        if time.monotonic() > deadline:
            raise RuntimeError(f"timed out waiting for {what}")
        time.sleep(step)


class Desktop:
    """A private Xvfb display managed by openbox with its system-wide settings only."""

    def __init__(self, workdir, ratio=1):
        self.workdir = workdir
        self.processes = []
        read_end, write_end = os.pipe()
        self._spawn(["Xvfb", "-displayfd", str(write_end), "-screen", "0", f"{1024 * ratio}x{768 * ratio}x24",
                     "-nolisten", "tcp", "-noreset"], pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as display:
            self.display = ":" + display.readline().strip()
        runtime = os.path.join(workdir, "runtime")
        os.makedirs(runtime, mode=0o700)
        os.makedirs(os.path.join(workdir, "xdg-config"))
        self.env = dict(os.environ, DISPLAY=self.display, XDG_RUNTIME_DIR=runtime, LC_ALL="C.UTF-8")
        for name in ("QT_QPA_PLATFORM", "LD_PRELOAD"):
            self.env.pop(name, None)
        self._spawn(["openbox", "--sm-disable"],
                    env=dict(self.env, XDG_CONFIG_HOME=os.path.join(workdir, "xdg-config")))
        wait_for("openbox to manage the screen", lambda: "window id" in self.run(
            "xprop", "-root", "-notype", "_NET_SUPPORTING_WM_CHECK"))
        self.run("xdotool", "mousemove", "0", "0")
        if ratio != 1:
            subprocess.run(["xrdb", "-nocpp", "-merge"], input=f"Xft.dpi: {96 * ratio}\n", text=True, env=self.env,
                           check=True)

    def _spawn(self, argv, **options):
        log = open(os.path.join(self.workdir, os.path.basename(argv[0]) + ".log"), "w")
        self.processes.append(subprocess.Popen(argv, stdout=log, stderr=log, **options))

    def run(self, *argv):
        return subprocess.run(argv, env=self.env, capture_output=True, text=True).stdout.strip()

    def focused_pid(self):
        return self.run("xdotool", "getwindowfocus", "-f", "getwindowpid")

    def close(self):
        for process in reversed(self.processes):
            process.terminate()
            process.wait()


def read_stamps(path):
    stamps = {}
    try:
        with open(path) as log:
            for line in log:
                what, _, value = line.partition(" ")
                if value.endswith("\n"):
                    stamps[what] = int(value)
    except FileNotFoundError:
        pass
    return stamps


def ended(pid, then=None):
    """(wait status, rusage) once the process has ended, else None after running then()."""
    done, status, usage = os.wait4(pid, os.WNOHANG)
    if done:
        return status, usage
    if then:
        then()
    return None


def one_run(desktop, probe, argv, second, closes_on_space):
    """Start, Space, close; returns (start-up ns, press-to-paint ns or None, peak RSS KiB,
    CPU ns by the first paint)."""
    log = os.path.join(desktop.workdir, "paints.log")
    if os.path.exists(log):
        os.remove(log)
    env = dict(desktop.env, LD_PRELOAD=probe, BENCH_PAINT_LOG=log)
    if second is not None:
        env["BENCH_CLOCK_SECOND"] = str(second)
    started = monotonic_ns()
    pid = os.posix_spawn(argv[0], argv, env)
    try:
        stamps = wait_for("the first paint", lambda: (s := read_stamps(log)).get("cpu") and s,
                          timeout=FIRST_PAINT_TIMEOUT_SECONDS)
        wait_for("the window to take the focus", lambda: desktop.focused_pid() == str(pid))
        window = desktop.run("xdotool", "getwindowfocus", "-f")
        desktop.run("xdotool", "key", "--delay", "0", "space")
        if closes_on_space:
            stamps = wait_for("the paint after Space", lambda: (s := read_stamps(log)).get("repainted") and s)
            desktop.run("xdotool", "key", "--delay", "0", "space")
            status, usage = wait_for("the program to end", lambda: ended(pid))
        else:
            wait_for("the Space release", lambda: read_stamps(log).get("released"))
            # The window manager's close, asked again should a request go astray.
            status, usage = wait_for("the baseline to close", lambda: ended(
                pid, then=lambda: desktop.run("wmctrl", "-i", "-c", window)), step=0.5)
    except BaseException:
        os.kill(pid, signal.SIGKILL)
        os.waitpid(pid, 0)
        raise
    if not os.WIFEXITED(status) or os.WEXITSTATUS(status) != 0:
        raise RuntimeError(f"{argv[0]} ended with wait status {status}")
    press = stamps["repainted"] - stamps["press"] if closes_on_space else None
    return stamps["painted"] - started, press, usage.ru_maxrss, stamps["cpu"]


def median_ms(values):
    return statistics.median(values) / 1e6


def print_table(title, header, rows):
    print(f"\n{title}")
    widths = [max(len(str(cell)) for cell in column) for column in zip(header, *rows)]
    for line in [header, ["-" * w for w in widths], *rows]:
        print("  ".join(str(cell).rjust(w) for cell, w in zip(line, widths)))


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    parser.add_argument("build_dir")
    parser.add_argument("--rounds", type=int, default=30)
    parser.add_argument("--program", help="the program to run instead of BUILD_DIR/app/lunapa2002")
    parser.add_argument("--ratio", type=int, choices=(1, 2), default=1,
                        help="the device pixel ratio every window runs at (2: Xft.dpi 192)")
    options = parser.parse_args()
    build = os.path.abspath(options.build_dir)
    program = os.path.abspath(options.program or os.path.join(build, "app", "lunapa2002"))
    baseline = os.path.join(build, "bench", "baseline_window")
    equivalent = os.path.join(build, "bench", "equivalent_window")
    probe = os.path.join(build, "bench", "paint_probe.so")
    for path in (program, baseline, equivalent, probe):
        if not os.path.exists(path):
            sys.exit(f"{path} is missing: build {build} first")

    kinds = {
        "baseline": lambda d: one_run(d, probe, [baseline], None, closes_on_space=False),
        "labelled baseline": lambda d: one_run(d, probe, [baseline, "--label"], None, closes_on_space=False),
        "equivalent window": lambda d: one_run(d, probe, [equivalent], None, closes_on_space=False),
        "BMP fortune": lambda d: one_run(d, probe, [program], SECOND_OF_BMP_FORTUNE, closes_on_space=True),
        "JPEG fortune": lambda d: one_run(d, probe, [program], SECOND_OF_JPEG_FORTUNE, closes_on_space=True),
    }
    order = list(kinds)
    results = {kind: [] for kind in kinds}
    workdir = tempfile.mkdtemp(prefix="lunapa2002-bench.")
    desktop = Desktop(workdir, options.ratio)
    try:
        for kind in order:  # one unrecorded run of each warms the caches
            kinds[kind](desktop)
        for round_number in range(options.rounds):
            turn = round_number % len(order)
            for kind in order[turn:] + order[:turn]:
                results[kind].append(kinds[kind](desktop))
    finally:
        desktop.close()
        shutil.rmtree(workdir, ignore_errors=True)

    rounds = options.rounds
    ours = results["BMP fortune"] + results["JPEG fortune"]
    print(f"{rounds} rounds, each: {', '.join(order)}, in rotating order; Xvfb + openbox, "
          f"{os.cpu_count()} CPUs, device pixel ratio {options.ratio}")

    def median_of(runs, column):
        return statistics.median(run[column] for run in runs)

    def ratios(runs, yardstick, column):
        """The ratio of the medians and the median of the ratios within each round."""
        paired = statistics.median(mine[column] / theirs[column]
                                   for mine, theirs in zip(runs, yardstick * (len(runs) // len(yardstick))))
        return median_of(runs, column) / median_of(yardstick, column), paired

    equivalent_runs, baseline_runs = results["equivalent window"], results["baseline"]
    windows = [("baseline", baseline_runs), ("labelled baseline", results["labelled baseline"]),
               ("equivalent window", equivalent_runs), ("lunapa2002", ours)]

    start_rows = []
    for name, runs in windows:
        start, paired = ratios(runs, equivalent_runs, 0)
        cpu, _ = ratios(runs, equivalent_runs, 3)
        start_rows.append([name, len(runs), f"{median_ms([run[0] for run in runs]):.1f}",
                           f"{min(run[0] for run in runs) / 1e6:.1f}", f"{median_ms([run[3] for run in runs]):.1f}",
                           f"{start:.2f}", f"{paired:.2f}", f"{cpu:.2f}", f"{ratios(runs, baseline_runs, 0)[0]:.2f}"])
    print_table("Start-up: exec to the end of the first paint (targets: lunapa2002 <= 1.05x the equivalent "
                "window, CPU <= 1.00x)",
                ["window", "runs", "median ms", "min ms", "CPU ms", "vs equivalent", "paired", "CPU vs equivalent",
                 "vs baseline"], start_rows)

    press_rows = []
    for kind in ("BMP fortune", "JPEG fortune"):
        press = [run[1] for run in results[kind]]
        press_rows.append([kind, len(press), f"{median_ms(press):.2f}", f"{min(press) / 1e6:.2f}",
                           f"{max(press) / 1e6:.2f}"])
    print_table("Press to paint: Space key press to the end of the paint showing the fortune "
                "(targets: median < 16 ms, a JPEG fortune < 10 ms)", ["fortune", "runs", "median ms", "min ms", "max ms"],
                press_rows)

    equivalent_rss, base_rss = median_of(equivalent_runs, 2), median_of(baseline_runs, 2)
    rss_rows = []
    for kind, name in (("baseline", "baseline"), ("labelled baseline", "labelled baseline"),
                       ("equivalent window", "equivalent window"), ("BMP fortune", "lunapa2002, BMP fortune"),
                       ("JPEG fortune", "lunapa2002, JPEG fortune")):
        rss = median_of(results[kind], 2)
        rss_rows.append([name, rounds, f"{rss / 1024:.1f}", f"{(rss - equivalent_rss) / 1024:+.1f}",
                         f"{(rss - base_rss) / 1024:+.1f}"])
    print_table("Peak RSS of a whole run: start, Space, close (target: lunapa2002 <= the equivalent window + 1 MiB)",
                ["run", "runs", "median MiB", "vs equivalent MiB", "vs baseline MiB"], rss_rows)


if __name__ == "__main__":
    main()
