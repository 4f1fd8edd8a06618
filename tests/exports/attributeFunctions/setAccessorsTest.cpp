// The attribute sets through the shared library: a flag byte 2 reaching all five flag sets as
// 2, empty values, the order of the checks, the host views refused before anything is copied,
// the routes that differ from the resets (the physical-channel text, the cached read I32 and
// flag), the unchanged test of the read and write sets, a locked attribute, the task sets,
// and a channel set that stops at its second channel.
#include "attributeOwnersTask.h"

#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"
#include "host/hostStringObject.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/attributeControl.h"
#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/frameworkControl.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace
{
using namespace nQXZEB200;
using nQXZRTFUControl::tOwnerKind;
using qxhost::HostStatusRecord;

// These are the codes the sets report. kAllocationFailed also covers a view whose byte size does
// not fit in 64 bits, and kNamesNotAllowed also comes back for a task identifier that was never
// set up.
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kAllocationFailed = -50352;
constexpr int32_t kNotATask = -200088;
constexpr int32_t kNamesNotAllowed = -200452;
constexpr int32_t kAttrNotSupported = -200197;
constexpr int32_t kOtherClass = -89000;
constexpr int32_t kCannotChangeNow = -200557;
constexpr int32_t kValueNotAllowed = -200077;

const ArrayViewString kNoNames{nullptr, 0};
const char* const kA[] = {"a"};
const ArrayViewString kChannelA{kA, 1};

// The length is passed explicitly, so an empty held text gives an empty string, and the result can
// be compared directly with a u"" literal.
std::u16string text(const tString& held) { return std::u16string(held.data(), held.size()); }

// Whether the framework status a report carries (base64, under "translator_info") holds
// `name`, in 16-bit units of either byte order.
bool reportCarries(const std::string& report, const std::u16string& name)
{
    // Parse exceptions are switched off, so text that is not JSON gives a discarded value and the
    // answer false. A report without "translator_info" ends the same way.
    const auto json = nlohmann::json::parse(report, nullptr, false);
    if (json.is_discarded() || !json.contains("translator_info")) return false;
    const std::string coded = json["translator_info"].value("tStatus2_base64", "");
    // The position of a character in this string is its 6-bit value, so "A" is 0 and "/" is 63.
    static const std::string kDigits =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string bytes;
    uint32_t bits = 0;
    int count = 0;
    for (char c : coded)
    {
        const std::size_t digit = kDigits.find(c);
        // The "=" padding is not among the digits, so decoding ends there. Any other foreign
        // character ends it too, and what was decoded up to then is still searched.
        if (digit == std::string::npos) break;
        bits = (bits << 6) | uint32_t(digit);
        // Each digit adds 6 bits, and a byte is taken as soon as 8 are waiting. For "QU" the
        // values are 16 and 20: bits becomes 16 * 64 + 20 = 1044 and count 12, count drops to 4,
        // and 1044 >> 4 is 65, the letter A. Old bits stay above the wanted byte and are removed
        // by the mask.
        if ((count += 6) >= 8) bytes += char((bits >> (count -= 8)) & 0xFF);
    }
    std::string big, little;
    for (char16_t unit : name)
    {
        // Both byte orders are built because the order inside the status is not assumed. For u"d2"
        // the first string holds the bytes 00 64 00 32 and the second 64 00 32 00.
        big += {char(unit >> 8), char(unit & 0xFF)};
        little += {char(unit & 0xFF), char(unit >> 8)};
    }
    // The bytes are searched at every offset, so a name is also found inside a longer one, and an
    // empty name would always be found. Tests that expect a name to be absent need distinctive
    // names.
    return bytes.find(big) != std::string::npos || bytes.find(little) != std::string::npos;
}

class AttributeSets : public AttributeOwnersTask
{
protected:
    AttributeSets()
        : AttributeOwnersTask("sets", tSetUpCalls::cleared,
                              {{tOwnerKind::channel, u"a"}, {tOwnerKind::channel, u"b"},
                               {tOwnerKind::channel, u"c"}, {tOwnerKind::device, u"d1"},
                               {tOwnerKind::timingObject, u"clock"}, {tOwnerKind::reader, u""},
                               {tOwnerKind::writer, u""}})
    {
    }
    template <class A>
    A& give(tOwnerKind kind, const char16_t* owner, uint32_t id, decltype(A::defaultValue) value)
    {
        A* given = nQXZRTFUControl::addAttribute<A>(u"t", kind, owner, id, value);
        EXPECT_NE(given, nullptr);
        return *given;
    }
    uint64_t marks() const { return nQXZRTFUControl::attributeStateMarks(u"t"); }
};

TEST_F(AttributeSets, AFlagByteArrivesUnchangedInAllFiveFlagSets)
{
    // The flag sets write to U32 attributes. The byte 2 is used because a conversion to bool on
    // the way would turn it into 1, which a test with 0 or 1 could not detect.
    tU32Attribute& channel = give<tU32Attribute>(tOwnerKind::channel, u"a", 0x7001, 0);
    tU32Attribute& device = give<tU32Attribute>(tOwnerKind::device, u"d1", 0x7002, 0);
    tU32Attribute& timing = give<tU32Attribute>(tOwnerKind::timingObject, u"clock", 0x7003, 0);
    tU32Attribute& read = give<tU32Attribute>(tOwnerKind::reader, u"", 0x7004, 0);
    // The type of this start value counts: a task set of another type is refused, so the value has
    // to be a uint32_t to take a flag.
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7005, uint32_t{0}));
    HostStatusRecord status;
    qxzertaQOR_setChannelAttributeBool(task, &kChannelA, 0x7001, 2, status);
    qxzertaQOR_setDeviceAttributeBool(task, &kNoNames, 0x7002, 2, status);
    qxzertaQOR_setTimingAttributeBool(task, &kNoNames, 0x7003, 2, status);
    qxzertaQOR_setReadAttributeBool(task, &kNoNames, 0x7004, 2, status);
    qxzertaQOR_setTaskAttributeBool(task, 0x7005, 2, status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    for (const tU32Attribute* attribute : {&channel, &device, &timing, &read})
        EXPECT_EQ(attribute->desiredValue, 2u);
    // The task value is not an attribute object this test can look into, so it is read back
    // through the U32 get.
    EXPECT_EQ(qxzertaQOR_getTaskAttributeU32(task, 0x7005, status), 2u);
}

