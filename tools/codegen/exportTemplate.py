"""Renders one export as C++: the common road of every export, one statement per step, each
step done by the parameter's adapter (source/qxzertaQOR/boundary/adapterSteps.h):

1. A status record that already holds an error: return the failure value at once.
2. Every pointer parameter and output checked for null, in order (a handle whose null is
   nothing to do returns quietly instead); then the row's "argumentCheck", a hand-written
   function given the named host parameters, for what relates parameters to each other.
3. Every pointer made: handles resolved, temporaries built.
4. Every pointer parameter converted.
5. The framework call between makeFrameworkStatus and mergeFrameworkStatus, or the named
   hand-written helper, which also gets the result it fills (where the result has an
   adapter) and its place set.
6. Every output handed back, whatever the framework reported.

Steps that can raise take QX_HERE, so each carries its own __LINE__; a row's "checkLine"
names the prescribed line its checks of step 2 report instead, its "makeLine" the one its
temporaries of step 3 report, and a place set's place written "name=kConstant" takes that
prescribed line, and one written "name=@" the row's own line of that name ("lines").
"""

from parameterKinds import ADAPTERS, result_of

INDENT = "    "


def declaration(export):
    """The export's prototype, as the header and the family file write it."""
    result_type = result_of(export)[0]
    parameters = ["%s %s" % (p.kind.c_type, p.name) for p in export["parameters"]]
    parameters.append("qxerr_Status* status")
    return "%s %s(%s)" % (result_type, export["name"], ", ".join(parameters))


def _framework_arguments(export, by_name, result_adapter):
    wanted = export.get("frameworkArguments")
    if wanted is None:
        arguments = ["%s.framework()" % p.adapter for p in export["parameters"]
                     if not p.kind.selector]
        if result_adapter:
            arguments.append("result.framework()")
        return arguments
    arguments = []
    for item in wanted:
        if item is None:
            arguments.append("nullptr")
        elif isinstance(item, (int, float)) and not isinstance(item, bool):
            arguments.append(repr(item))
        elif item == "result" and result_adapter:
            arguments.append("result.framework()")
        elif item in by_name:
            arguments.append("%s.framework()" % by_name[item].adapter)
        else:
            raise SystemExit("%s: unknown framework argument %r" % (export["name"], item))
    return arguments


def body(export):
    _, failure, result_adapter = result_of(export)
    leave = "return;" if failure is None else "return %s;" % failure
    parameters = export["parameters"]
    pointers = [p for p in parameters if p.kind.pointer]
    checked = [p for p in parameters if p.kind.checked]
    by_name = {p.name: p for p in parameters}
    check_place = ("qxerr::placeAt(kFile, %s)" % export["checkLine"]
                   if "checkLine" in export else "QX_HERE")

    make_place = ("qxerr::placeAt(kFile, %s)" % export["makeLine"]
                  if "makeLine" in export else "QX_HERE")

    lines = ["if (qxzertaQOR::holdsError(status)) %s" % leave]
    for p in parameters:
        lines.append("%s %s(%s);" % (p.kind.adapter, p.adapter, p.name))
    if result_adapter:
        lines.append("%s%s result;" % (ADAPTERS, result_adapter))
    for p in checked:
        if p.null_ignored:
            lines.append("if (%s == nullptr) %s" % (p.name, leave))
        else:
            lines.append("if (!%s.check(status, %s)) %s" % (p.adapter, check_place, leave))
    if "argumentCheck" in export:
        check, *names = export["argumentCheck"]
        unknown = [n for n in names if n not in by_name]
        if unknown:
            raise SystemExit("%s: argumentCheck names unknown parameters %r" % (export["name"], unknown))
        lines.append("if (!%s(%s, status, QX_HERE)) %s" % (check, ", ".join(names), leave))
    for p in pointers:
        lines.append("if (!%s.make(status, %s)) %s" % (p.adapter, make_place, leave))
    for p in pointers:
        if not p.output:
            lines.append("if (!%s.convert(status, QX_HERE)) %s" % (p.adapter, leave))

    if "helper" in export:
        arguments = ["%s.helper()" % p.adapter for p in parameters]
        if result_adapter:
            arguments.append("result.helper()")
        arguments.append("status")
        if export.get("placeSet"):
            # One raise place per line, so that each report of the helper has a line of its own.
            lines.append("static const qxzertaQOR::%s places{" % export["placeSet"])
            for place in export["placeSetNames"]:
                name, _, line = place.partition("=")
                if line == "@":
                    line = export["lineConstants"][name]
                where = "qxerr::placeAt(kFile, %s)" % line if line else "QX_HERE"
                lines.append(INDENT + "%s,  // %s" % (where, name))
            lines.append("};")
            arguments.append("places")
        call = "%s(%s)" % (export["helper"], ", ".join(arguments))
        outputs = [p for p in parameters if p.output]
        if failure is not None and not outputs and not result_adapter:
            lines.append("return %s;" % call)
            return lines
        returns = failure is not None and not result_adapter
        lines.append(("const auto returned = %s;" if returns else "%s;") % call)
    else:
        arguments = ", ".join(_framework_arguments(export, by_name, result_adapter) + ["frameworkStatus"])
        lines.append("qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {")
        if isinstance(export["framework"], list):
            # Two operations of the same arguments, chosen by the row's selector.
            selectors = [p for p in parameters if p.kind.selector]
            if len(export["framework"]) != 2 or len(selectors) != 1:
                raise SystemExit("%s: two operations need one selector" % export["name"])
            first, other = export["framework"]
            lines.append(INDENT + "if (%s.choosesFirst())" % selectors[0].adapter)
            lines.append(INDENT * 2 + "%s(%s);" % (first, arguments))
            lines.append(INDENT + "else")
            lines.append(INDENT * 2 + "%s(%s);" % (other, arguments))
        else:
            lines.append(INDENT + "%s(%s);" % (export["framework"], arguments))
        lines.append("});")

    for p in parameters:
        if p.output:
            lines.append("%s.handBack(status);" % p.adapter)
    if failure is not None:
        lines.append("return result.result();" if result_adapter else "return returned;")
    return lines


def definition(export):
    lines = [declaration(export), "{"]
    lines += [INDENT + line for line in body(export)]
    lines.append("}")
    return lines
