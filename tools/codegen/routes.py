"""The identifier dispatch of a family's helpers, from the table's "routes" section: every helper
a row names gets a function that sends each identifier of a list to that list's operation and
every other identifier to its scope's default. Written into codegen/qxzertaQOR/<family>Routes.h
(the helpers' declarations and the lists as data) and <family>Routes.cpp (the dispatch).

The section holds "includes" (of the dispatch file) and "headerIncludes" (of its header),
"classes" ({Type: attribute class}), "values" ({operation: {Type: C++ type of the value}}),
"scopes" ({Scope: {"names", "otherwise"}}) and "lists". A helper is named
<Op><Scope>Attribute<Type>, Op one of get, getDesired, reset, set.

A list holds "name", "identifiers" (hexadecimal texts), "routes" (the helpers it serves) and
one operation:
  "template"  a framework template, instantiated for "class" (the type's class by default)
  "routine"   a framework routine of one attribute: it takes no identifier
  "accessor"  the framework accessor named after each identifier ("{id}": its four hex digits)
  "special"   a hand-written route with logic of its own, given the helper's arguments (or
              "arguments")
"{Op}" in an operation stands for the helper's operation. "names" says what happens to the name
list: "passed on" to the operation, "must be empty" (requireEmptyNameList first), or "none"
(the helper has no names); a list takes its scope's unless it says otherwise. A scope's
"otherwise" is an operation as in a list.
"""

import re

from rows import exports

NAME_RULES = ("passed on", "must be empty", "none")
OPERATIONS = ("template", "routine", "accessor", "special")


def _banner(comment, source, generator):
    return "%s generated - do not edit: written by %s from %s\n" % (comment, generator, source)


def _include(name):
    return "#include %s\n" % (name if name.startswith("<") else '"%s"' % name)


class Helper:
    """One helper of the family's rows: its name's parts and its parameters."""

    def __init__(self, name, place_set, section):
        scopes = "|".join(section["scopes"])
        match = re.match(r"^(getDesired|get|reset|set)(%s)Attribute(\w+)$" % scopes, name)
        if match is None:
            raise SystemExit("helper %r is not <Op><Scope>Attribute<Type>" % name)
        self.name = name
        self.op, self.scope, self.type = match.groups()
        self.kind = "get" if self.op == "getDesired" else self.op
        self.place_set = place_set
        self.has_names = section["scopes"][self.scope]["names"] != "none"
        self.value = None
        if self.kind != "reset":
            self.value = section["values"][self.kind][self.type]

    def parameters(self):
        out = ["Task* task"]
        if self.has_names:
            out.append("nQXZRTS100::tStringList& names")
        out.append("nQXZRTA100::tAttributeID id")
        if self.value:
            out.append("%s value" % self.value)
        out.append("qxerr_Status* status")
        if self.place_set:
            out.append("const %s& places" % self.place_set)
        return out

    def arguments(self):
        return [p.rpartition(" ")[2] for p in self.parameters()]

    def declaration(self):
        return "void %s(%s)" % (self.name, ", ".join(self.parameters()))


def helpers(table):
    section = table["routes"]
    found = {}
    for export in exports(table):
        name = export["helper"].rpartition("::")[2]
        found[name] = Helper(name, export.get("placeSet"), section)
    return found


def _identifiers(entry):
    values = []
    for text in entry["identifiers"]:
        if not re.match(r"^0x[0-9A-F]{4}$", text):
            raise SystemExit("list %s: identifier %r is not 0x and four hex digits" % (entry["name"], text))
        values.append(text)
    if len(set(values)) != len(values):
        raise SystemExit("list %s names an identifier twice" % entry["name"])
    return values


def _operation_of(entry):
    present = [key for key in OPERATIONS if key in entry]
    if len(present) != 1:
        raise SystemExit("%s names %s: one of %s" % (entry.get("name", "a scope"), present or "no operation",
                                                      ", ".join(OPERATIONS)))
    return present[0]


def _operation_text(entry, helper, section, identifier="{id}"):
    """The operation a route reaches, as C++ text."""
    key = _operation_of(entry)
    text = entry[key].replace("{Op}", helper.op).replace("{id}", identifier.replace("0x", ""))
    if key == "template":
        return "%s<%s>" % (text, entry.get("class", section["classes"][helper.type]))
    return text


def _names_rule(entry, helper, section):
    rule = entry.get("names", section["scopes"][helper.scope]["names"])
    if rule not in NAME_RULES:
        raise SystemExit("unknown name rule %r" % rule)
    if (rule == "none") == helper.has_names:
        raise SystemExit("%s: name rule %r for a helper %s names" % (helper.name, rule,
                                                                    "with" if helper.has_names else "without"))
    if rule == "must be empty" and not helper.place_set:
        raise SystemExit("%s: the empty-name rule needs a place set" % helper.name)
    return rule


