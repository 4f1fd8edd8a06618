// Every identifier of every routing list of the attribute dispatch, typed from the dispatch
// tables, driven through its export and seen to reach the list's operation rather than the
// export's default: by the framework call it makes, by the attribute class it takes, by the
// observer it tells, or by the framework task's cached copy it keeps.
#include "attributeOwnersTask.h"

#include "support/routedIdentifierLists.h"

#include "host/hostItemAdder.h"
#include "host/hostStatusRecord.h"
#include "host/hostStringObject.h"

#include "qxzrtfu/attributeControl.h"
#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxzrtfu/frameworkControl.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>
#include <type_traits>

namespace
{
using namespace nQXZEB200;
using nQXZRTFUControl::tOwnerKind;
using qxhost::HostStatusRecord;

constexpr int32_t kOtherClass = -89000;
constexpr int32_t kValueNotAllowed = -200077;

const ArrayViewString kNoNames{nullptr, 0};
const char* const kA[] = {"a"};
const ArrayViewString kChannelA{kA, 1};
const char* const kD1[] = {"d1"};
const ArrayViewString kDevice1{kD1, 1};

template <class A>
struct tObservableClass;
template <class T, class S>
struct tObservableClass<tAttribute<T, S>>
{
    using type = tAttributeObservable<T, S>;
};
template <class A>
struct tClassTag
{
    using type = A;
};
// The observable class of a plain attribute class.
template <class A>
using tObservableOf = typename tObservableClass<A>::type;

// A call of a helper's export with an identifier: its status code.
using tCall = std::function<int32_t(uint32_t)>;

class RoutedLists : public AttributeOwnersTask
{
protected:
    RoutedLists()
        : AttributeOwnersTask("routed lists", tSetUpCalls::kept,
                              {{tOwnerKind::device, u"d1"}, {tOwnerKind::device, u"d2"},
                               {tOwnerKind::channel, u"a"}, {tOwnerKind::timingObject, u"clock"},
                               {tOwnerKind::reader, u""}, {tOwnerKind::writer, u""}})
    {
    }
    template <class A, class V>
    A& give(tOwnerKind kind, const char16_t* owner, uint32_t id, const V& value)
    {
        A* given = nQXZRTFUControl::addAttribute<A>(u"t", kind, owner, id, value);
        EXPECT_NE(given, nullptr);
        return *given;
    }

