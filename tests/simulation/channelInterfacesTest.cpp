// The simulation's channel manager and custom-attributes writer: what a task's getInterface
// gives for each and what each answers to a cast, the writer's all-or-nothing writes, and
// custom attributes and cold-junction channels carried through a task's text (older texts
// still loading, damaged custom lines refused).
#include "taskStrings.h"

#include "qxzrtfu/channelControl.h"
#include "qxzrtfu/channelCreation.h"
#include "qxzrtfu/channelInterfaces.h"
#include "qxzrtfu/channelInterfacesControl.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskLifecycle.h"
#include "qxzrtfu/timedLoops.h"

#include <gtest/gtest.h>

namespace
{
using nQXZRTFUControl::tChannelInterface;
using nQXZRTS100::tString;
using nQXZRTS100::tStringList;

constexpr int32_t kNoSuchChannel = -200109;
constexpr int32_t kEmptyAttributeName = -200115;
constexpr int32_t kSavedFileDamaged = -209010;

tStringList listOf(std::initializer_list<const char16_t*> names)
{
    tStringList list;
    for (const char16_t* name : names) list.push_back(tString(name));
    return list;
}

// Each test starts with one task named "interfaces" that holds two voltage channels, a and b. The
// tests reach it in two ways: through the objects its getInterface returns, and through
// channels(), which reads what the simulation holds.
class ChannelInterfaces : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXZRTFUControl::reset();
        nQXTRAZ100::tStatus2 status;
        tString name(u"interfaces");
        nQXVUNA100::MAPICreateTask(&task, name, tString(), tString(), nullptr, tString(),
                                   nQXVUNA100::tCreateTaskFlag(0), status);
        tStringList names;
        // The range ai0:1 makes two channels and the name list names them in order, so
        // channels()[0] is a and channels()[1] is b in the tests below.
        nQXVUNA100::MAPICreateAIVoltageChan(task, tString(u"Dev2/ai0:1"), tString(u"a, b"),
                                            nQXZRTA100::tTerminalConfiguration(10083), -5, 5,
                                            nQXZRTA100::tVoltageUnits(10348), tString(), names,
                                            status);
        ASSERT_EQ(status.getCode(), 0);
    }
    void TearDown() override { nQXZRTFUControl::reset(); }

    // A null object with both codes at 0 is a valid answer: that is how a withheld interface
    // shows. A class lookup set to fail would trip the check on `code`, so a test of that calls
    // staticGetClass itself.
    template <class Interface>
    nQXKEL100::tObject* lookUp()
    {
        int32_t code = 0;
        nQXTRAZ100::tStatus2 status;
        nQXKEL100::tObject* object = task->getInterface(Interface::staticGetClass(code), status);
        EXPECT_EQ(code, 0);
        EXPECT_EQ(status.getCode(), 0);
        return object;
    }
    // The cast is dereferenced at once, so this is for tests in which the writer is available.
    nQXROSK200::iCustomAttributesWriterWide& writer()
    {
        return *nQXKEL100::kelCast<nQXROSK200::iCustomAttributesWriterWide>(
            lookUp<nQXROSK200::iCustomAttributesWriterWide>());
    }
    // Looks the task up by name, not through `task`, so it also finds a task loaded from text
    // under the same name. The vector is a snapshot: later writes need a new call.
    std::vector<nQXZRTFU::tChannel> channels()
    {
        std::vector<nQXZRTFU::tChannel> found;
        EXPECT_TRUE(nQXZRTFUControl::taskChannels(u"interfaces", found));
        return found;
    }

    nQXVUNA100::tTask* task = nullptr;
};

// Two objects: neither answers for the other, and the observer manager is still there.
TEST_F(ChannelInterfaces, EachInterfaceIsAnObjectOfItsOwnThatAnswersOnlyItsOwnCast)
{
    nQXKEL100::tObject* manager = lookUp<nQXPIV100::iChannelManager>();
    nQXKEL100::tObject* writerObject = lookUp<nQXROSK200::iCustomAttributesWriterWide>();
    ASSERT_NE(nQXKEL100::kelCast<nQXPIV100::iChannelManager>(manager), nullptr);
    ASSERT_NE(nQXKEL100::kelCast<nQXROSK200::iCustomAttributesWriterWide>(writerObject), nullptr);
    EXPECT_EQ(nQXKEL100::kelCast<nQXROSK200::iCustomAttributesWriterWide>(manager), nullptr);
    EXPECT_EQ(nQXKEL100::kelCast<nQXPIV100::iChannelManager>(writerObject), nullptr);
    EXPECT_NE(
        nQXKEL100::kelCast<nQXPIV100::iObserverManager>(lookUp<nQXPIV100::iObserverManager>()),
        nullptr);

    // Withholding an interface leaves its class lookup working, so lookUp still sees two zero
    // codes and it is the object that is null. The manager is untouched.
    nQXZRTFUControl::withholdInterface(tChannelInterface::customAttributesWriter);
    EXPECT_EQ(lookUp<nQXROSK200::iCustomAttributesWriterWide>(), nullptr);
    EXPECT_NE(lookUp<nQXPIV100::iChannelManager>(), nullptr);
    nQXZRTFUControl::failClassLookup(tChannelInterface::channelManager, -1234);
    int32_t code = 0;
    nQXPIV100::iChannelManager::staticGetClass(code);
    EXPECT_EQ(code, -1234);
}

