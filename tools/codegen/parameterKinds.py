"""The kinds of export parameter a family table may name, and what the generated code does
with each: its C type, whether it is a pointer the export tests for null, whether it is a handle
the export checks, how it is converted before the framework call and handed back after it.

Adding a kind is one entry here. Text fields may use {name} for the parameter's own name.
"""


class Kind:
    def __init__(self, c_type, pointer=False, handle=None, record=None, temporary=False,
                 argument="{name}", before=None, after=None, sweep_handle=None):
        self.c_type = c_type
        self.pointer = pointer          # tested for null (-52005)
        self.handle = handle            # check function: (handle, status) -> record or null
        self.record = record            # the record type the check returns
        self.temporary = temporary      # UTF-8 text converted into a temporary wide string
        self.argument = argument        # the expression handed to the framework or the helper
        self.before = before            # statement before the framework call (a result's start)
        self.after = after              # statement after it (the hand-back of a result)
        self.sweep_handle = sweep_handle  # the sweep's name for the handle kind


KINDS = {
    # NUL-terminated UTF-8 text, converted into a temporary framework wide string.
    "utf8": Kind("const char*", pointer=True, temporary=True, argument="{name}Wide"),
    # NUL-terminated UTF-8 text that the export's helper converts itself.
    "utf8Text": Kind("const char*", pointer=True),
    # A host string object that receives a string result.
    "stringObject": Kind("StringObject*", pointer=True),
    # Handles: tested for null, then checked by their tag.
    "context": Kind("qxzertaQOR_Context*", pointer=True,
                    handle="qxzertaQOR::getContextFromHandle", record="qxzertaQOR::Context",
                    argument="{name}Record", sweep_handle="context"),
    "task": Kind("qxzertaQOR_Task*", pointer=True,
                 handle="qxzertaQOR::getTaskFromHandle", record="qxzertaQOR::Task",
                 argument="{name}Record", sweep_handle="task"),
    # Numbers and enumerations, passed unchanged.
    "i32": Kind("int32_t"),
    "u32": Kind("uint32_t"),
    "u64": Kind("uint64_t"),
    "f64": Kind("double"),
    # A one-byte boolean, widened by zero extension (a byte 2 arrives as 2).
    "flag8": Kind("uint8_t", argument="static_cast<uint32_t>({name})"),
    # A result flag byte: the framework fills a 32-bit value, the host gets 1 when it is not 0.
    "outFlag8": Kind("uint8_t*", pointer=True, argument="{name}Value",
                     before="uint32_t {name}Value = 0;",
                     after="*{name} = {name}Value != 0 ? 1 : 0;"),
    # A result time: the framework fills a local that starts as sixteen zero bytes, and the host
    # gets all sixteen bytes of it, whatever the framework reported.
    "outTime": Kind("qxzertaQOR_AbsoluteTime*", pointer=True, argument="{name}Value",
                    before="tKQTimeAbsolute {name}Value = {};",
                    after="std::memcpy({name}, &{name}Value, sizeof {name}Value);"),
}

# What an export returns: its C type and the value it returns on any failure.
RESULTS = {
    "void": ("void", None),
    "context": ("qxzertaQOR_Context*", "nullptr"),
    "task": ("qxzertaQOR_Task*", "nullptr"),
    "flag8": ("uint8_t", "0"),
}


def kind_of(parameter):
    try:
        return KINDS[parameter["kind"]]
    except KeyError:
        raise SystemExit("unknown parameter kind %r of %r" % (parameter["kind"], parameter["name"]))


def result_of(export):
    name = export.get("result", "void")
    try:
        return RESULTS[name]
    except KeyError:
        raise SystemExit("unknown result %r of %r" % (name, export["name"]))
