#!/usr/bin/env python3
"""Fails when README.md does not show examples/minimalHost.c as it is, or not the output it
prints: the code block after the marker <!-- examples/minimalHost.c --> must equal the file,
and the block after <!-- examples/minimalHost.c prints --> what the built host prints. The
family table's export counts must be those of the generated families (the version family's
of its table).

  readmeHost.py <source-dir> <minimalHost binary>
"""

import json
import re
import subprocess
import sys

ROW = re.compile(r"^\| [^|]+ \| (\d+) \| `codegen/tables/(\w+)\.json`", re.M)


def block_after(readme, marker):
    found = re.search(re.escape(marker) + r"\s*\n```[a-z]*\n(.*?)```", readme, re.S)
    if found is None:
        sys.exit("README.md has no code block after " + marker)
    return found.group(1)


def main():
    top, host = sys.argv[1], sys.argv[2]
    with open(top + "/README.md", encoding="utf-8") as f:
        readme = f.read()
    with open(top + "/examples/minimalHost.c", encoding="utf-8") as f:
        source = f.read()
    failed = False
    if block_after(readme, "<!-- examples/minimalHost.c -->") != source:
        print("README.md shows another minimal host than examples/minimalHost.c")
        failed = True
    printed = subprocess.run([host], check=True, capture_output=True, text=True).stdout
    if block_after(readme, "<!-- examples/minimalHost.c prints -->") != printed:
        print("README.md shows another output than the minimal host prints:\n" + printed)
        failed = True
    rows = ROW.findall(readme)
    if not rows:
        print("README.md has no table of the export families")
        failed = True
    for count, family in rows:
        with open("%s/codegen/tables/%s.json" % (top, family), encoding="utf-8") as f:
            table = json.load(f)
        if "cxxExports" in table:
            exports = len(table["cxxExports"])
        else:
            with open("%s/codegen/qxzertaQOR/%s.cpp" % (top, family), encoding="utf-8") as f:
                exports = len(re.findall(r"^QXZERTAQOR_EXPORT ", f.read(), re.M))
        if int(count) != exports:
            print("README.md gives %s %s exports; it has %d" % (family, count, exports))
            failed = True
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
