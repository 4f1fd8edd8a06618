#!/usr/bin/env python3
"""Writes the generated export families and everything else that follows from the tables in
codegen/tables/ (one JSON file per family):

  codegen/qxzertaQOR/<family>.cpp      the family's exports
  codegen/qxzertaQOR/<family>Routes.*  the identifier dispatch of its helpers (see routes.py)
  include/qxzertaQOR.h                 the export declarations, between the marker comments
  codegen/qxzertaQOR/qxzertaQOR.map    the linker version script: exactly the exports
  codegen/qxzertaQOR/exports.txt       the symbol list, one exported name a line
  tests/exports/exportSweepTable.h     the export sweep's table

  generate.py                 writes the files into the source tree
  generate.py --out DIR       writes them under DIR instead (same relative paths)
  generate.py --verify        regenerates into a temporary folder and fails on any difference
  generate.py --table T --out DIR   writes one table's family file, its places header, its
                              routes and its declarations (<family>.h) into DIR, for a table
                              kept elsewhere

A table holds "family", "summary" (what the family does), "statusContract", "callbackThread"
and "hostNotes" (the other sentences of its comment in the host header, see
outputs.FAMILY_COMMENT), "includes" (headers of its helpers), "frameworkName" (the
naming rule: {"prefix", "replace": [[old, new]]} turning qxzertaQOR_name into prefix + Name),
"placeSets" ({structure: {"helpers": [...], "places": [...]}}: the raise places of helpers,
declared once; written into codegen/qxzertaQOR/<family>Places.h; a place "name=kConstant"
reports a prescribed line), "prescribedLines" ({kConstant: line}: the named constants of the
lines fixed for the family's raise places), "routes" (the dispatch of its helpers' identifiers, see
routes.py), "sharedLines" ([kConstant]: a line of the family
file each, for a raise place that every export shares), "exports" (rows) and
"matrices" (see rows.expand_matrix); a table of C++ exports written by hand holds "cxxExports"
(their demangled names) instead.

A row holds "name", "summary", "result" (see parameterKinds.RESULTS), "parameters" and
"outputs" in the notation of parameterKinds (each named, a handle by its kind if not), and
either "helper" (a hand-written function taking the adapters' helper arguments and the
status, and its place set when it has one) or the framework operation: "framework" only
where the naming rule does not give it (a list of two where a "selector" parameter chooses
between them), and "frameworkArguments" only where the operation does not take the
parameters in order (names, "result", numbers, null). "argumentCheck" ([function, parameter names...])
adds a hand-written check after the null checks, for limits that tie parameters together.
"checkLine" names the prescribed line the row's argument checks report, "makeLine" the one
its temporaries report when they cannot be had. "lines" ({place: line}) gives the row's own
prescribed lines, each written as a named constant: "check" those of its argument checks, any
other the place of its place set written "name=@". "templateArguments" completes a helper
that is a template (its place set is found by the helper's plain name). An include written
"<name>" is a system header.
"""

import argparse
import difflib
import json
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import outputs  # noqa: E402
import routes  # noqa: E402

TOP = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TABLES = "codegen/tables"
HEADER = "include/qxzertaQOR.h"


def load_tables(top):
    folder = os.path.join(top, TABLES)
    tables = []
    for name in sorted(os.listdir(folder)):
        if name.endswith(".json"):
            with open(os.path.join(folder, name), encoding="utf-8") as f:
                tables.append((TABLES + "/" + name, json.load(f)))
    return tables


def render(top):
    """Every generated file: relative path -> text."""
    tables = load_tables(top)
    plain = [table for _, table in tables]
    files = {}
    for path, table in tables:
        if table.get("exports") or table.get("matrices"):
            files["codegen/qxzertaQOR/%s.cpp" % table["family"]] = outputs.family_source(table, path)
        if table.get("placeSets"):
            files[outputs.places_header_path(table)] = outputs.places_header(table, path)
        if table.get("routes"):
            files[routes.header_path(table)] = routes.header(table, path, outputs.GENERATOR)
            files[routes.source_path(table)] = routes.source(table, path, outputs.GENERATOR)
    with open(os.path.join(top, HEADER), encoding="utf-8") as f:
        files[HEADER] = outputs.replace_header_section(f.read(), outputs.header_section(tables))
    files["codegen/qxzertaQOR/qxzertaQOR.map"] = outputs.version_script(plain)
    files["codegen/qxzertaQOR/exports.txt"] = outputs.symbol_list(plain)
    files["tests/exports/exportSweepTable.h"] = outputs.sweep_table(plain)
    return files


def render_table(path):
    """One table on its own: family file, places header and declarations, by base name."""
    with open(path, encoding="utf-8") as f:
        table = json.load(f)
    family = table["family"]
    files = {family + ".cpp": outputs.family_source(table, os.path.basename(path)),
             family + ".h": outputs.declarations_header(table, os.path.basename(path))}
    if table.get("placeSets"):
        files[family + "Places.h"] = outputs.places_header(table, os.path.basename(path))
    if table.get("routes"):
        files[family + "Routes.h"] = routes.header(table, os.path.basename(path), outputs.GENERATOR)
        files[family + "Routes.cpp"] = routes.source(table, os.path.basename(path), outputs.GENERATOR)
    return files


def write(files, destination):
    for path, text in files.items():
        target = os.path.join(destination, path)
        os.makedirs(os.path.dirname(target), exist_ok=True)
        with open(target, "w", encoding="utf-8", newline="\n") as f:
            f.write(text)


def is_generated(path):
    with open(path, encoding="utf-8", errors="replace") as f:
        return "generated - do not edit" in f.readline()


def verify(top):
    files = render(top)
    differences = 0
    with tempfile.TemporaryDirectory() as scratch:
        write(files, scratch)
        for path in sorted(files):
            with open(os.path.join(scratch, path), encoding="utf-8") as f:
                fresh = f.read()
            try:
                with open(os.path.join(top, path), encoding="utf-8") as f:
                    checked_in = f.read()
            except FileNotFoundError:
                checked_in = ""
            if fresh != checked_in:
                differences += 1
                sys.stdout.writelines(difflib.unified_diff(
                    checked_in.splitlines(True), fresh.splitlines(True),
                    "checked in: " + path, "regenerated: " + path))
    # A generated family file that no table writes any more is stale too.
    generated_folder = os.path.join(top, "codegen/qxzertaQOR")
    for name in sorted(os.listdir(generated_folder)):
        path = "codegen/qxzertaQOR/" + name
        if name.endswith((".cpp", ".h")) and path not in files and is_generated(os.path.join(top, path)):
            differences += 1
            print("stale generated file: " + path)
    if differences:
        print("%d generated file(s) differ from the tables: run %s" % (differences, outputs.GENERATOR))
        return 1
    print("all %d generated files match the tables" % len(files))
    return 0


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", help="write under this folder instead of the source tree")
    parser.add_argument("--verify", action="store_true", help="fail on any difference")
    parser.add_argument("--table", help="render only this table, into --out")
    parser.add_argument("--top", default=TOP, help=argparse.SUPPRESS)
    options = parser.parse_args()
    if options.table:
        if not options.out:
            parser.error("--table needs --out")
        write(render_table(options.table), options.out)
        return 0
    if options.verify:
        return verify(options.top)
    write(render(options.top), options.out or options.top)
    return 0


if __name__ == "__main__":
    sys.exit(main())
