"""The kinds of export parameter and output a family table may name, in the notation of the
member tables: each a C type and the C++ adapter (source/qxzertaQOR/boundary/) that carries
it along the export road. What an adapter does lives in C++; adding a kind is one class there
and one line here.

  str  a UTF-8 text converted to a framework wide string    f64, i32, u32, u64, i64  numbers
  u32(i32)  an unsigned 32-bit host value the framework takes as a signed one
  bool a one-byte boolean, zero-extended           task, context, timingSource  handles
  f64[], i32[], u32[]  numeric views, copied into a vector   tName  an enumeration nQXZRTA100::tName
  tName[]  a view of 32-bit values, a vector of tName        u32(tName)  the same, unsigned on the host side
  str[], str[list]  names views into a vector or a list      time  a time read by pointer
  text, stringObject  host pointers a helper reads itself
  everyNCallback, doneCallback, signalCallback  the host's event callback objects
  registration  an event registration's handle, refused when 0
  schedulerAction  the host scheduler's action object
  selector  a u32 choosing between the two operations a row names ("framework": [zero, other]);
            not passed on
  id   an attribute identifier, any 32-bit value
  i64  a signed 64-bit count           data, layout  the host's data adapter and layout descriptor
  f64*, u8*, u16*, u32*, dutyCycleAndFrequency*, highAndLowTimes*, highAndLowTicks*
       a pointer to one host variable the framework fills (a scalar read's value)
  u64* a pointer to one host variable a helper fills (a raw read's bytes per sample)
  u8, u16  numbers      dutyCycleAndFrequency, highAndLowTimes, highAndLowTicks
       a counter sample by value, handed on as the framework's record (a scalar write's value)

Outputs, which stand after the parameters: bool (a flag byte), time, f64, i32, u32 (numbers
by pointer), str (a host string object), list and vector (an item adder of UTF-8 strings),
f64[] (an item adder given the whole vector in one call), i32[] and u32[] (item adders given
the count, then each element).
"""

import re

ADAPTERS = "qxzertaQOR::boundary::"
ENUMERATIONS = "nQXZRTA100::"

KINDS = {
    "str": ("const char*", "Utf8String"),
    "text": ("const char*", "HostPointer<const char>"),
    "stringObject": ("StringObject*", "HostPointer<StringObject>"),
    "context": ("qxzertaQOR_Context*", "ContextHandle"),
    "task": ("qxzertaQOR_Task*", "TaskHandle"),
    "timingSource": ("qxzertaQOR_TimingSource*", "TimingSourceHandle"),
    "i32": ("int32_t", "Value<int32_t>"),
    "u32": ("uint32_t", "Value<uint32_t>"),
    "u64": ("uint64_t", "Value<uint64_t>"),
    "i64": ("int64_t", "Value<int64_t>"),
    "u32(i32)": ("uint32_t", "Value<int32_t, uint32_t>"),
    "f64": ("double", "Value<double>"),
    "bool": ("uint8_t", "FlagByte"),
    "f64[]": ("const ArrayViewF64*", "NumericView<double>"),
    "i32[]": ("const ArrayViewI32*", "NumericView<int32_t>"),
    "u32[]": ("const ArrayViewU32*", "NumericView<uint32_t>"),
    "str[]": ("const ArrayViewString*", "NamesView<nQXZRTS100::tStringVector>"),
    "str[list]": ("const ArrayViewString*", "NamesView<nQXZRTS100::tStringList>"),
    "time": ("const qxzertaQOR_AbsoluteTime*", "TimeInput"),
    "everyNCallback": ("iEveryNSamplesEventCallback*", "HostPointer<iEveryNSamplesEventCallback>"),
    "doneCallback": ("iDoneEventCallback*", "HostPointer<iDoneEventCallback>"),
    "signalCallback": ("iSignalEventCallback*", "HostPointer<iSignalEventCallback>"),
    "registration": ("uint64_t", "RegistrationHandle"),
    "schedulerAction": ("iSchedulerAction*", "HostPointer<iSchedulerAction>"),
    "selector": ("uint32_t", "Selector"),
    "id": ("uint32_t", "AttributeID"),
    "i64": ("int64_t", "Value<int64_t>"),
    "data": ("DataAdapter*", "HostPointer<DataAdapter>"),
    "layout": ("LayoutDescriptor*", "HostPointer<LayoutDescriptor>"),
    "f64*": ("double*", "HostPointer<double>"),
    "u8*": ("uint8_t*", "HostPointer<uint8_t>"),
    "u16*": ("uint16_t*", "HostPointer<uint16_t>"),
    "u32*": ("uint32_t*", "HostPointer<uint32_t>"),
    "u64*": ("uint64_t*", "HostPointer<uint64_t>"),
    "dutyCycleAndFrequency*": ("qxzertaQOR_CounterDutyCycleAndFrequencyF64*",
                               "HostPointer<qxzertaQOR_CounterDutyCycleAndFrequencyF64>"),
    "highAndLowTimes*": ("qxzertaQOR_CounterHighAndLowTimesF64*",
                         "HostPointer<qxzertaQOR_CounterHighAndLowTimesF64>"),
    "highAndLowTicks*": ("qxzertaQOR_CounterHighAndLowTicksU32*",
                         "HostPointer<qxzertaQOR_CounterHighAndLowTicksU32>"),
    "u8": ("uint8_t", "Value<uint8_t>"),
    "u16": ("uint16_t", "Value<uint16_t>"),
    "dutyCycleAndFrequency": ("qxzertaQOR_CounterDutyCycleAndFrequencyF64",
                              "SampleRecord<nQXDRAV100::tCounterDutyCycleAndFrequencyF64, "
                              "qxzertaQOR_CounterDutyCycleAndFrequencyF64>"),
    "highAndLowTimes": ("qxzertaQOR_CounterHighAndLowTimesF64",
                        "SampleRecord<nQXDRAV100::tCounterHighAndLowTimesF64, "
                        "qxzertaQOR_CounterHighAndLowTimesF64>"),
    "highAndLowTicks": ("qxzertaQOR_CounterHighAndLowTicksU32",
                        "SampleRecord<nQXDRAV100::tTicksU32, qxzertaQOR_CounterHighAndLowTicksU32>"),
}

