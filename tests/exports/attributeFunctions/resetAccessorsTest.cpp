// The attribute resets through the shared library: a value on four channels back to its
// default as the get reads it, the buffer reset's identifiers and names, which routine each
// identifier reaches (by the call log and by the class it takes), the four alike task resets,
// the devices chosen by name, the read and write scopes' empty names, and an accessor of
// another type than the attribute's.
#include "attributeOwnersTask.h"

#include "host/hostStatusRecord.h"

#include "qxzrtfu/attributeControl.h"
#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/frameworkControl.h"

#include <nlohmann/json.hpp>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <variant>
#include <vector>

namespace
{
using namespace nQXZEB200;
using nQXZRTFUControl::tOwnerKind;
using qxhost::HostStatusRecord;

// These codes are compared with status.status.code. kNamesNotAllowed is wider than its name: a
// reset of the task identifier 0x7011, which no test sets up, ends in the same code although a
// task reset takes no names.
constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kNamesNotAllowed = -200452;
constexpr int32_t kAttrNotSupported = -200197;
constexpr int32_t kOtherClass = -89000;

// This is a valid view with a count of 0. It differs from a null pointer to a view, which the
// buffer reset refuses with kInvalidParameter before it looks at anything else.
const ArrayViewString kNoNames{nullptr, 0};
const char* const kOne[] = {"a"};
const ArrayViewString kOneName{kOne, 1};
// The view holds one string, yet the call reaches four channels, because the range 0:3 in the name
// covers ai0 to ai3. The count of a names view is therefore not the number of channels.
const char* const kFour[] = {"Dev1/ai0:3"};
const ArrayViewString kFourChannels{kFour, 1};
const char* const kD1[] = {"d1"};
const ArrayViewString kDevice1{kD1, 1};

// The value type is taken from the plain class's defaultValue, so tObservable<tI32Attribute> holds
// the same kind of value as tI32Attribute but is a different class that can carry an observer.
template <class A>
using tObservable = tAttributeObservable<decltype(A::defaultValue), tAttributeSerializationStrategy>;

class AttributeResets : public AttributeOwnersTask
{
protected:
    AttributeResets()
        : AttributeOwnersTask("resets", tSetUpCalls::cleared,
                              {{tOwnerKind::device, u"d1"}, {tOwnerKind::device, u"d2"},
                               {tOwnerKind::channel, u"a"}, {tOwnerKind::timingObject, u"clock"}})
    {
    }
    // An attribute of class A on `owner` holding `value` as default and 7 as desired value.
    template <class A>
    A& give(tOwnerKind kind, const char16_t* owner, uint32_t id, decltype(A::defaultValue) value)
    {
        A* given = nQXZRTFUControl::addAttribute<A>(u"t", kind, owner, id, value);
        EXPECT_NE(given, nullptr);
        return *given;
    }
    static std::vector<std::u16string> namesGiven(const char* operation)
    {
        for (const auto& call : nQXZRTFUControl::callLog())
            if (call.operation == operation)
                if (const auto* names = std::get_if<std::vector<std::u16string>>(&call.arguments.back()))
                    return *names;
        return {u"<none>"};
    }
};

TEST_F(AttributeResets, FourChannelsReadBackTheirDefaultAndTheTaskIsMarked)
{
    std::vector<tF64Attribute*> set;
    for (const char16_t* name : {u"Dev1/ai0", u"Dev1/ai1", u"Dev1/ai2", u"Dev1/ai3"})
    {
        // The fixture only has channel "a", so each of the four channels the range covers is added
        // here under its full name.
        ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", tOwnerKind::channel, name));
        tF64Attribute& attribute = give<tF64Attribute>(tOwnerKind::channel, name, 0x1220, 10.0);
        // Both values are set to 2.5, so the first get returns 2.5 whichever of them it reads. The
        // default is 10.0, so the second get can tell a reset from a call that did nothing.
        attribute.desiredValue = attribute.actualValue = 2.5;
        attribute.state = kStateRequested;
        set.push_back(&attribute);
    }
    HostStatusRecord status;
    EXPECT_EQ(qxzertaQOR_getChannelAttributeF64(task, &kFourChannels, 0x1220, status), 2.5);
    qxzertaQOR_resetChannelAttributeF64(task, &kFourChannels, 0x1220, status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(qxzertaQOR_getChannelAttributeF64(task, &kFourChannels, 0x1220, status), 10.0);
    // One reset of four attributes leaves one mark: the task is marked per call, not per channel,
    // and the two gets around it add none.
    EXPECT_EQ(nQXZRTFUControl::attributeStateMarks(u"t"), 1u);
    // The get gives one number for four channels, so each object is also checked by itself.
    for (const tF64Attribute* attribute : set) EXPECT_EQ(attribute->state, kStateDefault);
}

TEST_F(AttributeResets, TheBufferResetServesThreeIdentifiersAndLooksAtNamesOnlyForThem)
{
    // A start value of 9 differs from the 0 that a reset leaves, so the loop below can prove after
    // every refusal that nothing was reset.
    ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x186C, uint64_t{9}));
    // Read together the rows fix the order of the checks. A null view with the unknown 0x9999
    // reports the parameter, so the pointer is tested first. A name with 0x9999 reports the
    // identifier, so that comes second. Only a served identifier such as 0x186C gets as far as
    // having its names refused.
    const struct
    {
        const char* label;
        const ArrayViewString* names;
        uint32_t id;
        int32_t code;
        const char* constant;
        const char* operation;  // null: no framework call
    } cases[] = {
        {"0x230A is the get's only", &kNoNames, 0x230A, kAttrNotSupported,
         "nQXKWEN100::kErrorAttrNotSupported", nullptr},
        {"an unknown identifier before the names", &kOneName, 0x9999, kAttrNotSupported,
         "nQXKWEN100::kErrorAttrNotSupported", nullptr},
        {"a served identifier with a name", &kOneName, 0x186C, kNamesNotAllowed,
         "nQXKWEN100::kErrorAttributeNotSupportedInTaskContext", "reset186C"},
        {"a null names pointer before the identifier", nullptr, 0x9999, kInvalidParameter,
         "qxaqorerr_invalidParameter", nullptr},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        nQXZRTFUControl::clearCallLog();
        HostStatusRecord status;
        qxzertaQOR_resetBufferAttributeSize(task, c.names, c.id, status);
        EXPECT_EQ(status.status.code, c.code);
        const auto report = nlohmann::json::parse(status.text(), nullptr, false);
        EXPECT_EQ(report.value("error_constant", ""), c.constant);
        // The log must be empty exactly for the rows without an operation. The row for 0x186C does
        // log a call although it is refused, so its names are turned down only once the framework
        // is involved. The operation's text itself is not compared here.
        EXPECT_EQ(nQXZRTFUControl::callLog().empty(), c.operation == nullptr);
        // The read has its own record, so the error just provoked cannot affect it. It follows the
        // log check, so a call it logs cannot disturb that result.
        HostStatusRecord read;
        EXPECT_EQ(qxzertaQOR_getBufferAttributeSize(task, &kNoNames, 0x186C, read), 9u);
    }
    // The log is not cleared between these rounds. Each identifier has an operation name of its
    // own, so every count is still 1, and a reset sent to a wrong routine would leave its own
    // count at 0.
    for (const auto& [id, operation] : {std::pair{0x186Cu, "reset186C"}, std::pair{0x186Du, "reset186D"},
                                        std::pair{0x230Bu, "reset230B"}})
    {
        SCOPED_TRACE(operation);
        HostStatusRecord status;
        qxzertaQOR_resetBufferAttributeSize(task, &kNoNames, id, status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        EXPECT_EQ(nQXZRTFUControl::callCount(operation), 1u);
    }
    HostStatusRecord read;
    // The 9 stored at the start has become 0, so the reset of 0x186C took effect and was not
    // merely logged.
    EXPECT_EQ(qxzertaQOR_getBufferAttributeSize(task, &kNoNames, 0x186C, read), 0u);
}

// Each identifier reaches one routine, told by its lookup in the call log.
TEST_F(AttributeResets, EveryIdentifierReachesItsScopesRoutine)
{
    struct tRow
    {
        const char* label;
        std::function<void(qxerr_Status*)> call;
        const char* operation;
    };
    // The route depends on the accessor's type as well as on the identifier. 0x305E goes to the
    // multi-device lookup as an I32 but to the general device lookup as an F64, and 0x305F does
    // the opposite. A change to one accessor's list of identifiers must not be copied to the
    // other.
    const std::vector<tRow> rows = {
        {"channel flag 0x2304", [&](qxerr_Status* s) { qxzertaQOR_resetChannelAttributeBool(task, &kOneName, 0x2304, s); }, "getChannelAttributeList"},
        {"channel text 0x21E0", [&](qxerr_Status* s) { qxzertaQOR_resetChannelAttributeString(task, &kOneName, 0x21E0, s); }, "getChannelAttributeList"},
        {"device F64 0x305F", [&](qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeF64(task, &kDevice1, 0x305F, s); }, "getDeviceMultiAttributeList"},
        {"device F64, another", [&](qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeF64(task, &kNoNames, 0x305E, s); }, "getDeviceAttributePtrVtr"},
        {"device I32 0x21A7", [&](qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeI32(task, &kDevice1, 0x21A7, s); }, "getDeviceMultiAttributeList"},
        {"device I32 0x305E", [&](qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeI32(task, &kDevice1, 0x305E, s); }, "getDeviceMultiAttributeList"},
        {"device I32 0x3060", [&](qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeI32(task, &kDevice1, 0x3060, s); }, "getDeviceMultiAttributeList"},
        {"device I32, another", [&](qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeI32(task, &kNoNames, 0x305F, s); }, "getDeviceAttributePtrVtr"},
        {"device size", [&](qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeSize(task, &kNoNames, 0x305F, s); }, "getDeviceAttributePtrVtr"},
        {"timing U64", [&](qxerr_Status* s) { qxzertaQOR_resetTimingAttributeU64(task, &kNoNames, 0x1368, s); }, "getTimingAttributePtrList"},
        {"task flag 0x1274", [&](qxerr_Status* s) { qxzertaQOR_resetTaskAttributeBool(task, 0x1274, s); }, "resetTaskAttribute"},
    };
    for (const tRow& row : rows)
    {
        SCOPED_TRACE(row.label);
        nQXZRTFUControl::clearCallLog();
        HostStatusRecord status;
        row.call(status);
        // Only the lookup is checked, not the status. This test adds no attributes for these
        // identifiers, so a reset need not succeed, but the lookup is logged all the same.
        EXPECT_EQ(nQXZRTFUControl::callCount(row.operation), 1u);
    }
    // The names reach the multi-device lookup; elsewhere on the device scope they are refused.
    nQXZRTFUControl::clearCallLog();
    HostStatusRecord status;
    qxzertaQOR_resetDeviceAttributeF64(task, &kDevice1, 0x305F, status);
    EXPECT_EQ(namesGiven("getDeviceMultiAttributeList"), std::vector<std::u16string>{u"d1"});
    // The unary plus turns each lambda into a plain function pointer. Without it the three would
    // have three different types and could not share one braced list. That is also why the task is
    // passed in and not captured.
    for (const auto& call : {+[](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeF64(t, &kDevice1, 0x305E, s); },
                             +[](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeI32(t, &kDevice1, 0x305F, s); },
                             +[](qxzertaQOR_Task* t, qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeU32(t, &kDevice1, 0x3060, s); }})
    {
        HostStatusRecord refused;
        call(task, refused);
        // The U32 row uses 0x3060, which takes names as an I32. With the U32 accessor the same
        // identifier refuses them.
        EXPECT_EQ(refused.status.code, kNamesNotAllowed);
    }
}

// Which class the routine takes tells the observable, scale-name and plain routes apart: an
// observable route tells the observer, a plain one changes the same record without it, and a
// copy of the other string class is refused.
TEST_F(AttributeResets, TheRoutesTakeTheirClasses)
{
    using tObservableI32 = tObservable<tI32Attribute>;
    using tObservableF64 = tObservable<tF64Attribute>;
    using tObservableString = tObservable<tStringAttribute>;
    using tObservableName = tAttributeObservable<tString, tChannelNameAttributeSerializationStrategy>;
    nQXZRTFUControl::tScriptedObserver observer;
    // The parameter is generic because the observable classes have different value types. All of
    // them report to the one observer.
    const auto observed = [&](auto& attribute) { attribute.observer = &observer; };
    observed(give<tObservableI32>(tOwnerKind::channel, u"a", 0x1760, 1));
    observed(give<tObservableI32>(tOwnerKind::channel, u"a", 0x3093, 1));
    // The object could tell an observer but the route does not, so the reset succeeds with 0
    // calls. A plain object here would also give 0 calls and prove nothing about the route.
    observed(give<tObservableI32>(tOwnerKind::channel, u"a", 0x1035, 1));  // plain route here
    give<tScaleNameAttribute>(tOwnerKind::channel, u"a", 0x1188, tString(u"s"));
    // 0x1034 takes the text route, which expects the other string class, so this scale-name object
    // makes the reset fail with kOtherClass. The same class under 0x1188 is accepted.
    give<tScaleNameAttribute>(tOwnerKind::channel, u"a", 0x1034, tString(u"s"));
    observed(give<tObservableF64>(tOwnerKind::timingObject, u"clock", 0x1429, 1.0));
    observed(give<tObservableF64>(tOwnerKind::timingObject, u"clock", 0x1430, 1.0));  // plain
    observed(give<tObservableI32>(tOwnerKind::timingObject, u"clock", 0x22B7, 1));
    observed(give<tObservableName>(tOwnerKind::timingObject, u"clock", 0x3126, tString(u"x")));
    observed(give<tObservableString>(tOwnerKind::timingObject, u"clock", 0x301D, tString(u"x")));
    // The reverse of 0x1035: the route for 0x1366 wants an observable object and is given a plain
    // one, so it refuses.
    give<tI32Attribute>(tOwnerKind::timingObject, u"clock", 0x1366, 1);
    const struct
    {
        const char* label;
        void (*reset)(qxzertaQOR_Task*, const ArrayViewString*, uint32_t, qxerr_Status*);
        uint32_t id;
        uint64_t observed;
        int32_t code;
    } cases[] = {
        {"channel I32 0x1760", qxzertaQOR_resetChannelAttributeI32, 0x1760, 1, 0},
        {"channel I32 0x3093", qxzertaQOR_resetChannelAttributeI32, 0x3093, 1, 0},
        {"channel I32 0x1035", qxzertaQOR_resetChannelAttributeI32, 0x1035, 0, 0},
        {"channel scale name 0x1188", qxzertaQOR_resetChannelAttributeString, 0x1188, 0, 0},
        {"channel text 0x1034", qxzertaQOR_resetChannelAttributeString, 0x1034, 0, kOtherClass},
        {"timing F64 0x1429", qxzertaQOR_resetTimingAttributeF64, 0x1429, 1, 0},
        {"timing F64 0x1430", qxzertaQOR_resetTimingAttributeF64, 0x1430, 0, 0},
        {"timing I32 0x22B7", qxzertaQOR_resetTimingAttributeI32, 0x22B7, 1, 0},
        {"timing channel name 0x3126", qxzertaQOR_resetTimingAttributeString, 0x3126, 1, 0},
        {"timing text 0x301D", qxzertaQOR_resetTimingAttributeString, 0x301D, 1, 0},
        {"timing I32 0x1366 held plain", qxzertaQOR_resetTimingAttributeI32, 0x1366, 0, kOtherClass},
        {"another type's accessor", qxzertaQOR_resetChannelAttributeU32, 0x1760, 0, kOtherClass},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        // All observed attributes share this counter, so it starts from 0 in each row and then
        // holds only the calls of that row's reset.
        observer.calls = 0;
        HostStatusRecord status;
        // No channel is named in these rows, and the channel resets still reach "a", the one
        // channel the fixture adds.
        c.reset(task, &kNoNames, c.id, status);
        EXPECT_EQ(status.status.code, c.code) << status.text();
        EXPECT_EQ(observer.calls, c.observed);
    }
}

TEST_F(AttributeResets, TheFourTaskResetsAreAlikeAndKeepAWarning)
{
    using tReset = void (*)(qxzertaQOR_Task*, uint32_t, qxerr_Status*);
    for (tReset reset : {qxzertaQOR_resetTaskAttributeBool, qxzertaQOR_resetTaskAttributeI32,
                         qxzertaQOR_resetTaskAttributeString, qxzertaQOR_resetTaskAttributeStringVtr})
    {
        // The text is put back in each round, so every reset starts from a full value. The flag
        // and I32 resets also succeed on this text: a task reset does not compare its own type
        // with the stored one.
        ASSERT_TRUE(nQXZRTFUControl::setTaskValue(u"t", 0x7010, std::u16string(u"text")));
        nQXZRTFUControl::clearCallLog();
        // The status comes in with the positive code 3, a warning. Unlike an error it must not
        // stop the reset, and the reset must not overwrite it with success.
        HostStatusRecord status(3, "{\"warning\":1}", 64);
        reset(task, 0x7010, status);
        EXPECT_EQ(status.status.code, 3);
        const auto log = nQXZRTFUControl::callLog();
        // The size is asserted before log[0] is read. Exactly one entry also shows that the reset
        // makes no other framework call.
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].operation, "resetTaskAttribute");
        EXPECT_EQ(std::get<uint64_t>(log[0].arguments[1]), 0x7010u);
        HostStatusRecord read;
        qxzertaQOR_getTaskAttributeI32(task, 0x7010, read);
        EXPECT_EQ(read.status.code, kOtherClass);  // still a text, now an empty one
    }
    HostStatusRecord unknown;
    qxzertaQOR_resetTaskAttributeI32(task, 0x7011, unknown);
    EXPECT_EQ(unknown.status.code, kNamesNotAllowed);
}

