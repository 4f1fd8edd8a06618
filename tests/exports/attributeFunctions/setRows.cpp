// The attribute set rows of the export table: each export gives a scene attribute or task
// value a marker of its own, which must arrive as the attribute's desired value or in the
// framework operation's value slot.
#include "attributeRows.h"

#include "qxzrtfu/attributes/tAttribute.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>
#include <type_traits>

namespace qxattributes
{
namespace
{
using namespace qxcalls;
using namespace nQXZEB200;
using U = tUses;
using K = tEffect;

// The host's markers, each passed as the export takes it (by pointer where it is read through
// one) and compared with what the set left.
const uint8_t kBoolByte2 = 2;
// Bool markers are nonzero bytes other than 1, so an export that reduced them to 1 would be
// noticed. 0xFF must arrive as 255; sign extension would make it 4294967295.
const uint8_t kBoolByte80 = 0x80;
const uint8_t kBoolByteFF = 0xFF;
const int32_t kI32A = -41, kI32B = -51, kI32C = -61, kI32D = -71, kI32E = -81;
const uint32_t kU32A = 45, kU32B = 53, kU32C = 63;
// These reach beyond 32 bits: cut to its lower half, 0x100000034 would be 0x34 and no longer
// match.
const uint64_t kU64A = 0x100000034, kU64B = 0x200000064, kU64C = 0x300000065, kU64D = 0x400000066;
// Negative and wider than 32 bits, so both a lost sign and a lost upper half show.
const int64_t kOffsetA = -0x10000000067, kOffsetB = -0x20000000068;
const double kF64A = 8.25, kF64B = 9.5, kF64C = -10.75;
const char kTextA[] = "value 42", kTextB[] = "value 56", kTextC[] = "value 66",
           kTextD[] = "value 73", kTextE[] = "value 48";
// The bytes differ at every position, so swapped fields or a changed byte order fail the
// comparison.
const qxzertaQOR_AbsoluteTime kTimeA{0x0102030405060708u, 0x1112131415161718},
    kTimeB{0x2122232425262728u, 0x3132333435363738};
const double kF64sA[] = {2.5, -3.5}, kF64sB[] = {4.25};
const int32_t kI32sA[] = {-7, 9}, kI32sB[] = {11, -13, 15};
const uint32_t kU32sA[] = {46, 47};
const char* const kTextsA[] = {"one 43", "two 44"};
const char* const kTextsB[] = {"one 57"};
const char* const kTextsC[] = {"one 67", "two 68"};
const char* const kTextsD[] = {"one 74", "two 75"};
// The counts are written by hand and must match the arrays above. The markers are used as template
// arguments by reference, which requires objects with static storage.
const ArrayViewF64 kF64sViewA{kF64sA, 2}, kF64sViewB{kF64sB, 1};
const ArrayViewI32 kI32sViewA{kI32sA, 2}, kI32sViewB{kI32sB, 3};
const ArrayViewU32 kU32sViewA{kU32sA, 2};
const ArrayViewString kTextsViewA{kTextsA, 2}, kTextsViewB{kTextsB, 1}, kTextsViewC{kTextsC, 2},
    kTextsViewD{kTextsD, 2};

// The parameter is a reference, so the address returned is that of the marker itself and stays
// valid after the call.
template <class V>
auto passed(const V& value)
{
    if constexpr (std::is_class_v<V>)
        return &value;
    else
        return value;  // a number, or a text as its first character's address
}

// Each char becomes one char16_t without any decoding, so this holds for ASCII texts alone.
std::u16string widened(const char* ascii) { return std::u16string(ascii, ascii + std::strlen(ascii)); }

// What a set left, compared with the marker it was given.
template <class Held, class Marker>
bool same(const Held& held, const Marker& marker)
{
    // The branch follows the type the attribute holds, not the marker's. A Bool is held as a
    // number, so the byte 2 is compared with the held 2 after the usual promotion.
    if constexpr (std::is_arithmetic_v<Held>)
        return held == marker;
    else if constexpr (std::is_same_v<Held, tKQTimeAbsolute>)
        return std::memcmp(&held, &marker, sizeof held) == 0;
    else if constexpr (std::is_same_v<Held, tString>)
        return std::u16string(held.data(), held.size()) == widened(marker);
    else
    {
        // The counts are compared first, so the loop never indexes past the end of the shorter
        // list.
        if (held.size() != marker.count) return false;
        // Items go through the same function again: a held string list reaches the text branch for
        // each of its strings, a number list the arithmetic one.
        for (uint64_t i = 0; i < marker.count; ++i)
            if (!same(held.data()[i], marker.data[i])) return false;
        return true;
    }
}

template <class A, uint32_t id, const auto& marker>
void desiredIs(const tSite&, uint64_t)
{
    // The cast is unchecked, so a row must pair the identifier with the attribute type the scene
    // really has under it.
    A* attribute = static_cast<A*>(sceneAttribute(id));
    // A fatal assertion, because the checks after it read through the pointer; it returns from
    // this function alone.
    ASSERT_NE(attribute, nullptr) << id;
    EXPECT_EQ(attribute->state, 1u) << id;
    // The desired value is compared, which is what a set leaves; the value a plain get would
    // return plays no part here.
    EXPECT_TRUE(same(attribute->desiredValue, marker)) << id;
}

// Export, names, identifier and marker are all template arguments, so each row gets a plain
// function with nothing captured. The markers can then be the same objects for the call and for
// the check after it.
template <auto set, const ArrayViewString* names, uint32_t id, const auto& marker>
uint64_t setOver(tSite& s)
{
    set(s.task, names, id, passed(marker), s.status);
    // A set has no result of its own, so a constant fills the common return type.
    return 0;
}
// As setOver, for the task's exports, which take no names.
template <auto set, uint32_t id, const auto& marker>
uint64_t taskSet(tSite& s)
{
    set(s.task, id, passed(marker), s.status);
    return 0;
}

// What a lookup by name must receive: the task, the identifier and a list of exactly one widened
// name.
std::vector<tSlot> namedSlots(const char* name, uint32_t id)
{
    return {theTask(), unsignedValue(id), exact(std::vector<std::u16string>{widened(name)})};
}
std::vector<tSlot> idSlots(uint32_t id) { return {theTask(), unsignedValue(id)}; }
// The value is one of the operation's own slots here, so comparing the slots already checks the
// marker and the row needs no check afterwards.
std::vector<tSlot> taskSlots(uint32_t id, tSlot value) { return {theTask(), unsignedValue(id), value}; }
void nothingToCheck(const tSite&, uint64_t) {}

// A channel identifier that leads to an operation of its own, "set18F5", instead of the attribute
// lookup used by the other channel rows.
constexpr uint32_t kPhysicalChannel = 0x18F5;
constexpr uint32_t kSecondBufferSize = 0x186D;
constexpr uint32_t kThirdBufferSize = 0x230B;
}

std::vector<tExportCall> setRows()
{
// One name gives both the row's text and the function to call, so they cannot drift apart. The
// identifier and marker likewise go into the call and into desiredIs, so the check looks at the
// attribute the call was aimed at.
#define QX_SET(name, A, names, id, marker, lookup, slots) \
    {#name, "", U::plainTask, K::none, setOver<name, names, id, marker>, lookup, slots, 0, \
     desiredIs<A, id, marker>}
// The name in the slots must be the one kChannel holds, as it is written here a second time; the
// same goes for kTiming in the next macro.
#define QX_CHANNEL(name, A, id, marker) \
    QX_SET(name, A, &kChannel, id, marker, "getChannelAttributeList", namedSlots("channel 20", id))
#define QX_TIMING(name, A, id, marker) \
    QX_SET(name, A, &kTiming, id, marker, "getTimingAttributePtrList", namedSlots("timing 30", id))
// Device, read and write sets are called with an empty names view, and their lookups are expected
// to get just the task and the identifier.
#define QX_DEVICE(name, A, id, marker) \
    QX_SET(name, A, &kNoNames, id, marker, "getDeviceAttributePtrVtr", idSlots(id))
#define QX_READ(name, A, id, marker) \
    QX_SET(name, A, &kNoNames, id, marker, "getReadAttributePtr", idSlots(id))
#define QX_WRITE(name, A, id, marker) \
    QX_SET(name, A, &kNoNames, id, marker, "getWriteAttributePtr", idSlots(id))
// The slot is given beside the marker because its form differs: the Bool byte 2 is expected as the
// unsigned value 2, and texts are expected widened.
#define QX_TASK(name, id, marker, slot) \
    {#name, "", U::plainTask, K::none, taskSet<name, id, marker>, "setTaskAttribute", \
     taskSlots(id, slot), 0, nothingToCheck}
// The identifier is not among the slots, since it selects the operation: 0x186D must lead to
// "set186D" with the task and the size. The three rows share one export, so the label tells them
// apart.
#define QX_BUFFER(label, id, marker, operation) \
    {"qxzertaQOR_setBufferAttributeSize", label, U::plainTask, K::none, \
     setOver<qxzertaQOR_setBufferAttributeSize, &kNoNames, id, marker>, operation, \
     {theTask(), unsignedValue(marker)}, 0, nothingToCheck}
    // The string set of a channel appears twice, once for an ordinary attribute and once for the
    // physical channel. The second row is written out because its operation takes the value
    // directly, with slots for the task, the name and the text, and leaves no attribute to look
    // up.
    return {
        QX_BUFFER("", kBufferSize, kU64A, "set186C"),
        QX_BUFFER("0x186D", kSecondBufferSize, kU64B, "set186D"),
        QX_BUFFER("0x230B", kThirdBufferSize, kU64C, "set230B"),
        QX_CHANNEL(qxzertaQOR_setChannelAttributeAbsoluteTime, tAbsoluteTimeAttribute, kChannelTime, kTimeA),
        QX_CHANNEL(qxzertaQOR_setChannelAttributeBool, tU32Attribute, kChannelBool, kBoolByte2),
        QX_CHANNEL(qxzertaQOR_setChannelAttributeF64, tF64Attribute, kChannelF64, kF64A),
        QX_CHANNEL(qxzertaQOR_setChannelAttributeF64Vtr, tF64VectorAttribute, kChannelF64s, kF64sViewA),
        QX_CHANNEL(qxzertaQOR_setChannelAttributeI32, tI32Attribute, kChannelI32, kI32A),
        QX_CHANNEL(qxzertaQOR_setChannelAttributeI32Vtr, tI32VectorAttribute, kChannelI32s, kI32sViewA),
        QX_CHANNEL(qxzertaQOR_setChannelAttributeString, tStringAttribute, kChannelText, kTextA),
        QX_CHANNEL(qxzertaQOR_setChannelAttributeStringVtr, tStringVectorAttribute, kChannelTexts, kTextsViewA),
        QX_CHANNEL(qxzertaQOR_setChannelAttributeU32, tU32Attribute, kChannelU32, kU32A),
        QX_CHANNEL(qxzertaQOR_setChannelAttributeU32Vtr, tU32VectorAttribute, kChannelU32s, kU32sViewA),
        {"qxzertaQOR_setChannelAttributeString", "physical channel", U::plainTask, K::none,
         setOver<qxzertaQOR_setChannelAttributeString, &kChannel, kPhysicalChannel, kTextE>,
         "set18F5", {theTask(), exact(std::vector<std::u16string>{u"channel 20"}), text(kTextE)},
         0, nothingToCheck},
        QX_DEVICE(qxzertaQOR_setDeviceAttributeBool, tU32Attribute, kDeviceBool, kBoolByte80),
        QX_DEVICE(qxzertaQOR_setDeviceAttributeF64, tF64Attribute, kDeviceF64, kF64B),
        QX_DEVICE(qxzertaQOR_setDeviceAttributeI32, tI32Attribute, kDeviceI32, kI32B),
        QX_DEVICE(qxzertaQOR_setDeviceAttributeSize, tU64Attribute, kDeviceSize, kU64D),
        QX_DEVICE(qxzertaQOR_setDeviceAttributeU32, tU32Attribute, kDeviceU32, kU32B),
        QX_TIMING(qxzertaQOR_setTimingAttributeAbsoluteTime, tAbsoluteTimeAttribute, kTimingTime, kTimeB),
        QX_TIMING(qxzertaQOR_setTimingAttributeBool, tU32Attribute, kTimingBool, kBoolByteFF),
        QX_TIMING(qxzertaQOR_setTimingAttributeF64, tF64Attribute, kTimingF64, kF64C),
        QX_TIMING(qxzertaQOR_setTimingAttributeF64Vtr, tF64VectorAttribute, kTimingF64s, kF64sViewB),
        QX_TIMING(qxzertaQOR_setTimingAttributeI32, tI32Attribute, kTimingI32, kI32C),
        QX_TIMING(qxzertaQOR_setTimingAttributeI32Vtr, tI32VectorAttribute, kTimingI32s, kI32sViewB),
        QX_TIMING(qxzertaQOR_setTimingAttributeString, tStringAttribute, kTimingText, kTextB),
        QX_TIMING(qxzertaQOR_setTimingAttributeStringVtr, tStringVectorAttribute, kTimingTexts, kTextsViewB),
        QX_TIMING(qxzertaQOR_setTimingAttributeU32, tU32Attribute, kTimingU32, kU32C),
        QX_TIMING(qxzertaQOR_setTimingAttributeU64, tU64Attribute, kTimingU64, kU64B),
        QX_READ(qxzertaQOR_setReadAttributeBool, tU32Attribute, kReadBool, kBoolByte2),
        QX_READ(qxzertaQOR_setReadAttributeI32, tI32Attribute, kReadI32, kI32D),
        QX_READ(qxzertaQOR_setReadAttributeOffset, tOffsetAttribute, kReadOffset, kOffsetA),
        QX_READ(qxzertaQOR_setReadAttributeSize, tU64Attribute, kReadSize, kU64C),
        QX_READ(qxzertaQOR_setReadAttributeString, tStringAttribute, kReadText, kTextC),
        QX_READ(qxzertaQOR_setReadAttributeStringVtr, tStringVectorAttribute, kReadTexts, kTextsViewC),
        QX_READ(qxzertaQOR_setReadAttributeU32, tU32Attribute, kReadU32, kU32A),
        QX_READ(qxzertaQOR_setReadAttributeU64, tU64Attribute, kReadU64, kU64D),
        QX_WRITE(qxzertaQOR_setWriteAttributeI32, tI32Attribute, kWriteI32, kI32E),
        QX_WRITE(qxzertaQOR_setWriteAttributeOffset, tOffsetAttribute, kWriteOffset, kOffsetB),
        QX_TASK(qxzertaQOR_setTaskAttributeBool, kTaskBool, kBoolByte2, unsignedValue(2)),
        QX_TASK(qxzertaQOR_setTaskAttributeI32, kTaskI32, kI32D, signedValue(kI32D)),
        QX_TASK(qxzertaQOR_setTaskAttributeString, kTaskText, kTextD, text(kTextD)),
        QX_TASK(qxzertaQOR_setTaskAttributeStringVtr, kTaskTexts, kTextsViewD,
                exact(std::vector<std::u16string>{u"one 74", u"two 75"})),
    };
#undef QX_BUFFER
#undef QX_TASK
#undef QX_WRITE
#undef QX_READ
#undef QX_DEVICE
#undef QX_TIMING
#undef QX_CHANNEL
#undef QX_SET
}
}
