"""Renders one export of a family table as C++: the common road of every export, in order.

1. A status record that already holds an error: return the failure value at once.
2. Each pointer parameter tested for null (-52005), in parameter order; a handle marked
   "null": "ignored" (the destroy functions) makes the export return quietly instead.
3. Each handle checked by its tag.
4. One temporary wide string per UTF-8 parameter, all made first (-50352 on failure).
5. Each UTF-8 parameter converted into its temporary, each in its own legacy status scope.
6. The framework call between makeFrameworkStatus and mergeFrameworkStatus, or the named
   hand-written helper that does what is particular to the export.
7. Results handed back, whatever the framework reported.

Every raise place is a statement of its own, so each carries its own __LINE__.
"""

from parameterKinds import kind_of, result_of

INDENT = "    "


def declaration(export):
    """The export's prototype, as the header and the family file write it."""
    result_type, _ = result_of(export)
    parameters = ["%s %s" % (kind_of(p).c_type, p["name"]) for p in export["parameters"]]
    parameters.append("qxerr_Status* status")
    return "%s %s(%s)" % (result_type, export["name"], ", ".join(parameters))


def _fill(text, name):
    return text.replace("{name}", name)


def _argument_expression(export, text):
    """Replaces {parameter} by that parameter's converted argument."""
    for p in export["parameters"]:
        text = text.replace("{%s}" % p["name"], _fill(kind_of(p).argument, p["name"]))
    return text


def _return(failure):
    return "return;" if failure is None else "return %s;" % failure


def body(export):
    _, failure = result_of(export)
    leave = _return(failure)
    lines = ["if (qxzertaQOR::holdsError(status)) %s" % leave]

    parameters = export["parameters"]
    for p in parameters:
        kind = kind_of(p)
        if not kind.pointer:
            continue
        if p.get("null") == "ignored":
            lines.append("if (%s == nullptr) %s" % (p["name"], leave))
        else:
            lines.append("if (qxzertaQOR::isNullArgument(%s, status, kFile, __LINE__)) %s"
                         % (p["name"], leave))

    for p in parameters:
        kind = kind_of(p)
        if kind.handle:
            record = _fill(kind.argument, p["name"])
            lines.append("%s* %s = %s(%s, status);" % (kind.record, record, kind.handle, p["name"]))
            lines.append("if (%s == nullptr) %s" % (record, leave))

    temporaries = [p for p in parameters if kind_of(p).temporary]
    for p in temporaries:
        wide = _fill(kind_of(p).argument, p["name"])
        lines.append("qxzertaQOR::tString %s;" % wide)
        lines.append("if (!qxzertaQOR::makeTemporaryString(%s, status, kFile, __LINE__)) %s"
                     % (wide, leave))
    for p in temporaries:
        wide = _fill(kind_of(p).argument, p["name"])
        lines.append("if (!qxzertaQOR::convertArgument(%s, %s, status)) %s" % (p["name"], wide, leave))

    lines += export.get("locals", [])
    for p in parameters:
        if kind_of(p).before:
            lines.append(_fill(kind_of(p).before, p["name"]))

    arguments = [_fill(kind_of(p).argument, p["name"]) for p in parameters]
    if "helper" in export:
        call_arguments = arguments + ["status"]
        if export.get("helperPlaces"):
            # One raise place per line, so that each report of the helper has a line of its own.
            lines.append("static const qxerr::tStatusLocation places[] = {")
            for place in export["helperPlaces"]:
                lines.append(INDENT + "{kFile, __LINE__, qxerr::kComponent},  // %s" % place)
            lines.append("};")
            call_arguments += ["places"]
        call = "%s(%s)" % (export["helper"], ", ".join(call_arguments))
        if failure is not None and not any(kind_of(p).after for p in parameters):
            lines.append("return %s;" % call)
            return lines
        lines.append(("const auto result = %s;" if failure is not None else "%s;") % call)
    elif "framework" in export:
        framework_arguments = [_argument_expression(export, a)
                               for a in export.get("arguments", ["{%s}" % p["name"] for p in parameters])]
        framework_arguments.append("frameworkStatus")
        lines.append("qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {")
        lines.append(INDENT + "%s(%s);" % (export["framework"], ", ".join(framework_arguments)))
        lines.append("});")
    else:
        raise SystemExit("%s names neither a helper nor a framework operation" % export["name"])

    for p in parameters:
        if kind_of(p).after:
            lines.append(_fill(kind_of(p).after, p["name"]))
    if failure is not None:
        if "helper" in export:
            lines.append("return result;")
        else:
            lines.append("return %s;" % _argument_expression(export, export["returns"]))
    return lines


def definition(export):
    lines = [declaration(export), "{"]
    lines += [INDENT + line for line in body(export)]
    lines.append("}")
    return lines
