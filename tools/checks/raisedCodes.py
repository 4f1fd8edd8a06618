#!/usr/bin/env python3
"""Fails when the module's sources (source/, includes/, codegen/) raise a code that is not
taken from the catalogue, includes/qxerr/errorCodes.h:

  - a status code written out as a number: a negative integer literal of four digits or more
    (every error the library raises is -50000 or below), outside the catalogue;
  - a status record's setters called directly outside the status library (includes/qxerr/):
    every other raise place goes through qxerr::raise with a catalogue entry.

Comments, string and character literals are left out before the search.
"""

import os
import re
import sys

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
FOLDERS = ("source", "includes", "codegen")
CATALOGUE = "includes/qxerr/errorCodes.h"
STATUS_LIBRARY = "includes/qxerr/"
SUFFIXES = (".h", ".cpp")

TOKENS = re.compile(r'//[^\n]*|/\*.*?\*/|"(?:\\.|[^"\\\n])*"|\'(?:\\.|[^\'\\\n])*\'', re.S)
BARE_CODE = re.compile(r"-\s*\b\d{4,}\b(?![.\deExX])")
SETTERS = re.compile(r"\b(setStatusWithConstant|setStatusWithLocation|setLegacyStatus)\s*\(")


def blank(match):
    # Keep the line breaks, so that line numbers stay right.
    return re.sub(r"[^\n]", " ", match.group(0))


def problems(path, text):
    code = TOKENS.sub(blank, text)
    found = []
    for number, line in enumerate(code.splitlines(), 1):
        if path != CATALOGUE:
            for match in BARE_CODE.finditer(line):
                found.append("%s:%d: code %s written out; take it from %s"
                             % (path, number, match.group(0).replace(" ", ""), CATALOGUE))
        if not path.startswith(STATUS_LIBRARY):
            for match in SETTERS.finditer(line):
                found.append("%s:%d: %s called directly; raise through qxerr::raise"
                             % (path, number, match.group(1)))
    return found


def main():
    top = sys.argv[1] if len(sys.argv) > 1 else TOP
    found = []
    for folder in FOLDERS:
        for root, _, names in os.walk(os.path.join(top, folder)):
            for name in sorted(names):
                if not name.endswith(SUFFIXES):
                    continue
                full = os.path.join(root, name)
                path = os.path.relpath(full, top).replace(os.sep, "/")
                with open(full, encoding="utf-8", errors="replace") as f:
                    found += problems(path, f.read())
    for line in found:
        print(line)
    if found:
        print("%d place(s) raise a code outside the catalogue" % len(found))
        return 1
    print("every raised code comes from the catalogue")
    return 0


if __name__ == "__main__":
    sys.exit(main())