    // The exports of the helpers that have routing lists, each with the names its scope takes
    // and a value its route accepts.
    std::map<std::string, tCall> exportsByHelper()
    {
        const auto code = [](auto call) {
            return [call](uint32_t id) {
                HostStatusRecord status;
                call(id, static_cast<qxerr_Status*>(status));
                return status.status.code;
            };
        };
        return {
            {"getBufferAttributeSize", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getBufferAttributeSize(task, &kNoNames, id, s); })},
            {"resetBufferAttributeSize", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_resetBufferAttributeSize(task, &kNoNames, id, s); })},
            {"setBufferAttributeSize", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_setBufferAttributeSize(task, &kNoNames, id, 1, s); })},
            {"getChannelAttributeBool", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getChannelAttributeBool(task, &kChannelA, id, s); })},
            {"getChannelAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getChannelAttributeI32(task, &kChannelA, id, s); })},
            {"resetChannelAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_resetChannelAttributeI32(task, &kChannelA, id, s); })},
            {"setChannelAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_setChannelAttributeI32(task, &kChannelA, id, 2, s); })},
            {"getChannelAttributeString", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getChannelAttributeString(task, &kChannelA, id, text.get(), s); })},
            {"resetChannelAttributeString", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_resetChannelAttributeString(task, &kChannelA, id, s); })},
            {"setChannelAttributeString", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_setChannelAttributeString(task, &kChannelA, id, "x", s); })},
            {"getDeviceAttributeF64", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getDeviceAttributeF64(task, &kDevice1, id, s); })},
            {"resetDeviceAttributeF64", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeF64(task, &kDevice1, id, s); })},
            {"setDeviceAttributeF64", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_setDeviceAttributeF64(task, &kDevice1, id, 2.5, s); })},
            {"getDeviceAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getDeviceAttributeI32(task, &kDevice1, id, s); })},
            {"resetDeviceAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_resetDeviceAttributeI32(task, &kDevice1, id, s); })},
            {"setDeviceAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_setDeviceAttributeI32(task, &kDevice1, id, 7, s); })},
            {"getTaskAttributeBool", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getTaskAttributeBool(task, id, s); })},
            {"getTaskAttributeString", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getTaskAttributeString(task, id, text.get(), s); })},
            {"getTaskAttributeStringVtr", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getTaskAttributeStringVtr(task, id, strings.get(), s); })},
            {"getTaskAttributeU32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getTaskAttributeU32(task, id, s); })},
            {"getTimingAttributeF64", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getTimingAttributeF64(task, &kNoNames, id, s); })},
            {"resetTimingAttributeF64", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_resetTimingAttributeF64(task, &kNoNames, id, s); })},
            {"setTimingAttributeF64", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_setTimingAttributeF64(task, &kNoNames, id, 2.0, s); })},
            {"getTimingAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getTimingAttributeI32(task, &kNoNames, id, s); })},
            {"resetTimingAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_resetTimingAttributeI32(task, &kNoNames, id, s); })},
            {"setTimingAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_setTimingAttributeI32(task, &kNoNames, id, 2, s); })},
            {"getTimingAttributeString", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getTimingAttributeString(task, &kNoNames, id, text.get(), s); })},
            {"resetTimingAttributeString", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_resetTimingAttributeString(task, &kNoNames, id, s); })},
            {"setTimingAttributeString", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_setTimingAttributeString(task, &kNoNames, id, "x", s); })},
            {"getReadAttributeBool", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getReadAttributeBool(task, &kNoNames, id, s); })},
            {"resetReadAttributeBool", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_resetReadAttributeBool(task, &kNoNames, id, s); })},
            {"setReadAttributeBool", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_setReadAttributeBool(task, &kNoNames, id, 2, s); })},
            {"getReadAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getReadAttributeI32(task, &kNoNames, id, s); })},
            {"resetReadAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_resetReadAttributeI32(task, &kNoNames, id, s); })},
            {"setReadAttributeI32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_setReadAttributeI32(task, &kNoNames, id, 5, s); })},
            {"getReadAttributeStringVtr", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getReadAttributeStringVtr(task, &kNoNames, id, strings.get(), s); })},
            {"getReadAttributeU32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getReadAttributeU32(task, &kNoNames, id, s); })},
            {"getWriteAttributeBool", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getWriteAttributeBool(task, &kNoNames, id, s); })},
            {"getWriteAttributeStringVtr", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getWriteAttributeStringVtr(task, &kNoNames, id, strings.get(), s); })},
            {"getWriteAttributeU32", code([&](uint32_t id, qxerr_Status* s) { qxzertaQOR_getWriteAttributeU32(task, &kNoNames, id, s); })},
        };
    }

    // The cached read flag as the reads see it: the framework task's copy.
    uint8_t cachedFlag()
    {
        HostStatusRecord status;
        return qxzertaQOR_getReadAttributeBool(task, &kNoNames, 0x1215, status);
    }

    qxhost::RecordingStringObject text;
    qxhost::RecordingItemAdder<const char*> strings;
};

bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::string hex(uint32_t id)
{
    char digits[8];
    std::snprintf(digits, sizeof digits, "%04X", static_cast<unsigned>(id));
    return digits;
}

// The framework calls a list's special route makes, and that the export's default makes not.
const std::map<std::string, std::string> kSpecialCalls = {
    {"getReaderChannelNames", "getReaderChannelNames"},
    {"getSampleSize<tReaderQueries>", "getReaderRawSampleSizeInBits"},
    {"getCounts<tReaderQueries>", "getReaderChannelCount"},
    {"getWidestSample<tReaderQueries>", "getReaderMaximumScaledDataWidth"},
    {"getSampleSize<tWriterQueries>", "getWriterRawBytesPerSample"},
    {"getCounts<tWriterQueries>", "getWriterChannelCount"},
    {"getWidestSample<tWriterQueries>", "getWriterMaximumScaledDataWidth"},
};

