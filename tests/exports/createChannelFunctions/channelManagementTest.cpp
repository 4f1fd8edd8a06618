// The rollback of failed channel creations, cold-junction parameters and the custom waveform
// attribute setters, seen from a host: null pointers and names views, empty names, the
// resolution of each name, the interface lookups and which of their errors wins, the typed
// writes, the rollback of what failed creations left, and cold-junction parameters on
// thermocouple and other channels.
#include "creatorTaskFixture.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/channelControl.h"
#include "qxzrtfu/channelInterfacesControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>

namespace
{
using nQXZRTFUControl::tArgument;
using nQXZRTFUControl::tChannelInterface;
using qxhost::HostStatusRecord;
using Names = std::vector<std::u16string>;

constexpr int32_t kFrameworkError = -200777;
constexpr int32_t kNoSuchChannel = -200109;
constexpr int32_t kNotAThermocouple = -200114;
constexpr int32_t kUnknownDevice = -200012;
constexpr int32_t kInterfaceNotSupported = -89000;
constexpr int32_t kCJCSource = 0x1035;
constexpr int32_t kCJCChannel = 0x1034;
constexpr uint32_t kChannelMaximum = 0x17DD, kChannelNumber = 0x3A20, kScaleName = 0x17E0;
constexpr int32_t kVoltageUnits = 10348, kDefaultTerminal = 10083;
constexpr int32_t kDegreesC = 10143, kTypeJ = 10072, kBuiltInCJC = 10200;

// writes() adds up the calls under these names, so a write used in setters() but absent here would
// go uncounted.
const char* const kWrites[] = {"writeBool", "writeI32", "writeF64", "writeString"};

// The view borrows the vector's storage. Callers keep the vector in a named variable that outlives
// the view; a temporary would leave it dangling.
ArrayViewString view(const std::vector<const char*>& names) { return {names.data(), names.size()}; }

// A setter, the write it must make with the value it passes, and what the channel then holds.
struct tSetter
{
    const char* write;
    // Captureless lambdas convert to this plain pointer. The value to write is fixed inside the
    // lambda, so all four setters can be called with the same arguments.
    void (*call)(qxzertaQOR_Task*, const ArrayViewString*, const char*, qxerr_Status*);
    // The log and the channel may hold the same value in different types: the I32 setter's -7 is
    // logged as int64_t and held as int32_t. Both must match the value inside the lambda and
    // change with it.
    tArgument logged;
    nQXZRTFU::tCustomValue held;
};

const std::vector<tSetter>& setters()
{
    static const std::vector<tSetter> table = {
        // The byte 2 stays 2: the flag is never made 0 or 1.
        {"writeBool",
         [](qxzertaQOR_Task* t, const ArrayViewString* n, const char* a, qxerr_Status* s) {
             qxzertaQOR_setCustomWaveformAttributeBool(t, n, a, 2, s);
         },
         uint64_t{2}, uint8_t{2}},
        {"writeI32",
         [](qxzertaQOR_Task* t, const ArrayViewString* n, const char* a, qxerr_Status* s) {
             qxzertaQOR_setCustomWaveformAttributeI32(t, n, a, -7, s);
         },
         int64_t{-7}, int32_t{-7}},
        {"writeF64",
         [](qxzertaQOR_Task* t, const ArrayViewString* n, const char* a, qxerr_Status* s) {
             qxzertaQOR_setCustomWaveformAttributeF64(t, n, a, 2.5, s);
         },
         2.5, 2.5},
        {"writeString",
         [](qxzertaQOR_Task* t, const ArrayViewString* n, const char* a, qxerr_Status* s) {
             qxzertaQOR_setCustomWaveformAttributeString(t, n, a, "volts", s);
         },
         std::u16string(u"volts"), std::u16string(u"volts")},
    };
    return table;
}

// parse throws on text that is not JSON, so use this only on a record that holds a report. Only a
// key at the top level counts.
bool hasErrorConstant(const HostStatusRecord& record)
{
    return nlohmann::json::parse(record.text()).contains("error_constant");
}

// Counts across all four types, so a total of 1 beside a count of 1 for the expected write shows
// that no other typed write happened.
uint64_t writes()
{
    uint64_t count = 0;
    for (const char* write : kWrites) count += nQXZRTFUControl::callCount(write);
    return count;
}

class ChannelManagement : public CreatorTasks
{
protected:
    void SetUp() override
    {
        CreatorTasks::SetUp();
        task = newTask();
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use task
        // without checking it.
        ASSERT_NE(task, nullptr) << status.text();
    }
    // Takes the record from the caller and asserts nothing, because some tests make this creation
    // fail on purpose and check the code themselves.
    void voltage(const char* physical, const char* names, qxerr_Status* record)
    {
        Adder adder;
        qxzertaQOR_createAIVoltageChannel(task, physical, names, kDefaultTerminal, -5, 5,
                                          kVoltageUnits, "", adder.get(), record);
    }
    void thermocouple(const char* physical, const char* names)
    {
        Adder adder;
        qxzertaQOR_createAIThrmcplChannel(task, physical, names, 0, 100, kDegreesC, kTypeJ,
                                          kBuiltInCJC, 25, "", adder.get(), status);
        ASSERT_EQ(status.status.code, 0) << status.text();
    }
    // Looks the task up by the name t0, so it relies on SetUp's task having that name. A failed
    // lookup is recorded with EXPECT, since ASSERT cannot be used in a function that returns a
    // value.
    std::vector<nQXZRTFU::tChannel> channels()
    {
        std::vector<nQXZRTFU::tChannel> found;
        EXPECT_TRUE(nQXZRTFUControl::taskChannels(u"t0", found));
        return found;
    }
    Names channelNames()
    {
        Names names;
        for (const auto& channel : channels()) names.push_back(channel.name);
        return names;
    }
    // Returns a reference into held, which the next call replaces, so compare or copy the result
    // before calling again. The setting must exist on the channel, as the result of find is
    // dereferenced unchecked.
    const nQXZRTFU::tSettingValue& desired(const std::u16string& channel, uint32_t id)
    {
        held = channels();
        for (const auto& each : held)
            if (each.name == channel) return each.settings.find(id)->desired;
        // Static so that the returned reference stays valid after a miss; ADD_FAILURE records the
        // failure but does not leave the function.
        static const nQXZRTFU::tSettingValue none;
        ADD_FAILURE() << "no channel";
        return none;
    }

