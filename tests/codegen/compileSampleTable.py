#!/usr/bin/env python3
"""Generates the sample table into a temporary folder and compiles what the generator wrote:
compileSampleTable.py <compiler> <include folder>... Fails when generation or compilation
does, or when the output lacks what the sample's rows ask for."""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
TOP = os.path.abspath(os.path.join(HERE, "..", ".."))
EXPECTED = [
    # each parameter under its row's name (a handle under its kind's), outputs after them
    "qxzertaQOR_createSampleChannel(qxzertaQOR_Task* task, const char* physicalChannel, "
    "const ArrayViewF64* values, int32_t units, const ArrayViewI32* unitList, "
    "const ArrayViewString* names, const ArrayViewI32* counts, const ArrayViewU32* masks, "
    "uint8_t enable, const qxzertaQOR_AbsoluteTime* start, ItemAdderString* channelNames, "
    "qxerr_Status* status)",
    "nQXSAMPLE::MAPICreateSampleChan(",  # the naming rule
    "channelNamesArg.handBack(status);",
    "qxzertaQOR_getTriggerAttributeU32(qxzertaQOR_Task* task, uint32_t attribute, "
    "uint32_t* value, qxerr_Status* status)",
    "qxzertaQOR_setClockAttributeF64(qxzertaQOR_Task* task, uint32_t attribute, "
    "double value, qxerr_Status* status)",
    "static const qxzertaQOR::tSampleHelperPlaces places{",
    # a helper filling the result, which the export then returns
    "nQXSAMPLE::sampleResultHelper(taskArg.helper(), attributeArg.helper(), valuesArg.helper(), "
    "countsArg.helper(), result.helper(), status);",
    "return result.result();",
]


def main():
    compiler, includes = sys.argv[1], sys.argv[2:]
    with tempfile.TemporaryDirectory() as out:
        subprocess.run([sys.executable, "-B", os.path.join(TOP, "tools/codegen/generate.py"),
                        "--table", os.path.join(HERE, "sampleTable.json"), "--out", out],
                       check=True)
        source = os.path.join(out, "sampleFunctions.cpp")
        with open(source, encoding="utf-8") as f:
            text = f.read()
        missing = [e for e in EXPECTED if e not in text]
        for e in missing:
            print("missing from the generated family: " + e)
        if text.count("QXZERTAQOR_EXPORT") != 12:
            print("expected 4 rows and 8 matrix rows")
            return 1
        command = [compiler, "-std=c++17", "-fsyntax-only", "-fno-exceptions", "-Wall", "-Wextra",
                   "-Werror", "-I" + out, "-I" + HERE, "-include", os.path.join(out, "sampleFunctions.h")]
        command += ["-I" + i for i in includes] + [source]
        compiled = subprocess.run(command)
        return 1 if missing or compiled.returncode != 0 else 0


if __name__ == "__main__":
    sys.exit(main())
