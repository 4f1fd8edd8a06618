// The attribute get and reset rows of the export table and the scene's attributes they read
// and reset: every numeric attribute holds 1, every text "text", every list one item.
#include "attributeRows.h"

#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/attributes/tAttribute.h"

#include <cstring>
#include <map>
#include <gtest/gtest.h>

namespace qxattributes
{
namespace
{
using namespace qxcalls;
using namespace nQXZEB200;
using nQXZRTFUControl::tOwnerKind;
using U = tUses;
using K = tEffect;


// Builds the time value from kTimestampBytes, the same bytes timeHandedOver compares against, so
// what the scene stores and what the time rows expect cannot drift apart.
tKQTimeAbsolute sceneTime()
{
    tKQTimeAbsolute time;
    // The copy goes byte for byte, so kTimestampBytes must hold at least sizeof time bytes laid
    // out as tKQTimeAbsolute is in memory.
    std::memcpy(&time, kTimestampBytes, sizeof time);
    return time;
}

// The latest scene's attributes by identifier, for the rows that look at what a set left.
std::map<uint32_t, tAttributeBase*> givenAttributes;

// Adds one attribute of class A to the named owner and records it under its identifier, so that
// sceneAttribute can find it later. A is written out at each call, while V is deduced from the
// argument; that is why callers spell literals such as 1u or uint64_t{1} to match the attribute's
// width.
template <class A, class V>
void give(const std::u16string& task, tOwnerKind kind, const std::u16string& owner, uint32_t id,
          const V& value)
{
    A* given = nQXZRTFUControl::addAttribute<A>(task, kind, owner, id, value);
    // A fatal assertion returns from this function only: the failed identifier is not recorded,
    // and giveSceneAttributes goes on with its next attribute. The identifier is printed because
    // many calls share this line.
    ASSERT_NE(given, nullptr) << id;
    // The map only borrows the pointer; nothing here deletes it. A second attribute under the same
    // identifier would replace the first in the map, so identifiers have to differ across owners
    // too.
    givenAttributes[id] = given;
}

// The handed-back results every row checks.
void resultIsOne(const tSite&, uint64_t result) { EXPECT_EQ(result, 1u); }
// The result is ignored because the time wrapper returns a constant 0; the value arrives in
// site.time through the out-parameter.
void timeHandedOver(const tSite& site, uint64_t)
{
    // Comparing raw memory covers the whole structure without naming its fields, and mirrors the
    // memcpy in sceneTime.
    EXPECT_EQ(std::memcmp(&site.time, kTimestampBytes, sizeof site.time), 0);
}
// The scene stores the text as UTF-16 and the string object hands it back narrow, so this also
// covers the conversion on the way out.
void textHandedOver(const tSite& site, uint64_t) { EXPECT_EQ(site.text.text(), "text"); }
// Reads the first adder, the one that the texts and taskTexts wrappers pass to the export.
void textsHandedOver(const tSite& site, uint64_t)
{
    // Comparing the whole vector checks the number of items as well as their content: an empty
    // list or a second "text" fails.
    EXPECT_EQ(site.adders[0].items, std::vector<std::string>{"text"});
}
// Exact comparison of doubles is fine here, since 1.0 has an exact binary form and no arithmetic
// is done on it in this table.
void f64sHandedOver(const tSite& site, uint64_t)
{
    EXPECT_EQ(site.f64Adder.items, std::vector<double>{1});
}
// Pairs with the i32s wrapper, which fills the same adder.
void i32sHandedOver(const tSite& site, uint64_t)
{
    EXPECT_EQ(site.i32Adder.items, std::vector<int32_t>{1});
}
// Pairs with the u32s wrapper. Each element type has its own adder, so a list handed to the wrong
// one leaves this one without the expected item.
void u32sHandedOver(const tSite& site, uint64_t)
{
    EXPECT_EQ(site.u32Adder.items, std::vector<uint32_t>{1});
}

// The calls, one template per form; results as their numeric value (1.0 gives 1).
template <auto get, const ArrayViewString* names, uint32_t id>
uint64_t scalar(tSite& s)
{
    // One cast serves the bool, integer, floating-point and offset getters: true, 1, 1.0 and
    // int64_t 1 all become 1, so resultIsOne can judge them all. The export, names and identifier
    // are template arguments, which makes each instantiation a plain function taking only a tSite
    // and lets it sit in a table row.
    return static_cast<uint64_t>(get(s.task, names, id, s.status));
}
// Task getters take no name list, so they need a form of their own; otherwise it works as scalar
// does.
template <auto get, uint32_t id>
uint64_t taskScalar(tSite& s)
{
    return static_cast<uint64_t>(get(s.task, id, s.status));
}
// The getters from here to u32s deliver through an argument rather than a return value. Their
// wrappers leave the value in the site for the row's check to read.
template <auto get, const ArrayViewString* names, uint32_t id>
uint64_t time(tSite& s)
{
    get(s.task, names, id, &s.time, s.status);
    // The constant 0 only satisfies the common uint64_t signature; the time rows' check does not
    // look at it.
    return 0;
}
// The export writes into the site's string object, which textHandedOver reads afterwards.
template <auto get, const ArrayViewString* names, uint32_t id>
uint64_t text(tSite& s)
{
    get(s.task, names, id, s.text.get(), s.status);
    return 0;
}
// The same as text, without the name list that task getters do not take.
template <auto get, uint32_t id>
uint64_t taskText(tSite& s)
{
    get(s.task, id, s.text.get(), s.status);
    return 0;
}
// Uses adders[0], which must stay the adder textsHandedOver looks at.
template <auto get, const ArrayViewString* names, uint32_t id>
uint64_t texts(tSite& s)
{
    get(s.task, names, id, s.adders[0].get(), s.status);
    return 0;
}
// The task form of texts; it fills the same adder, so both share textsHandedOver.
template <auto get, uint32_t id>
uint64_t taskTexts(tSite& s)
{
    get(s.task, id, s.adders[0].get(), s.status);
    return 0;
}
// The list getters differ only in the adder they fill. The element type of the chosen export must
// match it: f64Adder here, i32Adder and u32Adder in the two wrappers below.
template <auto get, const ArrayViewString* names, uint32_t id>
uint64_t f64s(tSite& s)
{
    get(s.task, names, id, s.f64Adder.get(), s.status);
    return 0;
}
template <auto get, const ArrayViewString* names, uint32_t id>
uint64_t i32s(tSite& s)
{
    get(s.task, names, id, s.i32Adder.get(), s.status);
    return 0;
}
template <auto get, const ArrayViewString* names, uint32_t id>
uint64_t u32s(tSite& s)
{
    get(s.task, names, id, s.u32Adder.get(), s.status);
    return 0;
}

// Calls a reset export that takes a name list. It serves the channel, timing, device, read, write
// and buffer size resets; the scopes without names pass kNoNames, a null pointer with length 0.
template <auto reset, const ArrayViewString* names, uint32_t id>
uint64_t resetOver(tSite& s)
{
    reset(s.task, names, id, s.status);
    return 0;
}
// Task resets take no name list, so QX_RESET, which is built on resetOver, cannot express them;
// their rows name this form directly.
template <auto reset, uint32_t id>
uint64_t taskReset(tSite& s)
{
    reset(s.task, id, s.status);
    return 0;
}
// Both reset wrappers return a constant 0, which is what this matches. What tells one reset row
// from another is the operation and the slots it expects.
void nothingHandedBack(const tSite&, uint64_t result) { EXPECT_EQ(result, 0u); }

// What each scope's lookup logs.
std::vector<tSlot> channelSlots(uint32_t id) { return {theTask(), unsignedValue(id), exact(std::vector<std::u16string>{u"channel 20"})}; }
// The slots stand in the order task, identifier, names. The narrow name passed in kTiming is
// expected as UTF-16, and the text must equal both kTimingNames and the timing owner added in
// giveSceneAttributes.
std::vector<tSlot> timingSlots(uint32_t id) { return {theTask(), unsignedValue(id), exact(std::vector<std::u16string>{u"timing 30"})}; }
// For device, read, write and task lookups only the task and the identifier are expected. The
// empty name list that the device, read and write exports receive does not appear as a slot.
std::vector<tSlot> idSlots(uint32_t id) { return {theTask(), unsignedValue(id)}; }

// The desired-channel getters expect this lookup too, as do the channel resets.
constexpr const char* kChannelLookup = "getChannelAttributeList";
// Timing getters, the desired ones included, expect this lookup, while timing resets expect the
// separate one below; swapping the two would fail every row of the group.
constexpr const char* kTimingLookup = "getClockMasterTimingAttributePtrList";
constexpr const char* kTimingResetLookup = "getTimingAttributePtrList";
// Shared by device getters and resets, as the read and write lookups are within their own scopes.
constexpr const char* kDeviceLookup = "getDeviceAttributePtrVtr";
constexpr const char* kReadLookup = "getReadAttributePtr";
constexpr const char* kWriteLookup = "getWriteAttributePtr";
// Used by the task getters only. The task resets expect "resetTaskAttribute", written out in their
// rows.
constexpr const char* kTaskLookup = "getTaskAttribute";
}

// Task values and the buffer size go in through setTaskValue and never pass through give, so
// identifiers such as kTaskBool or kBufferSize yield null here even after a complete scene.
tAttributeBase* sceneAttribute(uint32_t id)
{
    // find is used instead of operator[], which would insert a null entry for an unknown
    // identifier.
    auto found = givenAttributes.find(id);
    return found == givenAttributes.end() ? nullptr : found->second;
}

// Builds the scene in three steps: owners, then the attributes attached to them, then the task's
// own values. A failed assertion written directly in this function ends it and leaves the scene
// partly built, so a caller that depends on it should check for fatal failures.
void giveSceneAttributes(const std::u16string& task)
{
    // Pointers from an earlier scene must go first; otherwise an identifier that fails to be added
    // this time would still lead to the old scene's attribute.
    givenAttributes.clear();
    using nQXZRTFUControl::addAttributeOwner;
    // Owners are added before any attribute names them. The names here must match the ones the
    // give calls below use, and "channel 20" must also match kChannelNames, which the exports
    // receive.
    ASSERT_TRUE(addAttributeOwner(task, tOwnerKind::channel, u"channel 20"));
    ASSERT_TRUE(addAttributeOwner(task, tOwnerKind::device, u"Dev1"));
    ASSERT_TRUE(addAttributeOwner(task, tOwnerKind::timingObject, u"timing 30"));
    // Reader and writer have no name of their own; the empty string here is repeated in their give
    // calls, and the owner kind tells the two apart.
    ASSERT_TRUE(addAttributeOwner(task, tOwnerKind::reader, u""));
    ASSERT_TRUE(addAttributeOwner(task, tOwnerKind::writer, u""));
    // The list values hold exactly one item each, because the checks compare against one-item
    // vectors.
    const tString text(u"text");
    tStringVector texts;
    texts.push_back(text);
    tF64Vector f64s;
    f64s.push_back(1.0);
    tI32Vector i32s;
    i32s.push_back(1);
    tU32Vector u32s;
    u32s.push_back(1u);

    // Adds the eight attributes that channel and timing scopes have in common, under consecutive
    // identifiers. With first = kChannelTime = 0x7001, first + 2 is 0x7003, kChannelF64, and first
    // + 7 is 0x7008, kChannelTexts. The enum in the header must keep this order in both groups;
    // inserting an identifier in the middle would give later ones an attribute of the wrong type.
    const auto channel = [&](tOwnerKind kind, const std::u16string& owner, uint32_t first) {
        give<tAbsoluteTimeAttribute>(task, kind, owner, first, sceneTime());
        // The Bool exports are served by a U32 attribute holding 1; the same holds for the device,
        // read and write scopes.
        give<tU32Attribute>(task, kind, owner, first + 1, 1u);
        give<tF64Attribute>(task, kind, owner, first + 2, 1.0);
        give<tF64VectorAttribute>(task, kind, owner, first + 3, f64s);
        give<tI32Attribute>(task, kind, owner, first + 4, 1);
        give<tI32VectorAttribute>(task, kind, owner, first + 5, i32s);
        give<tStringAttribute>(task, kind, owner, first + 6, text);
        give<tStringVectorAttribute>(task, kind, owner, first + 7, texts);
    };
    channel(tOwnerKind::channel, u"channel 20", kChannelTime);
    // From U32 on the channel and timing groups diverge (the channel goes on with a U32 list,
    // timing with a U64), so these attributes are added by name rather than by offset.
    give<tU32Attribute>(task, tOwnerKind::channel, u"channel 20", kChannelU32, 1u);
    give<tU32VectorAttribute>(task, tOwnerKind::channel, u"channel 20", kChannelU32s, u32s);
    give<tF64Attribute>(task, tOwnerKind::channel, u"channel 20", kDesiredChannelF64, 1.0);
    give<tI32Attribute>(task, tOwnerKind::channel, u"channel 20", kDesiredChannelI32, 1);
    give<tU32Attribute>(task, tOwnerKind::channel, u"channel 20", kDesiredChannelU32, 1u);

    // Here first is 0x7201, so the shared eight run from kTimingTime to kTimingTexts at 0x7208.
    channel(tOwnerKind::timingObject, u"timing 30", kTimingTime);
    give<tU32Attribute>(task, tOwnerKind::timingObject, u"timing 30", kTimingU32, 1u);
    give<tU64Attribute>(task, tOwnerKind::timingObject, u"timing 30", kTimingU64, uint64_t{1});
    give<tF64Attribute>(task, tOwnerKind::timingObject, u"timing 30", kDesiredTimingF64, 1.0);
    give<tU32Attribute>(task, tOwnerKind::timingObject, u"timing 30", kDesiredTimingU32, 1u);

    // Device attributes are added singly, since their identifiers follow a different order from
    // the channel's: the size comes straight after the I32, and there is no time or single text.
    give<tU32Attribute>(task, tOwnerKind::device, u"Dev1", kDeviceBool, 1u);
    give<tF64Attribute>(task, tOwnerKind::device, u"Dev1", kDeviceF64, 1.0);
    give<tI32Attribute>(task, tOwnerKind::device, u"Dev1", kDeviceI32, 1);
    give<tU64Attribute>(task, tOwnerKind::device, u"Dev1", kDeviceSize, uint64_t{1});
    give<tStringVectorAttribute>(task, tOwnerKind::device, u"Dev1", kDeviceTexts, texts);
    give<tU32Attribute>(task, tOwnerKind::device, u"Dev1", kDeviceU32, 1u);

    // Reader and writer share only their first four identifiers, Bool, I32, Offset and Size. For
    // the writer these are 0x7401 to 0x7404, so first + 3 is kWriteSize.
    for (tOwnerKind side : {tOwnerKind::reader, tOwnerKind::writer})
    {
        const uint32_t first = side == tOwnerKind::reader ? kReadBool : kWriteBool;
        give<tU32Attribute>(task, side, u"", first, 1u);
        give<tI32Attribute>(task, side, u"", first + 1, 1);
        // Offsets are signed 64-bit values while sizes, on the next line, are unsigned, hence the
        // distinct attribute class and literal type.
        give<tOffsetAttribute>(task, side, u"", first + 2, int64_t{1});
        give<tU64Attribute>(task, side, u"", first + 3, uint64_t{1});
    }
    // The fifth identifier is a single text for the reader but a text list for the writer, so the
    // offsets stop matching and the rest is spelled out per side.
    give<tStringAttribute>(task, tOwnerKind::reader, u"", kReadText, text);
    give<tStringVectorAttribute>(task, tOwnerKind::reader, u"", kReadTexts, texts);
    give<tU32Attribute>(task, tOwnerKind::reader, u"", kReadU32, 1u);
    give<tU64Attribute>(task, tOwnerKind::reader, u"", kReadU64, uint64_t{1});
    give<tStringVectorAttribute>(task, tOwnerKind::writer, u"", kWriteTexts, texts);
    give<tU32Attribute>(task, tOwnerKind::writer, u"", kWriteU32, 1u);
    give<tU64Attribute>(task, tOwnerKind::writer, u"", kWriteU64, uint64_t{1});

    using nQXZRTFUControl::setTaskValue;
    // The buffer size and task values belong to the task itself and have no owner. The type of
    // each value follows the getter that reads it: uint64_t for the size, uint32_t for both Bool
    // and U32.
    ASSERT_TRUE(setTaskValue(task, kBufferSize, uint64_t{1}));
    ASSERT_TRUE(setTaskValue(task, kTaskBool, uint32_t{1}));
    ASSERT_TRUE(setTaskValue(task, kTaskI32, int32_t{1}));
    ASSERT_TRUE(setTaskValue(task, kTaskText, std::u16string(u"text")));
    ASSERT_TRUE(setTaskValue(task, kTaskTexts, std::vector<std::u16string>{u"text"}));
    ASSERT_TRUE(setTaskValue(task, kTaskU32, uint32_t{1}));
}

// Ties each export to a call form, the operation and slots expected in the log, and a check on
// what came back. The rows assume the scene from giveSceneAttributes, since their checks expect
// its values. A new get row needs an identifier in the header, an attribute or task value there,
// and a row here whose form and check agree on where the value lands.
std::vector<tExportCall> exportRows()
{
// The export's name is turned into the row's label with #name, so label and call cannot differ.
// The form must be wrapped in parentheses at each use: the commas between its template arguments
// would otherwise split it into several macro arguments.
#define QX_ROW(name, form, operation, slots, check) \
    {#name, "", U::plainTask, K::none, form, operation, slots, 0, check}
// Fixes the form and the check for resets that take names, so a row states only the export, names,
// identifier, lookup and slots. It adds the parentheses around resetOver itself.
#define QX_RESET(name, names, id, operation, slots) \
    QX_ROW(name, (resetOver<name, names, id>), operation, slots, nothingHandedBack)
    // Taking qxzertaQOR_getChannelAttributeI32 as an example: scalar passes kChannel and
    // kChannelI32, 0x7005; the row expects getChannelAttributeList with the task, 0x7005 and
    // "channel 20"; the scene's value 1 comes back and meets resultIsOne. The buffer size rows
    // differ: they pass no names, and expect operations of their own with the task as the only
    // slot, so the identifier is not among them.
    return {
        QX_ROW(qxzertaQOR_getBufferAttributeSize,
               (scalar<qxzertaQOR_getBufferAttributeSize, &kNoNames, kBufferSize>), "get186C",
               {theTask()}, resultIsOne),
        QX_ROW(qxzertaQOR_getChannelAttributeAbsoluteTime,
               (time<qxzertaQOR_getChannelAttributeAbsoluteTime, &kChannel, kChannelTime>),
               kChannelLookup, channelSlots(kChannelTime), timeHandedOver),
        QX_ROW(qxzertaQOR_getChannelAttributeBool,
               (scalar<qxzertaQOR_getChannelAttributeBool, &kChannel, kChannelBool>),
               kChannelLookup, channelSlots(kChannelBool), resultIsOne),
        QX_ROW(qxzertaQOR_getChannelAttributeF64,
               (scalar<qxzertaQOR_getChannelAttributeF64, &kChannel, kChannelF64>),
               kChannelLookup, channelSlots(kChannelF64), resultIsOne),
        QX_ROW(qxzertaQOR_getChannelAttributeF64Vtr,
               (f64s<qxzertaQOR_getChannelAttributeF64Vtr, &kChannel, kChannelF64s>),
               kChannelLookup, channelSlots(kChannelF64s), f64sHandedOver),
        QX_ROW(qxzertaQOR_getChannelAttributeI32,
               (scalar<qxzertaQOR_getChannelAttributeI32, &kChannel, kChannelI32>),
               kChannelLookup, channelSlots(kChannelI32), resultIsOne),
        QX_ROW(qxzertaQOR_getChannelAttributeI32Vtr,
               (i32s<qxzertaQOR_getChannelAttributeI32Vtr, &kChannel, kChannelI32s>),
               kChannelLookup, channelSlots(kChannelI32s), i32sHandedOver),
        QX_ROW(qxzertaQOR_getChannelAttributeString,
               (text<qxzertaQOR_getChannelAttributeString, &kChannel, kChannelText>),
               kChannelLookup, channelSlots(kChannelText), textHandedOver),
        QX_ROW(qxzertaQOR_getChannelAttributeStringVtr,
               (texts<qxzertaQOR_getChannelAttributeStringVtr, &kChannel, kChannelTexts>),
               kChannelLookup, channelSlots(kChannelTexts), textsHandedOver),
        QX_ROW(qxzertaQOR_getChannelAttributeU32,
               (scalar<qxzertaQOR_getChannelAttributeU32, &kChannel, kChannelU32>),
               kChannelLookup, channelSlots(kChannelU32), resultIsOne),
        QX_ROW(qxzertaQOR_getChannelAttributeU32Vtr,
               (u32s<qxzertaQOR_getChannelAttributeU32Vtr, &kChannel, kChannelU32s>),
               kChannelLookup, channelSlots(kChannelU32s), u32sHandedOver),
        QX_ROW(qxzertaQOR_getDesiredChannelAttributeF64,
               (scalar<qxzertaQOR_getDesiredChannelAttributeF64, &kChannel, kDesiredChannelF64>),
               kChannelLookup, channelSlots(kDesiredChannelF64), resultIsOne),
        QX_ROW(qxzertaQOR_getDesiredChannelAttributeI32,
               (scalar<qxzertaQOR_getDesiredChannelAttributeI32, &kChannel, kDesiredChannelI32>),
               kChannelLookup, channelSlots(kDesiredChannelI32), resultIsOne),
        QX_ROW(qxzertaQOR_getDesiredChannelAttributeU32,
               (scalar<qxzertaQOR_getDesiredChannelAttributeU32, &kChannel, kDesiredChannelU32>),
               kChannelLookup, channelSlots(kDesiredChannelU32), resultIsOne),
        QX_ROW(qxzertaQOR_getDeviceAttributeBool,
               (scalar<qxzertaQOR_getDeviceAttributeBool, &kNoNames, kDeviceBool>),
               kDeviceLookup, idSlots(kDeviceBool), resultIsOne),
        QX_ROW(qxzertaQOR_getDeviceAttributeF64,
               (scalar<qxzertaQOR_getDeviceAttributeF64, &kNoNames, kDeviceF64>),
               kDeviceLookup, idSlots(kDeviceF64), resultIsOne),
        QX_ROW(qxzertaQOR_getDeviceAttributeI32,
               (scalar<qxzertaQOR_getDeviceAttributeI32, &kNoNames, kDeviceI32>),
               kDeviceLookup, idSlots(kDeviceI32), resultIsOne),
        QX_ROW(qxzertaQOR_getDeviceAttributeSize,
               (scalar<qxzertaQOR_getDeviceAttributeSize, &kNoNames, kDeviceSize>),
               kDeviceLookup, idSlots(kDeviceSize), resultIsOne),
        QX_ROW(qxzertaQOR_getDeviceAttributeStringVtr,
               (texts<qxzertaQOR_getDeviceAttributeStringVtr, &kNoNames, kDeviceTexts>),
               kDeviceLookup, idSlots(kDeviceTexts), textsHandedOver),
        QX_ROW(qxzertaQOR_getDeviceAttributeU32,
               (scalar<qxzertaQOR_getDeviceAttributeU32, &kNoNames, kDeviceU32>),
               kDeviceLookup, idSlots(kDeviceU32), resultIsOne),
        QX_ROW(qxzertaQOR_getTaskAttributeBool,
               (taskScalar<qxzertaQOR_getTaskAttributeBool, kTaskBool>), kTaskLookup,
               idSlots(kTaskBool), resultIsOne),
        QX_ROW(qxzertaQOR_getTaskAttributeI32,
               (taskScalar<qxzertaQOR_getTaskAttributeI32, kTaskI32>), kTaskLookup,
               idSlots(kTaskI32), resultIsOne),
        QX_ROW(qxzertaQOR_getTaskAttributeString,
               (taskText<qxzertaQOR_getTaskAttributeString, kTaskText>), kTaskLookup,
               idSlots(kTaskText), textHandedOver),
        QX_ROW(qxzertaQOR_getTaskAttributeStringVtr,
               (taskTexts<qxzertaQOR_getTaskAttributeStringVtr, kTaskTexts>), kTaskLookup,
               idSlots(kTaskTexts), textsHandedOver),
        QX_ROW(qxzertaQOR_getTaskAttributeU32,
               (taskScalar<qxzertaQOR_getTaskAttributeU32, kTaskU32>), kTaskLookup,
               idSlots(kTaskU32), resultIsOne),
        QX_ROW(qxzertaQOR_getTimingAttributeAbsoluteTime,
               (time<qxzertaQOR_getTimingAttributeAbsoluteTime, &kTiming, kTimingTime>),
               kTimingLookup, timingSlots(kTimingTime), timeHandedOver),
        QX_ROW(qxzertaQOR_getTimingAttributeBool,
               (scalar<qxzertaQOR_getTimingAttributeBool, &kTiming, kTimingBool>),
               kTimingLookup, timingSlots(kTimingBool), resultIsOne),
        QX_ROW(qxzertaQOR_getTimingAttributeF64,
               (scalar<qxzertaQOR_getTimingAttributeF64, &kTiming, kTimingF64>),
               kTimingLookup, timingSlots(kTimingF64), resultIsOne),
        QX_ROW(qxzertaQOR_getTimingAttributeF64Vtr,
               (f64s<qxzertaQOR_getTimingAttributeF64Vtr, &kTiming, kTimingF64s>),
               kTimingLookup, timingSlots(kTimingF64s), f64sHandedOver),
        QX_ROW(qxzertaQOR_getTimingAttributeI32,
               (scalar<qxzertaQOR_getTimingAttributeI32, &kTiming, kTimingI32>),
               kTimingLookup, timingSlots(kTimingI32), resultIsOne),
        QX_ROW(qxzertaQOR_getTimingAttributeI32Vtr,
               (i32s<qxzertaQOR_getTimingAttributeI32Vtr, &kTiming, kTimingI32s>),
               kTimingLookup, timingSlots(kTimingI32s), i32sHandedOver),
        QX_ROW(qxzertaQOR_getTimingAttributeString,
               (text<qxzertaQOR_getTimingAttributeString, &kTiming, kTimingText>),
               kTimingLookup, timingSlots(kTimingText), textHandedOver),
        QX_ROW(qxzertaQOR_getTimingAttributeStringVtr,
               (texts<qxzertaQOR_getTimingAttributeStringVtr, &kTiming, kTimingTexts>),
               kTimingLookup, timingSlots(kTimingTexts), textsHandedOver),
        QX_ROW(qxzertaQOR_getTimingAttributeU32,
               (scalar<qxzertaQOR_getTimingAttributeU32, &kTiming, kTimingU32>),
               kTimingLookup, timingSlots(kTimingU32), resultIsOne),
        QX_ROW(qxzertaQOR_getTimingAttributeU64,
               (scalar<qxzertaQOR_getTimingAttributeU64, &kTiming, kTimingU64>),
               kTimingLookup, timingSlots(kTimingU64), resultIsOne),
        QX_ROW(qxzertaQOR_getDesiredTimingAttributeF64,
               (scalar<qxzertaQOR_getDesiredTimingAttributeF64, &kTiming, kDesiredTimingF64>),
               kTimingLookup, timingSlots(kDesiredTimingF64), resultIsOne),
        QX_ROW(qxzertaQOR_getDesiredTimingAttributeU32,
               (scalar<qxzertaQOR_getDesiredTimingAttributeU32, &kTiming, kDesiredTimingU32>),
               kTimingLookup, timingSlots(kDesiredTimingU32), resultIsOne),
        QX_ROW(qxzertaQOR_getReadAttributeBool,
               (scalar<qxzertaQOR_getReadAttributeBool, &kNoNames, kReadBool>), kReadLookup,
               idSlots(kReadBool), resultIsOne),
        QX_ROW(qxzertaQOR_getReadAttributeI32,
               (scalar<qxzertaQOR_getReadAttributeI32, &kNoNames, kReadI32>), kReadLookup,
               idSlots(kReadI32), resultIsOne),
        QX_ROW(qxzertaQOR_getReadAttributeOffset,
               (scalar<qxzertaQOR_getReadAttributeOffset, &kNoNames, kReadOffset>), kReadLookup,
               idSlots(kReadOffset), resultIsOne),
        QX_ROW(qxzertaQOR_getReadAttributeSize,
               (scalar<qxzertaQOR_getReadAttributeSize, &kNoNames, kReadSize>), kReadLookup,
               idSlots(kReadSize), resultIsOne),
        QX_ROW(qxzertaQOR_getReadAttributeString,
               (text<qxzertaQOR_getReadAttributeString, &kNoNames, kReadText>), kReadLookup,
               idSlots(kReadText), textHandedOver),
        QX_ROW(qxzertaQOR_getReadAttributeStringVtr,
               (texts<qxzertaQOR_getReadAttributeStringVtr, &kNoNames, kReadTexts>),
               kReadLookup, idSlots(kReadTexts), textsHandedOver),
        QX_ROW(qxzertaQOR_getReadAttributeU32,
               (scalar<qxzertaQOR_getReadAttributeU32, &kNoNames, kReadU32>), kReadLookup,
               idSlots(kReadU32), resultIsOne),
        QX_ROW(qxzertaQOR_getReadAttributeU64,
               (scalar<qxzertaQOR_getReadAttributeU64, &kNoNames, kReadU64>), kReadLookup,
               idSlots(kReadU64), resultIsOne),
        QX_ROW(qxzertaQOR_getWriteAttributeBool,
               (scalar<qxzertaQOR_getWriteAttributeBool, &kNoNames, kWriteBool>), kWriteLookup,
               idSlots(kWriteBool), resultIsOne),
        QX_ROW(qxzertaQOR_getWriteAttributeI32,
               (scalar<qxzertaQOR_getWriteAttributeI32, &kNoNames, kWriteI32>), kWriteLookup,
               idSlots(kWriteI32), resultIsOne),
        QX_ROW(qxzertaQOR_getWriteAttributeOffset,
               (scalar<qxzertaQOR_getWriteAttributeOffset, &kNoNames, kWriteOffset>),
               kWriteLookup, idSlots(kWriteOffset), resultIsOne),
        QX_ROW(qxzertaQOR_getWriteAttributeSize,
               (scalar<qxzertaQOR_getWriteAttributeSize, &kNoNames, kWriteSize>), kWriteLookup,
               idSlots(kWriteSize), resultIsOne),
        QX_ROW(qxzertaQOR_getWriteAttributeStringVtr,
               (texts<qxzertaQOR_getWriteAttributeStringVtr, &kNoNames, kWriteTexts>),
               kWriteLookup, idSlots(kWriteTexts), textsHandedOver),
        QX_ROW(qxzertaQOR_getWriteAttributeU32,
               (scalar<qxzertaQOR_getWriteAttributeU32, &kNoNames, kWriteU32>), kWriteLookup,
               idSlots(kWriteU32), resultIsOne),
        QX_ROW(qxzertaQOR_getWriteAttributeU64,
               (scalar<qxzertaQOR_getWriteAttributeU64, &kNoNames, kWriteU64>), kWriteLookup,
               idSlots(kWriteU64), resultIsOne),
        QX_RESET(qxzertaQOR_resetBufferAttributeSize, &kNoNames, kBufferSize, "reset186C", {theTask()}),
        QX_RESET(qxzertaQOR_resetChannelAttributeAbsoluteTime, &kChannel, kChannelTime, kChannelLookup, channelSlots(kChannelTime)),
        QX_RESET(qxzertaQOR_resetChannelAttributeBool, &kChannel, kChannelBool, kChannelLookup, channelSlots(kChannelBool)),
        QX_RESET(qxzertaQOR_resetChannelAttributeF64, &kChannel, kChannelF64, kChannelLookup, channelSlots(kChannelF64)),
        QX_RESET(qxzertaQOR_resetChannelAttributeF64Vtr, &kChannel, kChannelF64s, kChannelLookup, channelSlots(kChannelF64s)),
        QX_RESET(qxzertaQOR_resetChannelAttributeI32, &kChannel, kChannelI32, kChannelLookup, channelSlots(kChannelI32)),
        QX_RESET(qxzertaQOR_resetChannelAttributeI32Vtr, &kChannel, kChannelI32s, kChannelLookup, channelSlots(kChannelI32s)),
        QX_RESET(qxzertaQOR_resetChannelAttributeString, &kChannel, kChannelText, kChannelLookup, channelSlots(kChannelText)),
        QX_RESET(qxzertaQOR_resetChannelAttributeStringVtr, &kChannel, kChannelTexts, kChannelLookup, channelSlots(kChannelTexts)),
        QX_RESET(qxzertaQOR_resetChannelAttributeU32, &kChannel, kChannelU32, kChannelLookup, channelSlots(kChannelU32)),
        QX_RESET(qxzertaQOR_resetChannelAttributeU32Vtr, &kChannel, kChannelU32s, kChannelLookup, channelSlots(kChannelU32s)),
        QX_RESET(qxzertaQOR_resetDeviceAttributeBool, &kNoNames, kDeviceBool, kDeviceLookup, idSlots(kDeviceBool)),
        QX_RESET(qxzertaQOR_resetDeviceAttributeF64, &kNoNames, kDeviceF64, kDeviceLookup, idSlots(kDeviceF64)),
        QX_RESET(qxzertaQOR_resetDeviceAttributeI32, &kNoNames, kDeviceI32, kDeviceLookup, idSlots(kDeviceI32)),
        QX_RESET(qxzertaQOR_resetDeviceAttributeSize, &kNoNames, kDeviceSize, kDeviceLookup, idSlots(kDeviceSize)),
        QX_RESET(qxzertaQOR_resetDeviceAttributeU32, &kNoNames, kDeviceU32, kDeviceLookup, idSlots(kDeviceU32)),
        QX_RESET(qxzertaQOR_resetTimingAttributeAbsoluteTime, &kTiming, kTimingTime, kTimingResetLookup, timingSlots(kTimingTime)),
        QX_RESET(qxzertaQOR_resetTimingAttributeBool, &kTiming, kTimingBool, kTimingResetLookup, timingSlots(kTimingBool)),
        QX_RESET(qxzertaQOR_resetTimingAttributeF64, &kTiming, kTimingF64, kTimingResetLookup, timingSlots(kTimingF64)),
        QX_RESET(qxzertaQOR_resetTimingAttributeF64Vtr, &kTiming, kTimingF64s, kTimingResetLookup, timingSlots(kTimingF64s)),
        QX_RESET(qxzertaQOR_resetTimingAttributeI32, &kTiming, kTimingI32, kTimingResetLookup, timingSlots(kTimingI32)),
        QX_RESET(qxzertaQOR_resetTimingAttributeI32Vtr, &kTiming, kTimingI32s, kTimingResetLookup, timingSlots(kTimingI32s)),
        QX_RESET(qxzertaQOR_resetTimingAttributeString, &kTiming, kTimingText, kTimingResetLookup, timingSlots(kTimingText)),
        QX_RESET(qxzertaQOR_resetTimingAttributeStringVtr, &kTiming, kTimingTexts, kTimingResetLookup, timingSlots(kTimingTexts)),
        QX_RESET(qxzertaQOR_resetTimingAttributeU32, &kTiming, kTimingU32, kTimingResetLookup, timingSlots(kTimingU32)),
        QX_RESET(qxzertaQOR_resetTimingAttributeU64, &kTiming, kTimingU64, kTimingResetLookup, timingSlots(kTimingU64)),
        QX_RESET(qxzertaQOR_resetReadAttributeBool, &kNoNames, kReadBool, kReadLookup, idSlots(kReadBool)),
        QX_RESET(qxzertaQOR_resetReadAttributeI32, &kNoNames, kReadI32, kReadLookup, idSlots(kReadI32)),
        QX_RESET(qxzertaQOR_resetReadAttributeOffset, &kNoNames, kReadOffset, kReadLookup, idSlots(kReadOffset)),
        QX_RESET(qxzertaQOR_resetReadAttributeSize, &kNoNames, kReadSize, kReadLookup, idSlots(kReadSize)),
        QX_RESET(qxzertaQOR_resetReadAttributeString, &kNoNames, kReadText, kReadLookup, idSlots(kReadText)),
        QX_RESET(qxzertaQOR_resetReadAttributeStringVtr, &kNoNames, kReadTexts, kReadLookup, idSlots(kReadTexts)),
        QX_RESET(qxzertaQOR_resetReadAttributeU32, &kNoNames, kReadU32, kReadLookup, idSlots(kReadU32)),
        QX_RESET(qxzertaQOR_resetReadAttributeU64, &kNoNames, kReadU64, kReadLookup, idSlots(kReadU64)),
        QX_RESET(qxzertaQOR_resetWriteAttributeI32, &kNoNames, kWriteI32, kWriteLookup, idSlots(kWriteI32)),
        QX_RESET(qxzertaQOR_resetWriteAttributeOffset, &kNoNames, kWriteOffset, kWriteLookup, idSlots(kWriteOffset)),
        QX_ROW(qxzertaQOR_resetTaskAttributeBool,
               (taskReset<qxzertaQOR_resetTaskAttributeBool, kTaskBool>), "resetTaskAttribute",
               idSlots(kTaskBool), nothingHandedBack),
        QX_ROW(qxzertaQOR_resetTaskAttributeI32,
               (taskReset<qxzertaQOR_resetTaskAttributeI32, kTaskI32>), "resetTaskAttribute",
               idSlots(kTaskI32), nothingHandedBack),
        QX_ROW(qxzertaQOR_resetTaskAttributeString,
               (taskReset<qxzertaQOR_resetTaskAttributeString, kTaskText>), "resetTaskAttribute",
               idSlots(kTaskText), nothingHandedBack),
        QX_ROW(qxzertaQOR_resetTaskAttributeStringVtr,
               (taskReset<qxzertaQOR_resetTaskAttributeStringVtr, kTaskTexts>), "resetTaskAttribute",
               idSlots(kTaskTexts), nothingHandedBack),
    };
#undef QX_RESET
#undef QX_ROW
}
}
