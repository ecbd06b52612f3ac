#!/usr/bin/python3
"""signal-at.py SIGNAL MILLISECONDS PROGRAM...: starts the program, sends it
the signal that many milliseconds after exec and prints its exit code (a
negative one for a signal that ended it). With --wait, a signal due before
the program catches any (while the dynamic loader still sets it up, before
any of its code runs) is held back until it does, and the moment it first
caught one is printed."""
import os
import signal
import subprocess
import sys
import time


def catches(pid, number):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("SigCgt:"):
                return int(line.split()[1], 16) >> (number - 1) & 1
    return False


def main():
    arguments = sys.argv[1:]
    wait = arguments[0] == "--wait"
    if wait:
        arguments = arguments[1:]
    number = getattr(signal, "SIG" + arguments[0])
    delay = float(arguments[1]) / 1000
    # Popen returns once exec has succeeded.
    program = subprocess.Popen(arguments[2:], stdout=subprocess.DEVNULL)
    started = time.monotonic()
    time.sleep(max(0.0, started + delay - time.monotonic()))
    if wait and not catches(program.pid, number):
        while not catches(program.pid, number):
            if time.monotonic() - started > 10:
                sys.exit("the program never caught the signal")
        print(f"caught from {(time.monotonic() - started) * 1000:.1f} ms", file=sys.stderr)
    sent = (time.monotonic() - started) * 1000
    program.send_signal(number)
    try:
        print(program.wait(timeout=20))
    except subprocess.TimeoutExpired:
        program.kill()
        sys.exit(f"the program did not end within 20 s of the signal sent at {sent:.1f} ms")
    print(f"sent at {sent:.1f} ms", file=sys.stderr)


main()