def _route_call(entry, helper, section, accessor="accessor"):
    """The statement that hands the helper's arguments to a route's operation."""
    key = _operation_of(entry)
    rule = _names_rule(entry, helper, section)
    value = ["value"] if helper.value else []
    if key == "special":
        arguments = entry.get("arguments", helper.arguments())
        return "%s(%s);" % (entry["special"].replace("{Op}", helper.op), ", ".join(arguments))
    if key == "accessor":
        if rule == "must be empty":
            return "namedAfterEmptyNames(%s);" % ", ".join(["task", "names", "status", "places", accessor] + value)
        names = ["names"] if rule == "passed on" else []
        return "callNamedAccessor(%s);" % ", ".join(["task", "status", accessor] + names + value)
    form = "OverNames" if rule == "passed on" else "AfterEmptyNames"
    arguments = [a for a in helper.arguments() if a != "places" or rule == "must be empty"]
    return "%s%s<%s>(%s);" % (helper.kind, form, _operation_text(entry, helper, section), ", ".join(arguments))


def _lists_of(table):
    """helper name -> the lists that route some of its identifiers, in table order."""
    section = table["routes"]
    known = helpers(table)
    routed = {name: [] for name in known}
    names = set()
    for entry in section["lists"]:
        if entry["name"] in names:
            raise SystemExit("two lists named %s" % entry["name"])
        names.add(entry["name"])
        _identifiers(entry)
        for route in entry["routes"]:
            if route not in known:
                raise SystemExit("list %s routes %s, which no row names" % (entry["name"], route))
            routed[route].append(entry)
    for name, entries in routed.items():
        seen = {}
        for entry in entries:
            for identifier in entry["identifiers"]:
                if identifier in seen:
                    raise SystemExit("%s: %s is in %s and %s" % (name, identifier, seen[identifier], entry["name"]))
                seen[identifier] = entry["name"]
    return known, routed


def _accessors_name(entry, helper):
    return "k%s%sAccessors" % (entry["name"], helper.op[:1].upper() + helper.op[1:])


def header_path(table):
    return "codegen/qxzertaQOR/%sRoutes.h" % table["family"]


def source_path(table):
    return "codegen/qxzertaQOR/%sRoutes.cpp" % table["family"]


def header(table, table_path, generator):
    section = table["routes"]
    known, _ = _lists_of(table)
    out = [_banner("//", table_path, generator)]
    out.append("// The helpers behind the %s exports, whose dispatch %sRoutes.cpp writes from the "
               "table,\n// and their identifier lists as data: each list with every helper it "
               "routes and the operation it reaches.\n" % (table["family"], table["family"]))
    out.append("#pragma once\n")
    for name in section["headerIncludes"]:
        out.append(_include(name))
    out.append("\nnamespace qxzertaQOR\n{\n")
    for name in sorted(known, key=lambda n: (known[n].kind, known[n].scope, n)):
        out.append("%s;\n" % known[name].declaration())
    out.append("\nnamespace routes\n{\n")
    for entry in section["lists"]:
        out.append("constexpr uint32_t k%sIDs[] = {%s};\n" % (entry["name"], ", ".join(entry["identifiers"])))
    out.append("\n// A list as one of its helpers sees it.\nstruct tRoutedList\n{\n"
               "    const char* helper;\n    const char* operation;\n"
               "    const uint32_t* identifiers;\n    std::size_t count;\n};\n")
    out.append("constexpr tRoutedList kRoutedLists[] = {\n")
    for entry in section["lists"]:
        for route in entry["routes"]:
            helper = known[route]
            out.append('    {"%s", "%s", k%sIDs, %d},\n' % (route, _operation_text(entry, helper, section),
                                                       entry["name"], len(entry["identifiers"])))
    out.append("};\n}\n}\n")
    return "".join(out)


def source(table, table_path, generator):
    section = table["routes"]
    known, routed = _lists_of(table)
    family = table["family"]
    out = [_banner("//", table_path, generator)]
    out.append("// %s\n" % section["summary"])
    out.append('#include "qxzertaQOR/%sRoutes.h"\n\n' % family)
    for name in section["includes"]:
        out.append(_include(name))
    out.append("\nnamespace qxzertaQOR\n{\nusing namespace nQXZEB200;\nusing namespace routes;\n")
    accessor_lists = [(entry, known[route]) for entry in section["lists"] if "accessor" in entry
                      for route in entry["routes"]]
    if accessor_lists:
        out.append("\nnamespace\n{\n// The framework accessors named after the identifiers they serve.\n")
        for entry, helper in accessor_lists:
            first = _operation_text(entry, helper, section, entry["identifiers"][0])
            pairs = ", ".join("{%s, %s}" % (i, _operation_text(entry, helper, section, i))
                              for i in entry["identifiers"])
            out.append("constexpr tNamedAccessor<decltype(&%s)> %s[] = {%s};\n"
                       % (first, _accessors_name(entry, helper), pairs))
        out.append("}\n")
    for name in sorted(known, key=lambda n: (known[n].kind, known[n].scope, n)):
        helper = known[name]
        out.append("\n%s\n{\n" % helper.declaration())
        branches = []
        for entry in routed[name]:
            if "accessor" in entry:
                condition = "auto accessor = findAccessor(id, %s)" % _accessors_name(entry, helper)
            else:
                condition = "isListed(id, k%sIDs)" % entry["name"]
            branches.append((condition, _route_call(entry, helper, section)))
        otherwise = _route_call(section["scopes"][helper.scope]["otherwise"], helper, section)
        if not branches:
            out.append("    %s\n}\n" % otherwise)
            continue
        for index, (condition, call) in enumerate(branches):
            out.append("    %sif (%s)\n        %s\n" % ("else " if index else "", condition, call))
        out.append("    else\n        %s\n}\n" % otherwise)
    out.append("}\n")
    return "".join(out)