TEST_F(RoutedLists, EveryIdentifierOfEveryListReachesItsListsOperation)
{
    const std::map<std::string, tCall> exports = exportsByHelper();
    nQXZRTFUControl::tScriptedObserver observer;
    for (const qxrouted::tList& list : qxrouted::transcribedLists())
    {
        const auto found = exports.find(list.helper);
        ASSERT_NE(found, exports.end()) << "no export for " << list.helper;
        const tCall& call = found->second;
        const std::string op = list.helper.substr(0, list.helper.find_first_of("CDTRWB"));
        const std::string& operation = list.operation;
        for (uint32_t id : list.identifiers)
        {
            SCOPED_TRACE(list.helper + " 0x" + hex(id) + " to " + operation);
            nQXZRTFUControl::clearCallLog();
            if (contains(operation, "{id}"))
            {
                // The accessor named after the identifier, and no other.
                call(id);
                EXPECT_EQ(nQXZRTFUControl::callCount((op + hex(id)).c_str()), 1u);
            }
            else if (contains(operation, "DeviceMultiAttributeValue"))
            {
                // The names reach the multi-device lookup instead of being refused.
                give<tF64Attribute>(tOwnerKind::device, u"d1", id, 1.0);
                call(id);
                EXPECT_GE(nQXZRTFUControl::callCount("getDeviceMultiAttributeList") +
                              nQXZRTFUControl::callCount("getDeviceMultiAttributePtr"),
                          1u);
            }
            else if (contains(operation, "TimingObservableAttributeValue"))
            {
                // A get or reset takes only the observable class: a plain attribute of the class
                // is refused, where the default route takes it. The default refuses a channel
                // name of either class, so there the observable one is given and not refused. A
                // set takes a plain one too (it sets the plain copy), so it is seen by the
                // observer it tells.
                const auto probe = [&](auto tag, auto value) {
                    using tPlain = typename decltype(tag)::type;
                    if (op != "set" && std::is_same_v<tPlain, tChannelNameAttribute>)
                    {
                        give<tObservableOf<tPlain>>(tOwnerKind::timingObject, u"clock", id, value).observer = &observer;
                        EXPECT_NE(call(id), kOtherClass);
                        return;
                    }
                    if (op != "set")
                    {
                        give<tPlain>(tOwnerKind::timingObject, u"clock", id, value);
                        EXPECT_EQ(call(id), kOtherClass);
                        return;
                    }
                    give<tObservableOf<tPlain>>(tOwnerKind::timingObject, u"clock", id, value).observer = &observer;
                    observer.calls = 0;
                    EXPECT_EQ(call(id), 0);
                    EXPECT_EQ(observer.calls, 1u);
                };
                if (contains(operation, "tF64Attribute"))
                    probe(tClassTag<tF64Attribute>{}, 1.0);
                else if (contains(operation, "tI32Attribute"))
                    probe(tClassTag<tI32Attribute>{}, 1);
                else if (contains(operation, "tChannelNameAttribute"))
                    probe(tClassTag<tChannelNameAttribute>{}, tString(u"a"));
                else
                    probe(tClassTag<tStringAttribute>{}, tString(u"c"));
            }
            else if (contains(operation, "ChannelObservableAttributeValue<tI32Attribute>"))
            {
                // A reset or set tells the observer; the plain route passes it by. A get reads
                // the same value either way, so only the list comparison sees its list.
                give<tObservableOf<tI32Attribute>>(tOwnerKind::channel, u"a", id, 1).observer = &observer;
                observer.calls = 0;
                EXPECT_EQ(call(id), 0);
                EXPECT_EQ(observer.calls, op == "get" ? 0u : 1u);
            }
            else if (contains(operation, "tScaleNameAttribute") || contains(operation, "tChannelNameAttribute"))
            {
                // The text classes the default route refuses.
                if (contains(operation, "tScaleNameAttribute"))
                    give<tScaleNameAttribute>(tOwnerKind::channel, u"a", id, tString(u"s"));
                else
                    give<tChannelNameAttribute>(tOwnerKind::channel, u"a", id, tString(u"s"));
                EXPECT_EQ(call(id), 0);
            }
            else if (operation == "getCachedReadFlag" || operation == "getCachedWaveformMode")
            {
                // The framework task's copy: no framework call at all.
                EXPECT_EQ(call(id), 0);
                EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
            }
            else if (operation == "nQXVUNA100::setCachedReadAttributeU32" ||
                     operation == "nQXVUNA100::resetCachedReadAttributeU32")
            {
                // The copy follows the attribute's set and its reset.
                give<tU32Attribute>(tOwnerKind::reader, u"", id, 0);
                HostStatusRecord set;
                qxzertaQOR_setReadAttributeBool(task, &kNoNames, id, 2, set);
                if (op == "set")
                {
                    EXPECT_EQ(cachedFlag(), 1u);
                }
                else
                {
                    ASSERT_EQ(cachedFlag(), 1u);
                    EXPECT_EQ(call(id), 0);
                    EXPECT_EQ(cachedFlag(), 0u);
                }
            }
            else if (operation == "nQXVUNA100::setReadAttribute4645")
            {
                // Only the waveform modes are allowed.
                give<tI32Attribute>(tOwnerKind::reader, u"", id, 10140);
                EXPECT_EQ(call(id), kValueNotAllowed);
            }
            else if (operation == "nQXVUNA100::resetCachedReadAttributeI32")
            {
                give<tI32Attribute>(tOwnerKind::reader, u"", id, 10140);
                HostStatusRecord set;
                qxzertaQOR_setReadAttributeI32(task, &kNoNames, id, 10141, set);
                HostStatusRecord before;
                ASSERT_EQ(qxzertaQOR_getReadAttributeI32(task, &kNoNames, id, before), 10141);
                EXPECT_EQ(call(id), 0);
                HostStatusRecord after;
                EXPECT_EQ(qxzertaQOR_getReadAttributeI32(task, &kNoNames, id, after), 10140);
            }
            else
            {
                const auto special = kSpecialCalls.find(operation);
                ASSERT_NE(special, kSpecialCalls.end()) << "no way to see this route";
                call(id);
                EXPECT_GE(nQXZRTFUControl::callCount(special->second.c_str()), 1u);
            }
        }
    }
}
}