TEST_F(AttributeSets, EmptyValuesArriveEmpty)
{
    tF64VectorAttribute& numbers = give<tF64VectorAttribute>(tOwnerKind::channel, u"a", 0x7010, {});
    // Default and desired value both start as {1.0}. An empty result can then come only from the
    // set, not from a value that was empty already or from a return to the default.
    numbers.defaultValue.push_back(1.0);
    numbers.desiredValue.push_back(1.0);
    tStringAttribute& words = give<tStringAttribute>(tOwnerKind::channel, u"a", 0x7011, tString(u"x"));
    tStringVectorAttribute& lists = give<tStringVectorAttribute>(tOwnerKind::channel, u"a", 0x7012, {});
    lists.desiredValue.push_back(tString(u"x"));
    const double none = 0;
    // Two forms of an empty view are tried: this one has a real pointer and a count of 0, and
    // noWords has a null pointer and a count of 0. Both are accepted. A null pointer is refused
    // only with a count above 0.
    const ArrayViewF64 noNumbers{&none, 0};
    const ArrayViewString noWords{nullptr, 0};
    HostStatusRecord status;
    qxzertaQOR_setChannelAttributeF64Vtr(task, &kChannelA, 0x7010, &noNumbers, status);
    qxzertaQOR_setChannelAttributeString(task, &kChannelA, 0x7011, "", status);
    qxzertaQOR_setChannelAttributeStringVtr(task, &kChannelA, 0x7012, &noWords, status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(numbers.desiredValue.size(), 0u);
    // An empty list counts as a value the user asked for, so the state is requested and not
    // default.
    EXPECT_EQ(numbers.state, kStateRequested);
    EXPECT_EQ(text(words.desiredValue), u"");
    EXPECT_EQ(lists.desiredValue.size(), 0u);
}

// What is refused before the framework hears of the call, in the order the checks run.
TEST_F(AttributeSets, TheChecksRunInTheirOrderAndViewsAreRefusedBeforeAnyCopy)
{
    give<tF64VectorAttribute>(tOwnerKind::channel, u"a", 0x7020, {});
    // The foreign handle is a live context seen as a task, so the check has an existing object of
    // the wrong kind to look at, not an arbitrary address.
    qxzertaQOR_Task* foreign = reinterpret_cast<qxzertaQOR_Task*>(context);
    const char* const badName[] = {nullptr};
    const ArrayViewString badNames{badName, 1};
    const ArrayViewF64 nullNumbers{nullptr, 2};
    const ArrayViewI32 nullI32s{nullptr, 2};
    const ArrayViewU32 nullU32s{nullptr, 2};
    const double one = 1;
    // UINT64_MAX / 4 is 2^62 - 1 elements. At 8 bytes each that makes 2^65 - 8 bytes, which 64
    // bits cannot hold. Only one double really exists behind the pointer, so the view has to be
    // refused before any element is copied.
    const ArrayViewF64 hugeNumbers{&one, UINT64_MAX / 4};
    const int32_t oneI32 = 1;
    // This is 2^63 - 1 elements of 4 bytes, or 2^65 - 4 bytes. A size multiplied in 64 bits would
    // wrap, so the count has to be checked before the product is relied on.
    const ArrayViewI32 hugeI32s{&oneI32, UINT64_MAX / 2};
    const ArrayViewString nullWords{nullptr, 1};
    // Several rows carry two errors at once, and the code tells which check ran first. A null text
    // with a foreign handle reports the text, and the same handle with "x" reports the handle. A
    // null name with an oversized value reports the name, so names are checked before the value's
    // size.
    const struct
    {
        const char* label;
        std::function<void(qxerr_Status*)> call;
        int32_t code;
    } cases[] = {
        {"a null text before a foreign handle", [&](qxerr_Status* s) { qxzertaQOR_setChannelAttributeString(foreign, &kChannelA, 0x7020, nullptr, s); }, kInvalidParameter},
        {"a foreign handle", [&](qxerr_Status* s) { qxzertaQOR_setChannelAttributeString(foreign, &kChannelA, 0x7020, "x", s); }, kNotATask},
        {"a null time", [&](qxerr_Status* s) { qxzertaQOR_setTimingAttributeAbsoluteTime(task, &kNoNames, 0x7020, nullptr, s); }, kInvalidParameter},
        {"a null task text", [&](qxerr_Status* s) { qxzertaQOR_setTaskAttributeString(foreign, 0x7020, nullptr, s); }, kInvalidParameter},
        {"buffer: null names", [&](qxerr_Status* s) { qxzertaQOR_setBufferAttributeSize(task, nullptr, 0x186C, 1, s); }, kInvalidParameter},
        {"buffer: 0x230A", [&](qxerr_Status* s) { qxzertaQOR_setBufferAttributeSize(task, &kChannelA, 0x230A, 1, s); }, kAttrNotSupported},
        {"buffer: a served identifier with names", [&](qxerr_Status* s) { qxzertaQOR_setBufferAttributeSize(task, &kChannelA, 0x186C, 1, s); }, kNamesNotAllowed},
        {"F64 view: null data, count 2", [&](qxerr_Status* s) { qxzertaQOR_setChannelAttributeF64Vtr(task, &kChannelA, 0x7020, &nullNumbers, s); }, kInvalidParameter},
        {"I32 view: null data, count 2", [&](qxerr_Status* s) { qxzertaQOR_setTimingAttributeI32Vtr(task, &kNoNames, 0x7020, &nullI32s, s); }, kInvalidParameter},
        {"U32 view: null data, count 2", [&](qxerr_Status* s) { qxzertaQOR_setChannelAttributeU32Vtr(task, &kChannelA, 0x7020, &nullU32s, s); }, kInvalidParameter},
        {"text view: null data, count 1", [&](qxerr_Status* s) { qxzertaQOR_setReadAttributeStringVtr(task, &kNoNames, 0x7020, &nullWords, s); }, kInvalidParameter},
        {"F64 view: a byte size past any storage", [&](qxerr_Status* s) { qxzertaQOR_setChannelAttributeF64Vtr(task, &kChannelA, 0x7020, &hugeNumbers, s); }, kAllocationFailed},
        {"I32 view: a byte size that overflows", [&](qxerr_Status* s) { qxzertaQOR_setTimingAttributeI32Vtr(task, &kNoNames, 0x7020, &hugeI32s, s); }, kAllocationFailed},
        {"a null name before a value past any storage", [&](qxerr_Status* s) { qxzertaQOR_setChannelAttributeF64Vtr(task, &badNames, 0x7020, &hugeNumbers, s); }, kInvalidParameter},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        nQXZRTFUControl::clearCallLog();
        HostStatusRecord status;
        c.call(status);
        EXPECT_EQ(status.status.code, c.code) << status.text();
        // Every refusal here comes before the framework is called, except one: the buffer set of
        // 0x186C with a name gives kNamesNotAllowed after a call has been logged. The right-hand
        // side singles out that row by its code.
        EXPECT_EQ(nQXZRTFUControl::callLog().empty(), c.code != kNamesNotAllowed);
    }
}

TEST_F(AttributeSets, ThePhysicalChannelTextGoesToTheFrameworksOwnSet)
{
    // An ordinary string attribute is placed under the same identifier, so the general route would
    // have something to write to. The log shows that the set does not take that route.
    give<tStringAttribute>(tOwnerKind::channel, u"a", 0x18F5, tString(u"plain"));
    HostStatusRecord status;
    qxzertaQOR_setChannelAttributeString(task, &kChannelA, 0x18F5, "Xy", status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    const auto log = nQXZRTFUControl::callLog();
    // A single entry means there was no attribute lookup beside the framework's own set. It also
    // makes the reads of log[0] valid.
    ASSERT_EQ(log.size(), 1u);
    EXPECT_EQ(log[0].operation, "set18F5");
    // The logged arguments hold the names at index 1 and the value at index 2. Both arrive as
    // UTF-16, and the letter case of "Xy" is kept.
    EXPECT_EQ(std::get<std::vector<std::u16string>>(log[0].arguments[1]),
              std::vector<std::u16string>{u"a"});
    EXPECT_EQ(std::get<std::u16string>(log[0].arguments[2]), u"Xy");
    // The set above logged one set18F5. Without this clearing, the expected count of 0 for the
    // reset could not hold.
    nQXZRTFUControl::clearCallLog();
    qxzertaQOR_resetChannelAttributeString(task, &kChannelA, 0x18F5, status);
    EXPECT_EQ(nQXZRTFUControl::callCount("getChannelAttributeList"), 1u);
    EXPECT_EQ(nQXZRTFUControl::callCount("set18F5"), 0u);
}

TEST_F(AttributeSets, TheCachedReadSetsTakeTheirOwnRoads)
{
    tI32Attribute& other = give<tI32Attribute>(tOwnerKind::reader, u"", 0x1226, 0);
    HostStatusRecord refused;
    // The value 5 is refused for 0x1225 and accepted for 0x1226 just below, so the limit belongs
    // to the identifier and not to the I32 read set as such.
    qxzertaQOR_setReadAttributeI32(task, &kNoNames, 0x1225, 5, refused);
    EXPECT_EQ(refused.status.code, kValueNotAllowed) << refused.text();
    HostStatusRecord status;
    qxzertaQOR_setReadAttributeI32(task, &kNoNames, 0x1226, 5, status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(other.desiredValue, 5);

    tU32Attribute& cached = give<tU32Attribute>(tOwnerKind::reader, u"", 0x1215, 0);
    nQXZRTFUControl::clearCallLog();
    // The cached flag also keeps the byte 2 as it is, just as the flags on the general routes do.
    qxzertaQOR_setReadAttributeBool(task, &kNoNames, 0x1215, 2, status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(cached.desiredValue, 2u);
    HostStatusRecord named;
    // The refused call carries 0 while the attribute holds 2, so a write that happened before the
    // names were checked would be visible in the next comparison.
    qxzertaQOR_setReadAttributeBool(task, &kChannelA, 0x1215, 0, named);
    EXPECT_EQ(named.status.code, kNamesNotAllowed);
    EXPECT_EQ(cached.desiredValue, 2u);
}

// A value the user set stays unless something must be committed; letter case aside for texts.
TEST_F(AttributeSets, AHeldValueIsLeftAloneUnlessACommittalStrategyRuns)
{
    tStringAttribute& words = give<tStringAttribute>(tOwnerKind::reader, u"", 0x7030, tString(u""));
    words.desiredValue = tString(u"Abc");
    words.state = kStateRequested;
    HostStatusRecord status;
    // "ABC" equals the held "Abc" when letter case is ignored, so the set succeeds without
    // writing: the old spelling stays and the task gets no mark.
    qxzertaQOR_setReadAttributeString(task, &kNoNames, 0x7030, "ABC", status);
    EXPECT_EQ(text(words.desiredValue), u"Abc");
    EXPECT_EQ(marks(), 0u);

    tI32Attribute& plain = give<tI32Attribute>(tOwnerKind::writer, u"", 0x7031, 0);
    qxzertaQOR_setWriteAttributeI32(task, &kNoNames, 0x7031, 4, status);
    // The first set stores 4 and marks the task. The second finds 4 already requested and does
    // nothing, so the count stays at 1.
    qxzertaQOR_setWriteAttributeI32(task, &kNoNames, 0x7031, 4, status);
    EXPECT_EQ(plain.desiredValue, 4);
    EXPECT_EQ(marks(), 1u);

    nQXZRTFUControl::tScriptedCommittal committal;
    tI32Attribute& committed = give<tI32Attribute>(tOwnerKind::writer, u"", 0x7032, 0);
    // With a committal strategy attached, an equal value no longer ends the set early. Both calls
    // run the strategy, although the second brings nothing new.
    committed.committalStrategy = &committal;
    qxzertaQOR_setWriteAttributeI32(task, &kNoNames, 0x7032, 4, status);
    qxzertaQOR_setWriteAttributeI32(task, &kNoNames, 0x7032, 4, status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(committal.calls, 2u);
    // One mark comes from the plain attribute 0x7031 and two from the sets of 0x7032.
    EXPECT_EQ(marks(), 3u);
}

TEST_F(AttributeSets, ALockedAttributeIsRefusedAndLeftAsItWas)
{
    nQXZRTFUControl::tScriptedGuard guard;
    // An answer of 1 makes the guard hold the attribute locked, and a set then reports
    // kCannotChangeNow.
    guard.answer = 1;
    tI32Attribute& locked = give<tI32Attribute>(tOwnerKind::reader, u"", 0x7040, 3);
    locked.guard = &guard;
    // The starting state is saved and not assumed, so the test says only that a refused set leaves
    // it alone, whatever it was.
    const uint32_t state = locked.state;
    HostStatusRecord status;
    qxzertaQOR_setReadAttributeI32(task, &kNoNames, 0x7040, 4, status);
    EXPECT_EQ(status.status.code, kCannotChangeNow) << status.text();
    EXPECT_EQ(locked.desiredValue, 3);
    EXPECT_EQ(locked.state, state);
    EXPECT_EQ(marks(), 0u);
}

// The walk stops at the locked second channel and names it in the report; the first keeps
// its new value, the third is not reached.
TEST_F(AttributeSets, AChannelSetStopsAtTheChannelThatRefusesAndNamesIt)
{
    nQXZRTFUControl::tScriptedGuard guard;
    guard.answer = 1;
    // The fixture's one-letter channels would not do here. reportCarries looks for the bytes
    // anywhere in the status, and a single letter would also match inside other words, which would
    // spoil the check that "left" is absent.
    for (const char16_t* channel : {u"left", u"middle", u"right"})
        ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", tOwnerKind::channel, channel));
    tF64Attribute& a = give<tF64Attribute>(tOwnerKind::channel, u"left", 0x7050, 1.0);
    tF64Attribute& b = give<tF64Attribute>(tOwnerKind::channel, u"middle", 0x7050, 1.0);
    tF64Attribute& c = give<tF64Attribute>(tOwnerKind::channel, u"right", 0x7050, 1.0);
    // Only the middle channel is locked. That leaves one channel before it and one after it to
    // show where the walk ends.
    b.guard = &guard;
    const char* const three[] = {"left", "middle", "right"};
    const ArrayViewString names{three, 3};
    HostStatusRecord status;
    qxzertaQOR_setChannelAttributeF64(task, &names, 0x7050, 2.5, status);
    EXPECT_EQ(status.status.code, kCannotChangeNow);
    EXPECT_TRUE(reportCarries(status.text(), u"middle")) << status.text();
    EXPECT_FALSE(reportCarries(status.text(), u"left"));
    // A failed set is not rolled back: "left" keeps 2.5 while the other two still have 1.0. A
    // caller that gets an error from a set of several channels cannot assume that none of them
    // changed.
    EXPECT_EQ(a.desiredValue, 2.5);
    EXPECT_EQ(b.desiredValue, 1.0);
    EXPECT_EQ(c.desiredValue, 1.0);
    // The context that names the channel is built once, for the channel that refused, and not for
    // each channel visited.
    EXPECT_EQ(nQXZRTFUControl::callCount("getChannelAttributeErrorContext"), 1u);
    // The call failed, but "left" had already changed, so the task is marked. A set refused at its
    // only attribute leaves no mark.
    EXPECT_EQ(marks(), 1u);
}

TEST_F(AttributeSets, AMultiDeviceSetNamesTheDeviceThatRefuses)
{
    ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", tOwnerKind::device, u"d2"));
    nQXZRTFUControl::tScriptedGuard guard;
    guard.answer = 1;
    // As an I32, 0x305E takes the multi-device route, so both names are accepted and the devices
    // are visited in the order d1, d2.
    tI32Attribute& first = give<tI32Attribute>(tOwnerKind::device, u"d1", 0x305E, 1);
    tI32Attribute& second = give<tI32Attribute>(tOwnerKind::device, u"d2", 0x305E, 1);
    second.guard = &guard;
    const char* const two[] = {"d1", "d2"};
    const ArrayViewString devices{two, 2};
    HostStatusRecord status;
    qxzertaQOR_setDeviceAttributeI32(task, &devices, 0x305E, 7, status);
    EXPECT_EQ(status.status.code, kCannotChangeNow);
    EXPECT_TRUE(reportCarries(status.text(), u"d2")) << status.text();
    // As with channels, the device before the refusing one keeps its new value 7.
    EXPECT_EQ(first.desiredValue, 7);
    EXPECT_EQ(second.desiredValue, 1);
    // The device route has an error context call of its own, separate from the one used for
    // channels.
    EXPECT_EQ(nQXZRTFUControl::callCount("getDeviceMultiAttributeErrorContext"), 1u);
}

// Which class a route takes: the observable routes tell the observer and, unlike the
// observable timing reset, also set a plain copy; the plain routes pass the observer by; the
// scale-name route refuses a plain text; names reach only the multi-device routes.
TEST_F(AttributeSets, TheRoutesTakeTheirClasses)
{
    using tObservableI32 = tAttributeObservable<int32_t, tAttributeSerializationStrategy>;
    using tObservableF64 = tAttributeObservable<double, tAttributeSerializationStrategy>;
    using tObservableName = tAttributeObservable<tString, tChannelNameAttributeSerializationStrategy>;
    nQXZRTFUControl::tScriptedObserver observer;
    const auto observed = [&](auto& attribute) { attribute.observer = &observer; };
    observed(give<tObservableI32>(tOwnerKind::channel, u"a", 0x1760, 1));
    // The object is observable although this route is a plain one, so 0 observer calls with a code
    // of 0 can only mean that the route passed the observer by.
    observed(give<tObservableI32>(tOwnerKind::channel, u"a", 0x1035, 1));
    // A plain text is put where the route expects a scale name, so the set has to end in
    // kOtherClass.
    give<tStringAttribute>(tOwnerKind::channel, u"a", 0x1188, tString(u"s"));
    observed(give<tObservableF64>(tOwnerKind::timingObject, u"clock", 0x1429, 1.0));
    give<tI32Attribute>(tOwnerKind::timingObject, u"clock", 0x1366, 1);
    observed(give<tObservableName>(tOwnerKind::timingObject, u"clock", 0x3126, tString(u"x")));
    give<tF64Attribute>(tOwnerKind::device, u"d1", 0x305F, 1.0);
    // 0x7080 stands for a device identifier without multi-device treatment. The object exists and
    // has the right class, so the refusal in its row is due to the name alone.
    give<tF64Attribute>(tOwnerKind::device, u"d1", 0x7080, 1.0);
    const char* const d1[] = {"d1"};
    const ArrayViewString device{d1, 1};
    // The sets differ in their value parameter, so the rows hold closures and not a common
    // function pointer.
    const struct
    {
        const char* label;
        std::function<void(qxerr_Status*)> call;
        uint64_t observed;
        int32_t code;
    } cases[] = {
        {"channel I32 0x1760", [&](qxerr_Status* s) { qxzertaQOR_setChannelAttributeI32(task, &kChannelA, 0x1760, 2, s); }, 1, 0},
        {"channel I32 0x1035", [&](qxerr_Status* s) { qxzertaQOR_setChannelAttributeI32(task, &kChannelA, 0x1035, 2, s); }, 0, 0},
        {"channel scale name 0x1188", [&](qxerr_Status* s) { qxzertaQOR_setChannelAttributeString(task, &kChannelA, 0x1188, "t", s); }, 0, kOtherClass},
        {"timing F64 0x1429", [&](qxerr_Status* s) { qxzertaQOR_setTimingAttributeF64(task, &kNoNames, 0x1429, 2.0, s); }, 1, 0},
        {"timing I32 0x1366, a plain copy", [&](qxerr_Status* s) { qxzertaQOR_setTimingAttributeI32(task, &kNoNames, 0x1366, 2, s); }, 0, 0},
        {"timing channel name 0x3126", [&](qxerr_Status* s) { qxzertaQOR_setTimingAttributeString(task, &kNoNames, 0x3126, "y", s); }, 1, 0},
        {"device F64 0x305F by name", [&](qxerr_Status* s) { qxzertaQOR_setDeviceAttributeF64(task, &device, 0x305F, 2.0, s); }, 0, 0},
        {"device F64, another, with a name", [&](qxerr_Status* s) { qxzertaQOR_setDeviceAttributeF64(task, &device, 0x7080, 2.0, s); }, 0, kNamesNotAllowed},
        {"another type's set", [&](qxerr_Status* s) { qxzertaQOR_setChannelAttributeU32(task, &kChannelA, 0x1760, 2, s); }, 0, kOtherClass},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // One observer serves all rows, so its counter is cleared before each call. On refused
        // rows it must stay at 0 as well: a rejected value is not announced.
        observer.calls = 0;
        HostStatusRecord status;
        c.call(status);
        EXPECT_EQ(status.status.code, c.code) << status.text();
        EXPECT_EQ(observer.calls, c.observed);
    }
}

TEST_F(AttributeSets, TheFourTaskSetsStoreTheirTypeAndRefuseAnother)
{
    // The start values decide which type each identifier accepts from then on. They also differ
    // from the values set below, so the reads show that the sets stored something.
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7060, int32_t{0}));
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7061, std::u16string()));
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7062, std::vector<std::u16string>{}));
    const char* const two[] = {"x", "y"};
    const ArrayViewString words{two, 2};
    HostStatusRecord status;
    qxzertaQOR_setTaskAttributeI32(task, 0x7060, -9, status);
    qxzertaQOR_setTaskAttributeString(task, 0x7061, "text", status);
    qxzertaQOR_setTaskAttributeStringVtr(task, 0x7062, &words, status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(qxzertaQOR_getTaskAttributeI32(task, 0x7060, status), -9);
    qxhost::RecordingStringObject held;
    qxzertaQOR_getTaskAttributeString(task, 0x7061, held.get(), status);
    EXPECT_EQ(held.text(), "text");
    qxhost::RecordingItemAdder<const char*> list;
    qxzertaQOR_getTaskAttributeStringVtr(task, 0x7062, list.get(), status);
    EXPECT_EQ(list.items, (std::vector<std::string>{"x", "y"}));

    HostStatusRecord otherType;
    // A flag set on the int32_t value is refused, and the -9 stored before is still there
    // afterwards. A task set compares types, while a task reset does not.
    qxzertaQOR_setTaskAttributeBool(task, 0x7060, 1, otherType);
    EXPECT_EQ(otherType.status.code, kOtherClass);
    EXPECT_EQ(qxzertaQOR_getTaskAttributeI32(task, 0x7060, status), -9);
    HostStatusRecord unknown;
    qxzertaQOR_setTaskAttributeI32(task, 0x7063, 1, unknown);
    EXPECT_EQ(unknown.status.code, kNamesNotAllowed);
}