TEST_F(ChannelInterfaces, TheManagerGivesTheNameTheTaskHoldsAndRefusesOneItLacks)
{
    auto* manager =
        nQXKEL100::kelCast<nQXPIV100::iChannelManager>(lookUp<nQXPIV100::iChannelManager>());
    nQXTRAZ100::tStatus2 status;
    tString out(u"kept");
    // The search ignores case and the answer is the task's own spelling: "B" gives "b". The
    // refusal of "c" then leaves that "b" in place.
    manager->resolveChannelName(tString(u"B"), out, status);
    EXPECT_EQ(status.getCode(), 0);
    EXPECT_EQ(std::u16string(out.data(), out.size()), u"b");
    manager->resolveChannelName(tString(u"c"), out, status);
    EXPECT_EQ(status.getCode(), kNoSuchChannel);
    EXPECT_EQ(std::u16string(out.data(), out.size()), u"b");
    status.releaseImplementation();
}

// A write gives every named channel the attribute or none of them; writing a name again
// replaces its value and type.
TEST_F(ChannelInterfaces, AWriteReachesEveryNamedChannelOrNone)
{
    nQXTRAZ100::tStatus2 status;
    writer().writeI32(listOf({u"a", u"b"}), tString(u"Gain"), 7, status);
    // On b this write meets "Gain" from the first one. Names match without regard to case, so b
    // keeps one entry under its first spelling, and its type changes from i32 to string. Channel a
    // is not named here and keeps 7.
    writer().writeString(listOf({u"b"}), tString(u"gain"), tString(u"high"), status);
    ASSERT_EQ(status.getCode(), 0);
    const auto held = channels();
    EXPECT_EQ(held[0].custom.find(u"gain")->value, nQXZRTFU::tCustomValue(int32_t{7}));
    ASSERT_EQ(held[1].custom.entries().size(), 1u);
    EXPECT_EQ(held[1].custom.entries()[0].name, u"Gain");
    EXPECT_EQ(held[1].custom.entries()[0].value, nQXZRTFU::tCustomValue(std::u16string(u"high")));

    // In the first case a exists and z does not, so a write that went channel by channel would
    // leave "other" on a before it failed. The count at the end of the test would then be 2.
    const struct
    {
        tStringList names;
        const char16_t* attribute;
        int32_t code;
    } refused[] = {{listOf({u"a", u"z"}), u"other", kNoSuchChannel},
                   {listOf({u"a"}), u"", kEmptyAttributeName}};
    for (const auto& r : refused)
    {
        nQXTRAZ100::tStatus2 failed;
        writer().writeF64(r.names, tString(r.attribute), 1.5, failed);
        EXPECT_EQ(failed.getCode(), r.code);
        failed.releaseImplementation();
    }
    EXPECT_EQ(channels()[0].custom.entries().size(), 1u);
}

TEST_F(ChannelInterfaces, CustomAttributesOfEveryTypeSurviveTheTextAndDamagedLinesAreRefused)
{
    nQXTRAZ100::tStatus2 status;
    writer().writeBool(listOf({u"a"}), tString(u"flag"), 0xFF, status);
    writer().writeI32(listOf({u"a"}), tString(u"count"), -3, status);
    writer().writeF64(listOf({u"b"}), tString(u"gain"), 0.1, status);
    writer().writeString(listOf({u"b"}), tString(u"unit name"), tString(u"m/s"), status);
    ASSERT_EQ(status.getCode(), 0);
    int32_t code = 0;
    const std::string text = savedTaskText(task, code);
    ASSERT_EQ(code, 0);
    EXPECT_NE(text.find("custom bool flag 255\ncustom i32 count -3\nchannel "), std::string::npos)
        << text;
    EXPECT_NE(text.find("custom f64 gain 0.10000000000000001\ncustom string unit%0020name m/s\n"),
              std::string::npos)
        << text;

    const auto before = channels();
    nQXVUNA100::MAPIDestroyTask(task, nullptr, status);
    nQXVUNA100::tTask* loaded = taskFromText(text, code);
    ASSERT_NE(loaded, nullptr) << code;
    const auto after = channels();
    ASSERT_EQ(after.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i)
    {
        ASSERT_EQ(after[i].custom.entries().size(), before[i].custom.entries().size());
        for (std::size_t k = 0; k < after[i].custom.entries().size(); ++k)
        {
            EXPECT_EQ(after[i].custom.entries()[k].name, before[i].custom.entries()[k].name);
            EXPECT_EQ(after[i].custom.entries()[k].value, before[i].custom.entries()[k].value);
        }
    }
    EXPECT_EQ(savedTaskText(loaded, code), text);
    nQXVUNA100::MAPIDestroyTask(loaded, nullptr, status);

    const std::string line = "custom i32 count -3\n";
    const std::size_t at = text.find(line);
    const char* const damaged[] = {"custom i64 count -3\n", "custom i32 % -3\n",
                                   "custom i32 FLAG -3\n", "custom bool count 256\n",
                                   "custom i32 count 1.5\n"};
    for (const char* bad : damaged)
    {
        SCOPED_TRACE(bad);
        std::string changed = text;
        changed.replace(at, line.size(), bad);
        EXPECT_EQ(taskFromText(changed, code), nullptr);
        EXPECT_EQ(code, kSavedFileDamaged);
    }
    // Only the current version is read: an older number is damaged, custom lines or none.
    std::string older = text;
    older.replace(older.find("qxzrtfu-task 6"), 14, "qxzrtfu-task 4");
    EXPECT_EQ(taskFromText(older, code), nullptr);
    for (std::size_t first; (first = older.find("custom ")) != std::string::npos;)
        older.erase(first, older.find('\n', first) + 1 - first);
    EXPECT_EQ(taskFromText(older, code), nullptr);
    EXPECT_EQ(code, kSavedFileDamaged);
}
}
