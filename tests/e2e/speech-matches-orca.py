#!/usr/bin/python3
"""Checks that the speech file holds what Orca said: every utterance in
Orca's debug log ("SPEECH OUTPUT: '...'"), from the first line holding MARK on,
must stand whole in one utterance of the file, which ends each with a line
"--". The speech server writes full-width characters as their plain forms, so
both are compared in compatibility form (NFKC).

Usage: speech-matches-orca.py ORCA_LOG SPEECH_FILE MARK. Prints each utterance
missing from the file; exits 1 if any is, 2 if the log says nothing."""

import re
import sys
import unicodedata

TIMESTAMP = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ")
# The text in quotes, then perhaps the voice: a dictionary, or a list of them.
SPEECH = re.compile(r"^SPEECH OUTPUT: '(.*)'\s*(?:\[?\{[^\n]*)?$", re.DOTALL)
CONTINUATION = " " * 18


def plain(text):
    """The text in compatibility form, each run of spaces as one."""
    return re.sub(r"[ \t]+", " ", unicodedata.normalize("NFKC", text))


def records(log, mark):
    """The log's entries from the mark on, each with its continued lines."""
    record, started = None, False
    for line in log.splitlines():
        if TIMESTAMP.match(line):
            if record is not None and started:
                yield record
            record = TIMESTAMP.sub("", line)
            started = started or mark in line
        elif record is not None and line.startswith(CONTINUATION):
            record += "\n" + line[len(CONTINUATION):]
    if record is not None and started:
        yield record


def said(log, mark):
    for record in records(log, mark):
        spoken = SPEECH.match(record)
        if spoken:
            yield spoken.group(1)


def main():
    log_path, speech_path, mark = sys.argv[1:4]
    with open(log_path, encoding="utf-8", errors="replace") as log_file:
        utterances = list(said(log_file.read(), mark))
    if not utterances:
        print("Orca's log says nothing after '%s'" % mark)
        return 2
    with open(speech_path, encoding="utf-8", errors="replace") as speech_file:
        heard = [plain(part) for part in speech_file.read().split("\n--\n")]
    missing = 0
    for utterance in utterances:
        lines = [line.strip() for line in plain(utterance).splitlines() if line.strip()]
        if lines and not any(all(line in part for line in lines) for part in heard):
            missing += 1
            print("not in the speech file: %r" % utterance)
    print("%d of Orca's %d utterances are in the speech file" % (len(utterances) - missing, len(utterances)))
    return 1 if missing else 0


sys.exit(main())