// Whichever allocation fails, a task set either stores the whole value or reports the failure
// and leaves the old one.
TEST_F(AttributeSets, ATaskSetThatRunsOutOfStorageStoresNothingShortened)
{
    const char* const three[] = {"first text", "second text", "third text"};
    const ArrayViewString texts{three, 3};
    const std::vector<std::string> whole = {"first text", "second text", "third text"};
    // Round n makes allocation number n fail in each of the two sets. The loop has no fixed limit
    // and ends in the first round where both succeed, which means n has passed the last allocation
    // of either set. If one set made two allocations and the other five, that would be round 6.
    for (uint64_t n = 1;; ++n)
    {
        SCOPED_TRACE("allocation " + std::to_string(n));
        // Both old values are stored again in each round, before a failure is armed, because an
        // earlier round may have replaced one of them.
        ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7070, std::u16string(u"old")));
        ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7071, std::vector<std::u16string>{u"old"}));
        HostStatusRecord status;
        // The allocator is reset before each set, so counting starts anew and both sets are hit at
        // their own allocation number n.
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        qxzertaQOR_setTaskAttributeString(task, 0x7070, "a text long enough to need storage", status);
        const bool textFailed = status.status.code != 0;
        HostStatusRecord vectorStatus;
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        qxzertaQOR_setTaskAttributeStringVtr(task, 0x7071, &texts, vectorStatus);
        const bool vectorFailed = vectorStatus.status.code != 0;
        // The failure is disarmed before the values are read back. Otherwise an n that a set never
        // reached could still strike in one of the gets.
        nQXQORUControl::resetAllocator();

        HostStatusRecord read;
        qxhost::RecordingStringObject text;
        qxzertaQOR_getTaskAttributeString(task, 0x7070, text.get(), read);
        // Only two outcomes are allowed: the old text together with an error, or the complete new
        // text. A shortened text fails the test whatever status was reported.
        EXPECT_EQ(text.text(), textFailed ? "old" : "a text long enough to need storage");
        qxhost::RecordingItemAdder<const char*> list;
        qxzertaQOR_getTaskAttributeStringVtr(task, 0x7071, list.get(), read);
        // The list has three texts, so a set that stopped after one or two of them would match
        // neither the old list nor the whole one.
        EXPECT_EQ(list.items, vectorFailed ? std::vector<std::string>{"old"} : whole);
        if (!textFailed && !vectorFailed) break;
    }
}
}
