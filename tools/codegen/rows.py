"""Reads a family table's rows into exports: parameter notations parsed into kinds and
names, the framework operation taken from the naming rule where a row names none,
helpers given their place sets, and matrix families expanded into rows.

A parameter or output is written "<kind> <name>" (see parameterKinds), the name in the host's
words, since the header shows it; a handle alone ("task", "context", "timingSource") is named
after its kind, and a handle kind ending in "?" is one whose null is nothing to do (a destroy
function's). A row with any other parameter or output left unnamed is refused.
"""

import itertools

from parameterKinds import kind

EXPORT_PREFIX = "qxzertaQOR_"


class Parameter:
    def __init__(self, row, notation, position, output):
        words = notation.split()
        if len(words) not in (1, 2):
            raise SystemExit("cannot read parameter %r" % notation)
        notation = words[0]
        self.null_ignored = notation.endswith("?")
        notation = notation.rstrip("?")
        self.kind = kind(notation, outputs=output)
        self.output = output
        if len(words) == 2:
            self.name = words[1]
        elif self.kind.sweep_handle:
            self.name = self.kind.sweep_handle
        else:
            raise SystemExit("%s: %s %d (%s) has no name" % (
                row, "output" if output else "parameter", position, notation))
        self.adapter = self.name + "Arg"


def framework_name(table, name):
    """The naming rule of the table: the export's name without its prefix, first letter in
    capitals, each replacement applied, after the table's prefix."""
    rule = table.get("frameworkName")
    if rule is None:
        return None
    stem = name[len(EXPORT_PREFIX):] if name.startswith(EXPORT_PREFIX) else name
    stem = stem[:1].upper() + stem[1:]
    for old, new in rule.get("replace", []):
        stem = stem.replace(old, new)
    return rule["prefix"] + stem


def helper_places(table):
    """helper name -> the name of its place set."""
    sets = {}
    for set_name, entry in table.get("placeSets", {}).items():
        for helper in entry["helpers"]:
            sets[helper] = set_name
    return sets


def _substitute(value, variables):
    if isinstance(value, str):
        previous = None
        while previous != value:
            previous = value
            for key, text in variables.items():
                value = value.replace("{%s}" % key, text)
        return value
    if isinstance(value, list):
        items = [_substitute(v, variables) for v in value]
        return [v for v in items if v != ""]
    if isinstance(value, dict):
        return {k: _substitute(v, variables) for k, v in value.items()}
    return value


def expand_matrix(matrix):
    """A matrix family: each listed combination of one key per axis gives one row, the row
    template with every {variable} of those keys filled in ("" entries of a list dropped)."""
    axes = matrix["axes"]
    combinations = matrix.get("rows")
    if combinations is None:
        combinations = list(itertools.product(*[list(axis) for axis in axes]))
    rows = []
    for keys in combinations:
        if len(keys) != len(axes):
            raise SystemExit("matrix row %r does not name one key per axis" % (keys,))
        variables = {}
        for axis, key in zip(axes, keys):
            if key not in axis:
                raise SystemExit("matrix row %r: no key %r" % (keys, key))
            variables.update(axis[key])
        rows.append(_substitute(matrix["row"], variables))
    return rows


def line_constant(name, place):
    """The named constant of a row's own prescribed line: kReadPortVectorU16ReservedLine."""
    stem = name[len(EXPORT_PREFIX):] if name.startswith(EXPORT_PREFIX) else name
    return "k%s%s%sLine" % (stem[:1].upper(), stem[1:], place[:1].upper() + place[1:])


def exports(table):
    """The table's exports, rows then expanded matrices, each with its parsed parameters."""
    rows = list(table.get("exports", []))
    for matrix in table.get("matrices", []):
        rows += expand_matrix(matrix)
    places = helper_places(table)
    result = []
    for row in rows:
        export = dict(row)
        notations = row.get("parameters", [])
        outputs = row.get("outputs", [])
        export["parameters"] = [Parameter(row["name"], n, i + 1, False)
                                for i, n in enumerate(notations)]
        export["parameters"] += [Parameter(row["name"], n, len(notations) + i + 1, True)
                                 for i, n in enumerate(outputs)]
        names = [p.name for p in export["parameters"]]
        if len(set(names)) != len(names):
            raise SystemExit("%s has two parameters of one name" % row["name"])
        # A row's own prescribed lines, each a named constant: "check" is the line of its
        # argument checks, any other a place of its place set written "name=@".
        export["lineConstants"] = {place: line_constant(row["name"], place)
                                   for place in row.get("lines", {})}
        if "check" in export["lineConstants"]:
            export["checkLine"] = export["lineConstants"]["check"]
        if "helper" in row:
            # A matrix row names its place set itself; a plain row's helper has one in the table.
            export["placeSet"] = row.get("placeSet") or places.get(row["helper"])
            if row.get("templateArguments"):
                export["helper"] = "%s<%s>" % (row["helper"], ", ".join(row["templateArguments"]))
        elif "framework" not in row:
            export["framework"] = framework_name(table, row["name"])
            if export["framework"] is None:
                raise SystemExit("%s names no operation and its table no naming rule" % row["name"])
        result.append(export)
    return result
