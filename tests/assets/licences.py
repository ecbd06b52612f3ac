#!/usr/bin/env python3
"""Checks that the pictures' credits and licences agree and can ship.

The copyright file (machine-readable, Debian's format 1.0) must name where the
source comes from, give each picture and icon a paragraph of its own, and
carry the full text of every licence it names, or point to Debian's copy of
it; the AppStream metainfo's licences must be the ones the copyright file
gives; every photograph the picture script reads must ship in assets/photos
as it was when the pictures were made, have a paragraph of its own naming the
package it came from, and be credited; a picture made from a photograph
carries the photograph's licence.

    licences.py SOURCE_DIR
"""

import ast
import fnmatch
import hashlib
import pathlib
import re
import sys
import xml.etree.ElementTree as ElementTree

# Licences that are a status rather than a text: nothing to ship.
TEXTLESS = {"public-domain"}
# The copyright file names licences as Debian does, AppStream as SPDX does.
SPDX_NAMES = {"Expat": "MIT", "public-domain": "LicenseRef-public-domain"}
COMMON_LICENSES = pathlib.Path("/usr/share/common-licenses")
# A licence paragraph shorter than this is a summary, not the licence.
FULL_TEXT_LINES = 15

failures = []


def check(condition, message):
    if not condition:
        failures.append(message)


def paragraphs(text):
    """The paragraphs of a Debian control-style file, as dicts of field to value (continuations kept)."""
    result = []
    for block in re.split(r"\n\s*\n", text.strip()):
        fields, name = {}, None
        for line in block.splitlines():
            if line[:1] in (" ", "\t") and name:
                fields[name] += "\n" + line[1:]
            else:
                name, _, value = line.partition(":")
                fields[name] = value.strip()
        result.append(fields)
    return result


def licence_names(expression):
    return {name.strip() for name in re.split(r"\s+(?:and|or)\s+", expression.splitlines()[0].strip())}


def stanza_for(path, files_stanzas):
    """The Files paragraph that governs a path: the last one whose patterns match it."""
    governing = None
    for stanza in files_stanzas:
        if any(fnmatch.fnmatchcase(path, pattern) for pattern in stanza["Files"].split()):
            governing = stanza
    return governing


def main():
    source = pathlib.Path(sys.argv[1])
    header, *rest = paragraphs((source / "debian/copyright").read_text(encoding="utf-8"))
    files_stanzas = [p for p in rest if "Files" in p]
    licence_texts = {p["License"].splitlines()[0].strip(): p["License"] for p in rest if "Files" not in p}

    for field in ("Format", "Upstream-Name", "Source"):
        check(header.get(field), f"the copyright file's header has no {field} field")

    assets = sorted(p.name for p in (source / "assets").iterdir()
                    if p.suffix in (".bmp", ".jpg", ".ico", ".png"))
    check(assets, "no pictures found in assets/")
    for name in assets:
        stanza = stanza_for(f"assets/{name}", files_stanzas)
        check(stanza is not None and stanza["Files"] != "*",
              f"assets/{name} has no paragraph of its own in the copyright file")

    used = set()
    for stanza in files_stanzas:
        used |= licence_names(stanza["License"])
    for name in sorted(used - TEXTLESS):
        text = licence_texts.get(name)
        if text is None:
            failures.append(f"licence {name} is named but its text is not in the copyright file")
            continue
        debian_copy = re.search(r"/usr/share/common-licenses/([\w.+-]+)", text)
        if debian_copy:
            check((COMMON_LICENSES / debian_copy.group(1)).is_file(),
                  f"licence {name} points to {debian_copy.group(0)}, which Debian does not have")
        else:
            check(len(text.splitlines()) >= FULL_TEXT_LINES,
                  f"licence {name} is given as a summary of {len(text.splitlines())} lines, not its full text")
    for name in TEXTLESS & used:
        check(name in licence_texts, f"the copyright file does not say why {name} applies")

    metainfo = ElementTree.parse(source / "app/lunapa2002.metainfo.xml").getroot()
    metadata_stanza = stanza_for("app/lunapa2002.metainfo.xml", files_stanzas)
    metadata_licence = metainfo.findtext("metadata_license")
    check(metadata_stanza is not None
          and {SPDX_NAMES.get(n, n) for n in licence_names(metadata_stanza["License"])} == {metadata_licence},
          f"metadata_license {metadata_licence} is not the metainfo file's licence in the copyright file")
    project = set(re.split(r"\s+AND\s+", metainfo.findtext("project_license").strip()))
    expected = {SPDX_NAMES.get(n, n) for stanza in files_stanzas if stanza is not metadata_stanza
                for n in licence_names(stanza["License"])}
    check(project == expected,
          f"project_license names {sorted(project)}, the copyright file {sorted(expected)}")

    script = ast.parse((source / "scripts/make_assets.py").read_text(encoding="utf-8"))
    photos = next(ast.literal_eval(node.value) for node in script.body
                  if isinstance(node, ast.Assign) and getattr(node.targets[0], "id", None) == "PHOTOS")
    credits = (source / "assets/CREDITS").read_text(encoding="utf-8")
    for key, (path, _digest) in photos.items():
        file_name = path.rsplit("/", 1)[-1]
        check(file_name in credits, f"photograph {key} ({file_name}) is not credited in assets/CREDITS")

    photos_dir = source / "assets/photos"
    shipped = sorted(p.name for p in photos_dir.iterdir()) if photos_dir.is_dir() else []
    check(shipped, "assets/photos holds no photograph: the source would lack what the pictures are made from")
    read = dict(photos.values())
    for name in shipped:
        check(name in read, f"assets/photos/{name} is not a photograph the picture script reads")
    photo_licences = {}
    for name, digest in read.items():
        path = photos_dir / name
        check(path.is_file() and hashlib.sha256(path.read_bytes()).hexdigest() == digest,
              f"assets/photos does not hold {name} as the pictures were made from it")
        stanza = stanza_for(f"assets/photos/{name}", files_stanzas)
        if stanza is None or stanza["Files"] == "*":
            failures.append(f"assets/photos/{name} has no paragraph of its own in the copyright file")
            continue
        check(re.search(r"(Debian|npm)\s+package\s+\S+\s+\d\S*", stanza.get("Comment", "")),
              f"the copyright paragraph of assets/photos/{name} names no package and version it came from")
        photo_licences[name] = licence_names(stanza["License"])
    for stanza in files_stanzas:
        for name in re.findall(r"assets/photos/([\w.-]+\w)", stanza.get("Comment", "")):
            if name in photo_licences and not stanza["Files"].startswith("assets/photos/"):
                check(photo_licences[name] <= licence_names(stanza["License"]),
                      f"{stanza['Files']} is made from assets/photos/{name} but lacks its licence "
                      f"{sorted(photo_licences[name])}")
    for name in assets:
        check(re.search(rf"^{re.escape(name)}\b|[ ,]{re.escape(name)}\b", credits, re.MULTILINE),
              f"assets/CREDITS does not say what {name} is made from")

    for failure in failures:
        print(f"FAIL: {failure}")
    if failures:
        sys.exit(1)
    print(f"ok: {len(assets)} pictures, {len(used)} licences, {len(photos)} photographs agree")


if __name__ == "__main__":
    main()