# Values that are checked like pointers: refused (-52005) at their own check.
CHECKED_VALUES = {"RegistrationHandle"}

OUTPUTS = {
    "bool": ("uint8_t*", "FlagByteOutput"),
    "time": ("qxzertaQOR_AbsoluteTime*", "TimeOutput"),
    "f64": ("double*", "ValueOutput<double>"),
    "i32": ("int32_t*", "ValueOutput<int32_t>"),
    "u32": ("uint32_t*", "ValueOutput<uint32_t>"),
    "str": ("StringObject*", "StringObjectOutput"),
    "list": ("ItemAdderString*", "ItemAdderOutput<nQXZRTS100::tStringList>"),
    "vector": ("ItemAdderString*", "ItemAdderOutput<nQXZRTS100::tStringVector>"),
    "f64[]": ("ItemAdderF64*", "BulkItemAdderOutput<double>"),
    "i32[]": ("ItemAdderI32*", "ItemByItemAdderOutput<int32_t>"),
    "u32[]": ("ItemAdderU32*", "ItemByItemAdderOutput<uint32_t>"),
}

# Enumerations by their framework type name: a 32-bit value, an unsigned one, or a view of them.
ENUMERATION_PATTERNS = [
    (re.compile(r"^(t[A-Z]\w*)$"), "int32_t", "EnumerationValue<%s, int32_t>"),
    (re.compile(r"^u32\((t[A-Z]\w*)\)$"), "uint32_t", "EnumerationValue<%s, uint32_t>"),
    (re.compile(r"^(t[A-Z]\w*)\[\]$"), "const ArrayViewI32*", "NumericView<%s, int32_t>"),
]

# What an export returns: its C type, the value it returns on any failure, and the adapter of
# a result the framework fills (none: a helper gives it).
RESULTS = {
    "void": ("void", None, None),
    "context": ("qxzertaQOR_Context*", "nullptr", None),
    "task": ("qxzertaQOR_Task*", "nullptr", None),
    "timingSource": ("qxzertaQOR_TimingSource*", "nullptr", None),
    "bool": ("uint8_t", "0", "FlagByteResult"),
    "u32": ("uint32_t", "0", None),
    "u64": ("uint64_t", "0", None),
    # Results a helper fills by reference, named by the suffix of their value type.
    "Bool": ("uint8_t", "0", "FlagByteResult"),
    "I32": ("int32_t", "0", "ValueResult<int32_t>"),
    "U32": ("uint32_t", "0", "ValueResult<uint32_t>"),
    "U64": ("uint64_t", "0", "ValueResult<uint64_t>"),
    "Size": ("uint64_t", "0", "ValueResult<uint64_t>"),
    "Offset": ("int64_t", "0", "ValueResult<int64_t>"),
    "F64": ("double", "0.0", "ValueResult<double>"),
}

# The handle kinds the export sweep gives a wrong handle of another kind.
SWEEP_HANDLES = {"qxzertaQOR_Context*": "context", "qxzertaQOR_Task*": "task",
                 "qxzertaQOR_TimingSource*": "timingSource"}


class Kind:
    def __init__(self, c_type, adapter):
        self.c_type = c_type
        self.selector = adapter == "Selector"
        self.adapter = ADAPTERS + adapter
        # Pointers are tested for null, built, converted; numbers are only passed on.
        self.pointer = c_type.endswith("*")
        self.checked = self.pointer or adapter in CHECKED_VALUES
        self.sweep_handle = SWEEP_HANDLES.get(c_type)


def kind(notation, outputs=False):
    table = OUTPUTS if outputs else KINDS
    if notation in table:
        return Kind(*table[notation])
    if not outputs:
        for pattern, c_type, adapter in ENUMERATION_PATTERNS:
            match = pattern.match(notation)
            if match:
                return Kind(c_type, adapter % (ENUMERATIONS + match.group(1)))
    raise SystemExit("unknown %s kind %r" % ("output" if outputs else "parameter", notation))


def result_of(export):
    name = export.get("result", "void")
    try:
        return RESULTS[name]
    except KeyError:
        raise SystemExit("unknown result %r of %r" % (name, export["name"]))
