#!/usr/bin/env python3
"""The generator refuses a row that leaves a parameter or an output unnamed, naming the row and
the position, in plain rows and in rows a matrix expands; a handle may go by its kind's name."""

import json
import os
import subprocess
import sys
import tempfile

GENERATOR = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..",
                         "tools", "codegen", "generate.py")

NAMED_ROW = {"name": "qxzertaQOR_sample",
             "parameters": ["task", "str physicalChannel", "f64 minimum"],
             "outputs": ["list channelNames"], "framework": "nQXSAMPLE::Sample"}

# (what the case shows, the table's rows, its matrices, the refusal expected or None)
CASES = [
    ("every parameter named, the handle by its kind", [NAMED_ROW], [], None),
    ("an unnamed parameter",
     [dict(NAMED_ROW, parameters=["task", "str physicalChannel", "f64"])], [],
     "qxzertaQOR_sample: parameter 3 (f64) has no name"),
    ("an unnamed output",
     [dict(NAMED_ROW, outputs=["list"])], [],
     "qxzertaQOR_sample: output 4 (list) has no name"),
    ("an unnamed parameter that a matrix fills in",
     [], [{"axes": [{"f64": {"Type": "F64", "value": "f64 value"},
                     "u32": {"Type": "U32", "value": "u32"}}],
           "row": {"name": "qxzertaQOR_set{Type}", "parameters": ["task", "{value}"],
                   "framework": "nQXSAMPLE::Set{Type}"}}],
     "qxzertaQOR_setU32: parameter 2 (u32) has no name"),
]


def generate(rows, matrices, scratch):
    table = os.path.join(scratch, "sampleFunctions.json")
    with open(table, "w", encoding="utf-8") as f:
        json.dump({"family": "sampleFunctions", "exports": rows, "matrices": matrices}, f)
    return subprocess.run([sys.executable, "-B", GENERATOR, "--table", table, "--out", scratch],
                          capture_output=True, text=True)


def main():
    failures = 0
    for what, rows, matrices, refusal in CASES:
        with tempfile.TemporaryDirectory() as scratch:
            run = generate(rows, matrices, scratch)
        said = (run.stdout + run.stderr).strip()
        if refusal is None and run.returncode != 0:
            print("%s: refused (%s)" % (what, said))
            failures += 1
        elif refusal is not None and (run.returncode == 0 or refusal not in said):
            print("%s: expected the refusal %r, got exit %d and %r"
                  % (what, refusal, run.returncode, said))
            failures += 1
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