TEST_F(AttributeResets, ReadAndWriteResetsTakeNoNamesAndReachTheirSide)
{
    // A task's reader and writer are owners with an empty name. The fixture does not add them, so
    // this test does so before it gives them attributes.
    ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", tOwnerKind::reader, u""));
    ASSERT_TRUE(nQXZRTFUControl::addAttributeOwner(u"t", tOwnerKind::writer, u""));
    tStringVectorAttribute& names = give<tStringVectorAttribute>(tOwnerKind::reader, u"", 0x1823, {});
    // The default becomes {"a"} and the desired value {"x"}. Both have one element, so the later
    // check has to compare the text and not only the size.
    names.defaultValue.push_back(tString(u"a"));
    names.desiredValue.push_back(tString(u"x"));
    names.state = kStateRequested;
    // Reader and writer use the same identifier 0x7030 with different classes and defaults, 4 and
    // 8. A reset that went to the wrong side would show up as a wrong class or a wrong number.
    tI32Attribute& read = give<tI32Attribute>(tOwnerKind::reader, u"", 0x7030, 4);
    tOffsetAttribute& written = give<tOffsetAttribute>(tOwnerKind::writer, u"", 0x7030, 8);
    read.desiredValue = 5;
    written.desiredValue = 9;

    using tReset = void (*)(qxzertaQOR_Task*, const ArrayViewString*, uint32_t, qxerr_Status*);
    const struct
    {
        const char* label;
        tReset reset;
        uint32_t id;
    } refused[] = {
        {"read flag, cached 0x1215", qxzertaQOR_resetReadAttributeBool, 0x1215},
        {"read I32, cached 0x1225", qxzertaQOR_resetReadAttributeI32, 0x1225},
        {"read I32", qxzertaQOR_resetReadAttributeI32, 0x7030},
        {"read strings", qxzertaQOR_resetReadAttributeStringVtr, 0x1823},
        {"write offset", qxzertaQOR_resetWriteAttributeOffset, 0x7030},
    };
    for (const auto& c : refused)
    {
        SCOPED_TRACE(c.label);
        HostStatusRecord status;
        c.reset(task, &kOneName, c.id, status);
        EXPECT_EQ(status.status.code, kNamesNotAllowed);
    }
    // The desired values 5 and 9 differ from the defaults 4 and 8, so they prove that a refused
    // reset wrote nothing.
    EXPECT_EQ(read.desiredValue, 5);
    EXPECT_EQ(written.desiredValue, 9);
    EXPECT_EQ(names.state, kStateRequested);

    HostStatusRecord status;
    qxzertaQOR_resetReadAttributeStringVtr(task, &kNoNames, 0x1823, status);
    qxzertaQOR_resetReadAttributeI32(task, &kNoNames, 0x7030, status);
    qxzertaQOR_resetWriteAttributeOffset(task, &kNoNames, 0x7030, status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    ASSERT_EQ(names.desiredValue.size(), 1u);
    EXPECT_EQ(std::u16string(names.desiredValue[0].data(), names.desiredValue[0].size()), u"a");
    EXPECT_EQ(read.desiredValue, 4);
    EXPECT_EQ(written.desiredValue, 8);
    // Three successful resets give three marks. The five refused calls before them added none.
    EXPECT_EQ(nQXZRTFUControl::attributeStateMarks(u"t"), 3u);

    // A reader's attribute of another class than the accessor's type is refused unchanged.
    read.desiredValue = 5;
    HostStatusRecord wrongType;
    // The attribute is an I32 and the accessor a U32. The two value types have the same width, but
    // the class decides, so the reset is refused and the 5 stays.
    qxzertaQOR_resetReadAttributeU32(task, &kNoNames, 0x7030, wrongType);
    EXPECT_EQ(wrongType.status.code, kOtherClass);
    EXPECT_EQ(read.desiredValue, 5);
}
}