    qxzertaQOR_Task* task = nullptr;
    std::vector<nQXZRTFU::tChannel> held;
};

// The pointer parameters of each export, null one at a time with a handle whose tag is wrong:
// the null is refused before the handle is looked at.
TEST_F(ChannelManagement, EachNullPointerIsRefusedBeforeTheTagAndAnErrorOnEntryStopsAll)
{
    alignas(16) static unsigned char notATask[128] = {};
    const std::vector<const char*> one = {"x"};
    const ArrayViewString names = view(one);
    using tCall = void (*)(void* const*, qxerr_Status*);
    // Brings exports with different signatures to one shape, an array of untyped pointers. Index 0
    // is the task, 1 a names view or a string, 2 and 3 strings; pointers says how many the export
    // takes and so how many null rounds it gets.
    const struct
    {
        const char* name;
        size_t pointers;
        tCall call;
        bool namesSecond;  // the second pointer is a names view, else a string
    } rows[] = {
        {"rollback", 2,
         [](void* const* p, qxerr_Status* s) {
             qxzertaQOR_rollbackFailedChannelCreations(static_cast<qxzertaQOR_Task*>(p[0]),
                                                       static_cast<const char*>(p[1]), s);
         },
         false},
        {"CJC", 3,
         [](void* const* p, qxerr_Status* s) {
             qxzertaQOR_setCJCParameters(static_cast<qxzertaQOR_Task*>(p[0]),
                                         static_cast<const ArrayViewString*>(p[1]), 1,
                                         static_cast<const char*>(p[2]), s);
         },
         true},
        {"Bool", 3,
         [](void* const* p, qxerr_Status* s) {
             qxzertaQOR_setCustomWaveformAttributeBool(static_cast<qxzertaQOR_Task*>(p[0]),
                                                       static_cast<const ArrayViewString*>(p[1]),
                                                       static_cast<const char*>(p[2]), 1, s);
         },
         true},
        {"I32", 3,
         [](void* const* p, qxerr_Status* s) {
             qxzertaQOR_setCustomWaveformAttributeI32(static_cast<qxzertaQOR_Task*>(p[0]),
                                                      static_cast<const ArrayViewString*>(p[1]),
                                                      static_cast<const char*>(p[2]), 1, s);
         },
         true},
        {"F64", 3,
         [](void* const* p, qxerr_Status* s) {
             qxzertaQOR_setCustomWaveformAttributeF64(static_cast<qxzertaQOR_Task*>(p[0]),
                                                      static_cast<const ArrayViewString*>(p[1]),
                                                      static_cast<const char*>(p[2]), 1, s);
         },
         true},
        {"String", 4,
         [](void* const* p, qxerr_Status* s) {
             qxzertaQOR_setCustomWaveformAttributeString(
                 static_cast<qxzertaQOR_Task*>(p[0]), static_cast<const ArrayViewString*>(p[1]),
                 static_cast<const char*>(p[2]), static_cast<const char*>(p[3]), s);
         },
         true},
    };
    for (const auto& row : rows)
    {
        SCOPED_TRACE(row.name);
        // Built anew for each row because the type behind the second pointer differs: the rollback
        // export reads it as a string, the others as a names view.
        void* valid[4] = {notATask, row.namesSecond ? (void*)&names : (void*)"x", (void*)"y",
                          (void*)"z"};
        for (size_t i = 0; i < row.pointers; ++i)
        {
            SCOPED_TRACE(i);
            void* arguments[4];
            // Starting from a full copy each round keeps exactly one pointer null. In round 1 of
            // the String row the arguments are notATask, null, "y" and "z".
            std::memcpy(arguments, valid, sizeof arguments);
            arguments[i] = nullptr;
            HostStatusRecord record;
            nQXZRTFUControl::clearCallLog();
            row.call(arguments, record);
            EXPECT_EQ(record.status.code, -52005);
            EXPECT_EQ(nlohmann::json::parse(record.text()).value("file", ""),
                      "createChannelFunctions.cpp");
            // An empty log shows that the refusal came before any logged framework call.
            EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
        }
        // An error on entry: nothing is looked at, called or reported.
        void* real[4] = {this->task, valid[1], valid[2], valid[3]};
        // The task is real this time and no argument is null, so only the code already in the
        // record can stop the call. The text must come back exactly as it was.
        HostStatusRecord failed(-1, "{\"mine\":1}", 64);
        nQXZRTFUControl::clearCallLog();
        row.call(real, failed);
        EXPECT_EQ(failed.status.code, -1);
        EXPECT_EQ(failed.text(), "{\"mine\":1}");
        EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    }
}

// A names view with null data and a count, or holding a null entry, is never read.
TEST_F(ChannelManagement, ANamesViewWithNullDataOrANullEntryIsRefusedByAllFive)
{
    const std::vector<const char*> withNull = {"a", nullptr};
    // Two ways to be unreadable: no data behind a count of 2, and good data whose second entry is
    // null.
    const ArrayViewString views[] = {{nullptr, 2}, view(withNull)};
    for (const ArrayViewString& bad : views)
    {
        // The cold-junction parameters first, then each setter.
        for (size_t i = 0; i <= setters().size(); ++i)
        {
            SCOPED_TRACE(i);
            HostStatusRecord record;
            nQXZRTFUControl::clearCallLog();
            // The table index is shifted by one to make room for the cold-junction export, so i =
            // 4 selects setters()[3], the string setter.
            if (i == 0)
                qxzertaQOR_setCJCParameters(task, &bad, 1, "", record);
            else
                setters()[i - 1].call(task, &bad, "attribute", record);
            EXPECT_EQ(record.status.code, -52005);
            EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
        }
    }
}

TEST_F(ChannelManagement, EmptyNamesReachTheFrameworkAsAnEmptyListAndResolveNothing)
{
    // Null data is accepted when the count is 0, unlike the {nullptr, 2} view in the previous
    // test. The source value -5 passes too, as no channel is named to receive it.
    const ArrayViewString empty = {nullptr, 0};
    qxzertaQOR_setCJCParameters(task, &empty, -5, "", status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    // The size is asserted first because indexing an empty vector is undefined. The names are
    // argument 1 of this call but argument 0 of the setters' writes below.
    ASSERT_EQ(lastCall("MAPISetCJCParameters").size(), 4u);
    EXPECT_EQ(lastCall("MAPISetCJCParameters")[1], tArgument(Names{}));
    for (const tSetter& setter : setters())
    {
        SCOPED_TRACE(setter.write);
        nQXZRTFUControl::clearCallLog();
        setter.call(task, &empty, "attribute", status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        EXPECT_EQ(nQXZRTFUControl::callCount("resolveChannelName"), 0u);
        // The write is still made once with an empty list; the export does not return early.
        EXPECT_EQ(nQXZRTFUControl::callCount(setter.write), 1u);
        EXPECT_EQ(lastCall(setter.write)[0], tArgument(Names{}));
    }
}

// Each setter resolves every name and makes only its own write, with the names as the task
// holds them in the host's order; every channel then holds the value as its type.
TEST_F(ChannelManagement, EachSetterWritesOnlyItsOwnTypeToTheResolvedNamesInHostOrder)
{
    voltage("Dev1/ai0:1", "Alpha, Beta", status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    // Reversed order and different letter case: the expected Beta, Alpha shows both that the
    // task's own spelling is used and that the host's order is kept.
    const std::vector<const char*> host = {"beta", "ALPHA"};
    const ArrayViewString names = view(host);
    for (const tSetter& setter : setters())
    {
        SCOPED_TRACE(setter.write);
        nQXZRTFUControl::clearCallLog();
        // Attributes stay on the channels from one round to the next, so each setter gets its own
        // name, such as "custom writeBool". With a shared name, a value left by an earlier setter
        // could be mistaken for this one's.
        const std::string attribute = std::string("custom ") + setter.write;
        setter.call(task, &names, attribute.c_str(), status);
        ASSERT_EQ(status.status.code, 0) << status.text();
        EXPECT_EQ(nQXZRTFUControl::callCount("resolveChannelName"), 2u);
        EXPECT_EQ(writes(), 1u);
        // Copying char by char into char16_t is right only for ASCII, which these attribute names
        // are.
        const std::vector<tArgument> expected = {
            Names{u"Beta", u"Alpha"},
            std::u16string(attribute.begin(), attribute.end()), setter.logged};
        EXPECT_EQ(lastCall(setter.write), expected);
        for (const nQXZRTFU::tChannel& channel : channels())
        {
            const auto* found =
                channel.custom.find(std::u16string(attribute.begin(), attribute.end()));
            ASSERT_NE(found, nullptr);
            EXPECT_EQ(found->value, setter.held);
        }
    }
}

TEST_F(ChannelManagement, AResolutionFailingOnTheThirdOfFiveNamesWritesToNoChannel)
{
    voltage("Dev1/ai0:4", "c", status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    const std::vector<const char*> host = {"c0", "c1", "c2", "c3", "c4"};
    const ArrayViewString names = view(host);
    for (const tSetter& setter : setters())
    {
        SCOPED_TRACE(setter.write);
        nQXZRTFUControl::clearCallLog();
        // Armed again for each setter, to fail at the third resolution. The count of 3 below then
        // shows that c3 and c4 were not tried.
        nQXZRTFUControl::failCall("resolveChannelName", {kFrameworkError}, 3);
        HostStatusRecord record;
        setter.call(task, &names, "attribute", record);
        EXPECT_EQ(record.status.code, kFrameworkError);
        EXPECT_EQ(nQXZRTFUControl::callCount("resolveChannelName"), 3u);
        EXPECT_EQ(writes(), 0u);
        // c0 and c1 had already resolved, so empty attributes on every channel show that nothing
        // is written until the whole list is resolved.
        for (const nQXZRTFU::tChannel& channel : channels()) EXPECT_TRUE(channel.custom.empty());
    }
}

// A missing interface is a bare -89000; a failed class lookup or getInterface before it wins.
TEST_F(ChannelManagement, AMissingInterfaceIsABareCodeUnlessAnEarlierLookupStepFailed)
{
    voltage("Dev1/ai0:1", "a, b", status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    const std::vector<const char*> host = {"a", "b"};
    const ArrayViewString names = view(host);
    const struct
    {
        const char* label;
        tChannelInterface missing;
        int32_t classCode;     // of the missing one's staticGetClass; 0: none
        bool getInterfaceFails;
        int32_t code;
        uint64_t resolutions;  // the writer is looked up after the names are resolved
    } cases[] = {
        {"no channel manager", tChannelInterface::channelManager, 0, false,
         kInterfaceNotSupported, 0},
        {"no writer", tChannelInterface::customAttributesWriter, 0, false,
         kInterfaceNotSupported, 2},
        {"manager class lookup fails", tChannelInterface::channelManager, -1234, false, -1234, 0},
        {"writer class lookup fails", tChannelInterface::customAttributesWriter, -1234, false,
         -1234, 2},
        {"getInterface fails", tChannelInterface::channelManager, 0, true, -1234, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.label);
        nQXZRTFUControl::clearCallLog();
        // The interface is withheld in every row, so each could end in -89000. A row that gives
        // -1234 shows that the code of the earlier step wins.
        nQXZRTFUControl::withholdInterface(c.missing);
        nQXZRTFUControl::failClassLookup(c.missing, c.classCode);
        if (c.getInterfaceFails) nQXZRTFUControl::failCall("getInterface", {-1234});
        HostStatusRecord record;
        setters()[0].call(task, &names, "attribute", record);
        EXPECT_EQ(record.status.code, c.code);
        if (c.code == kInterfaceNotSupported)
        {
            EXPECT_FALSE(hasErrorConstant(record)) << record.text();
        }
        // A missing manager stops the call before any name is resolved, giving 0; a missing writer
        // is noticed only after both names are, giving 2.
        EXPECT_EQ(nQXZRTFUControl::callCount("resolveChannelName"), c.resolutions);
        EXPECT_EQ(writes(), 0u);
        // Both settings outlast the call, so they are undone here or the next row would start with
        // two faults. The checks above are EXPECTs, which let the loop reach this point when one
        // fails.
        nQXZRTFUControl::withholdInterface(c.missing, false);
        nQXZRTFUControl::failClassLookup(c.missing, 0);
    }
}

TEST_F(ChannelManagement, RollbackRemovesWhatFailedCreationsLeftAndNothingElse)
{
    voltage("Dev1/ai0:1", "", status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    // With afterWork the creation does its work and then reports the error, so ai2 and ai3 are in
    // the task although the call failed. That is the state the rollback has to clear up.
    nQXZRTFUControl::failCall("MAPICreateAIVoltageChan",
                              {kFrameworkError, nQXZRTFUControl::tWhen::afterWork});
    HostStatusRecord failed;
    voltage("Dev1/ai2:3", "", failed);
    ASSERT_EQ(failed.status.code, kFrameworkError);
    ASSERT_EQ(channelNames(), (Names{u"Dev1/ai0", u"Dev1/ai1", u"Dev1/ai2", u"Dev1/ai3"}));

    // An empty list means every channel left by a failed creation; ai0 and ai1 came from a
    // successful one and stay.
    qxzertaQOR_rollbackFailedChannelCreations(task, "", status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(channelNames(), (Names{u"Dev1/ai0", u"Dev1/ai1"}));
    // Nothing left to undo.
    qxzertaQOR_rollbackFailedChannelCreations(task, "", status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(channelNames(), (Names{u"Dev1/ai0", u"Dev1/ai1"}));

    // Named: only those named (letter case aside) that a failed creation left.
    nQXZRTFUControl::failCall("MAPICreateAIVoltageChan",
                              {kFrameworkError, nQXZRTFUControl::tWhen::afterWork});
    HostStatusRecord again;
    voltage("Dev1/ai4:5", "", again);
    qxzertaQOR_rollbackFailedChannelCreations(task, "dev1/AI5, Dev1/ai0", status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    // Of the two channels named, ai5 goes, while ai0 stays because its creation succeeded. ai4 was
    // left by the failure but not named, so it stays too.
    EXPECT_EQ(channelNames(), (Names{u"Dev1/ai0", u"Dev1/ai1", u"Dev1/ai4"}));
    HostStatusRecord unknown;
    // ai4 could be rolled back but ai9 does not exist. The error leaves ai4 in place, so one
    // unknown name stops the removal of the others.
    qxzertaQOR_rollbackFailedChannelCreations(task, "Dev1/ai4, Dev1/ai9", unknown);
    EXPECT_EQ(unknown.status.code, kNoSuchChannel);
    EXPECT_EQ(channelNames(), (Names{u"Dev1/ai0", u"Dev1/ai1", u"Dev1/ai4"}));
}

// A channel made again under the name of one a rollback removed, in the middle of the task's
// channels, is read and set as itself: its own range, a default of its own physical channel,
// a setting that reaches it.
TEST_F(ChannelManagement, AChannelMadeAgainUnderARolledBackNameHasItsOwnAttributes)
{
    voltage("Dev1/ai0", "kept", status);
    nQXZRTFUControl::failCall("MAPICreateAIVoltageChan",
                              {kFrameworkError, nQXZRTFUControl::tWhen::afterWork});
    HostStatusRecord failed;
    voltage("Dev1/ai1", "again", failed);
    ASSERT_EQ(failed.status.code, kFrameworkError);
    // A channel made after it: the rolled-back one is not the last the task followed.
    voltage("Dev1/ai3", "later", status);
    qxzertaQOR_rollbackFailedChannelCreations(task, "", status);
    Adder adder;
    qxzertaQOR_createAIVoltageChannel(task, "Dev1/ai2", "again", kDefaultTerminal, -0.2, 0.2,
                                      kVoltageUnits, "", adder.get(), status);
    ASSERT_EQ(status.status.code, 0) << status.text();

    const std::vector<const char*> again = {"again"};
    const ArrayViewString names = view(again);
    EXPECT_EQ(qxzertaQOR_getChannelAttributeF64(task, &names, kChannelMaximum, status), 0.2);
    EXPECT_EQ(qxzertaQOR_getChannelAttributeU32(task, &names, kChannelNumber, status), 2u);
    qxzertaQOR_setChannelAttributeString(task, &names, kScaleName, "Scale1", status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(desired(u"again", kScaleName), nQXZRTFU::tSettingValue(std::u16string(u"Scale1")));
}

TEST_F(ChannelManagement, CJCParametersLandOnThermocouplesAndAnyOtherChannelRefusesThemAll)
{
    thermocouple("Dev2/ai0", "tc");
    voltage("Dev2/ai1", "v", status);
    ASSERT_EQ(status.status.code, 0) << status.text();
    const std::vector<const char*> thermocouples = {"TC"};
    const ArrayViewString tc = view(thermocouples);
    qxzertaQOR_setCJCParameters(task, &tc, 10202, "Dev2/ai7", status);
    EXPECT_EQ(status.status.code, 0) << status.text();
    EXPECT_EQ(desired(u"tc", kCJCSource), nQXZRTFU::tSettingValue(int32_t{10202}));
    EXPECT_EQ(desired(u"tc", kCJCChannel), nQXZRTFU::tSettingValue(std::u16string(u"Dev2/ai7")));

    const std::vector<const char*> mixed = {"tc", "v"};
    const ArrayViewString both = view(mixed);
    const struct
    {
        const ArrayViewString* names;
        const char* cjcChannel;
        int32_t code;
    } refused[] = {{&both, "", kNotAThermocouple}, {&tc, "Dev9/ai0", kUnknownDevice}};
    for (const auto& r : refused)
    {
        HostStatusRecord record;
        qxzertaQOR_setCJCParameters(task, r.names, kBuiltInCJC, r.cjcChannel, record);
        EXPECT_EQ(record.status.code, r.code);
        EXPECT_EQ(desired(u"tc", kCJCSource), nQXZRTFU::tSettingValue(int32_t{10202}));
    }
}

// Cold-junction parameters set on two thermocouples with the N-th platform allocation failing,
// for every N the call reaches: it sets both channels or, as a memory failure, neither.
TEST_F(ChannelManagement, AFailedAllocationOfCJCParametersIsAMemoryFailureThatChangesNoChannel)
{
    thermocouple("Dev2/ai0", "tc1");
    thermocouple("Dev2/ai1", "tc2");
    ASSERT_EQ(status.status.code, 0) << status.text();
    const std::vector<const char*> thermocouples = {"tc1", "tc2"};
    const ArrayViewString both = view(thermocouples);
    bool reached = true;
    for (uint64_t n = 1; reached; ++n)
    {
        SCOPED_TRACE(n);
        qxzertaQOR_setCJCParameters(task, &both, kBuiltInCJC, "Dev2/ai7", status);
        ASSERT_EQ(status.status.code, 0) << status.text();
        nQXQORUControl::resetAllocator();
        nQXQORUControl::failAllocationNumber(n);
        HostStatusRecord record;
        qxzertaQOR_setCJCParameters(task, &both, 10202, "Dev2/ai5", record);
        reached = nQXQORUControl::allocationCount() >= n;
        nQXQORUControl::resetAllocator();
        const bool set = record.status.code == 0;
        if (!set)
        {
            EXPECT_EQ(record.status.code, -50352) << record.text();
        }
        for (const std::u16string channel : {u"tc1", u"tc2"})
        {
            EXPECT_EQ(desired(channel, kCJCSource), nQXZRTFU::tSettingValue(set ? 10202 : kBuiltInCJC));
            EXPECT_EQ(desired(channel, kCJCChannel),
                      nQXZRTFU::tSettingValue(std::u16string(set ? u"Dev2/ai5" : u"Dev2/ai7")));
        }
    }
}
}
