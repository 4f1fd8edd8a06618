// Careless C hosts: a zero record, a reallocJson that does not zero what it adds, and a record
// carrying a large framework description back into an export.
#include "carelessHost.h"
#include "host/hostStatusRecord.h"

#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/tGenericStatusDescription.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <string>

namespace
{
using qxhost::HostStatusRecord;

constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kWarning = 5;

class CarelessHost : public ::testing::Test
{
protected:
    void SetUp() override { nQXZRTFUControl::reset(); }
    void TearDown() override { nQXZRTFUControl::reset(); }
};

TEST_F(CarelessHost, ZeroRecordTakesTheCodeAndNoText)
{
    struct Case
    {
        const char* name;
        int32_t before;
        int32_t after;
    };
    const Case cases[] = {
        {nullptr, 0, kInvalidParameter},
        {nullptr, kWarning, kInvalidParameter},  // an error takes the place of a warning
        {nullptr, -1, -1},                       // an error stays
        {"lab", kWarning, kWarning},
        {"lab", 0, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << (c.name ? c.name : "null") << " from " << c.before);
        const CarelessOutcome outcome = zeroRecordCreateContext(c.name, c.before);
        EXPECT_EQ(outcome.code, c.after);
        EXPECT_FALSE(outcome.textWritten);
    }
}

// Merges of the library's own records, the framework's errors and a destroy all meet the
// zero record too.
TEST_F(CarelessHost, ZeroRecordsLiveATaskThrough)
{
    int32_t codes[7];
    EXPECT_FALSE(zeroRecordTaskLife(codes));
    EXPECT_EQ(codes[0], 0);
    EXPECT_EQ(codes[1], 0);
    EXPECT_LT(codes[2], 0);  // the framework refuses a second task of the name
    for (int i = 3; i < 7; ++i) EXPECT_EQ(codes[i], 0) << i;
    EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
}

TEST_F(CarelessHost, NonZeroingReallocIsAskedOnceAndTheCodeKept)
{
    HostStatusRecord sound;
    qxzertaQOR_createContext(nullptr, sound);
    ASSERT_EQ(sound.status.code, kInvalidParameter);
    const std::string full = sound.text();

    for (const uint32_t first : {0u, 4u, 16u, 64u})
    {
        SCOPED_TRACE(first);
        const CarelessOutcome outcome = sloppyHostCreateContext(first);
        EXPECT_EQ(outcome.code, kInvalidParameter);
        EXPECT_LE(outcome.growths, 1u);
        EXPECT_LT(outcome.capacity, 2 * (full.size() + 2));
        // What was written is whole: the first items of the sound report, closed.
        if (first == 0) continue;  // the first buffer was all the host's garbage
        const std::string text = outcome.text;
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(nlohmann::json::accept(text)) << text;
        EXPECT_EQ(full.rfind(text.substr(0, text.size() - 1), 0), 0u) << text;
    }
}

// The record a host holds after a call that warned with a description of many entries goes
// back into the next call and comes out as it went in.
TEST_F(CarelessHost, LargeCarriedDescriptionIsDecodedAndKept)
{
    HostStatusRecord setup;
    qxzertaQOR_Context* context = qxzertaQOR_createContext("lab", setup);
    qxzertaQOR_Task* task = qxzertaQOR_createTask(context, "carrier", "", "", 0, setup);
    ASSERT_NE(task, nullptr);
    const uint8_t cleanDone = qxzertaQOR_isTaskDone(task, setup);

    nQXKWEN100::tGenericStatusDescription description;
    for (int32_t usage = 0; usage < 80000; ++usage)
    {
        const std::u16string text = u"Dev1/ai" + std::u16string(1, char16_t(u'0' + usage % 10));
        ASSERT_TRUE(description.set(usage * 7 - 40000, nQXZRTS100::tString(text.c_str())));
    }
    nQXZRTFUControl::tFailure warning;
    warning.code = kWarning;
    warning.when = nQXZRTFUControl::tWhen::afterWork;
    warning.description = &description;
    nQXZRTFUControl::failCall("MAPIIsTaskDone", warning);
    HostStatusRecord warned;
    qxzertaQOR_isTaskDone(task, warned);
    ASSERT_EQ(warned.status.code, kWarning);
    const std::string carried = warned.text();
    ASSERT_GT(carried.size(), 80000u * 16);
    ASSERT_NE(carried.find("tStatus2_base64"), std::string::npos);

    uint8_t done = 0xFF;
    int textKept = 0;
    const CarelessOutcome outcome = carriedRecordIsTaskDone(task, kWarning, carried.c_str(), &done, &textKept);
    EXPECT_EQ(outcome.code, kWarning);
    EXPECT_EQ(done, cleanDone);
    EXPECT_TRUE(textKept);
    EXPECT_EQ(outcome.growths, 0u);

    qxzertaQOR_destroyTask(task, setup);
    qxzertaQOR_destroyContext(context, setup);
    EXPECT_EQ(setup.status.code, 0);
}
}
