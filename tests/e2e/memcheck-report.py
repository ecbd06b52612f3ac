#!/usr/bin/python3
"""Reads valgrind memcheck's XML report of a run and lists each error and each
block lost for good (definitely or indirectly). It fails when one is the
program's own: when the first frame above the allocator or the C and C++
libraries (which allocate and copy on behalf of their caller) lies in the
program's binary. Those of system libraries are listed, not failed: they are
not ours to fix.

usage: memcheck-report.py VALGRIND_XML PROGRAM
"""
import os
import sys
import xml.etree.ElementTree as ElementTree

LOST_KINDS = ("Leak_DefinitelyLost", "Leak_IndirectlyLost")


def on_behalf_of_caller(obj):
    return os.path.basename(obj).startswith(("vgpreload_", "libstdc++.so", "libc.so"))


def deciding_frame(stack):
    for frame in stack.iter("frame"):
        if not on_behalf_of_caller(frame.findtext("obj", "")):
            return frame
    return None


def describe(frame):
    if frame is None:
        return "?"
    where = frame.findtext("fn") or frame.findtext("ip", "?")
    if frame.findtext("file"):
        where += f" ({frame.findtext('file')}:{frame.findtext('line')})"
    return f"{where} in {os.path.basename(frame.findtext('obj', '?'))}"


def main(report_path, program):
    report = ElementTree.parse(report_path).getroot()
    states = [status.findtext("state") for status in report.iter("status")]
    if "FINISHED" not in states:
        sys.exit(f"{report_path}: valgrind did not finish its run ({states})")
    program = os.path.realpath(program)
    ours, theirs = [], []
    for error in report.iter("error"):
        kind = error.findtext("kind", "")
        if kind.startswith("Leak_") and kind not in LOST_KINDS:
            continue
        frame = deciding_frame(error.find("stack"))
        text = error.findtext("xwhat/text") or error.findtext("what", kind)
        entry = f"{text}\n    at {describe(frame)}"
        obj = frame.findtext("obj", "") if frame is not None else ""
        (ours if os.path.realpath(obj) == program else theirs).append(entry)
    for entry in theirs:
        print(f"system library: {entry}")
    for entry in ours:
        print(f"OURS: {entry}")
    print(f"{len(ours)} errors and lost blocks of the program, {len(theirs)} of system libraries")
    return 1 if ours else 0


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    sys.exit(main(sys.argv[1], sys.argv[2]))
