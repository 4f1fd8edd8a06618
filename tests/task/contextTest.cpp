// The context record: its name behind its tag, a warning and an error held, allocation failures.
#include "qxzertaQOR/Context.h"

#include "host/hostStatusRecord.h"
#include "qxqoru/allocatorControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>

namespace
{
using qxhost::HostStatusRecord;

// parse throws on malformed text, so each use also requires the record to hold valid JSON.
nlohmann::json report(const HostStatusRecord& status) { return nlohmann::json::parse(status.text()); }

// Each test must end with as many live blocks as it began with, so a handle that is not destroyed
// fails the test in TearDown. The reset there also disarms an allocation failure that was never
// reached.
class ContextTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXQORUControl::resetAllocator();
        blocks = nQXQORUControl::liveBlocks();
    }
    void TearDown() override
    {
        nQXQORUControl::resetAllocator();
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
    }
    int64_t blocks = 0;
};

TEST_F(ContextTest, KeepsItsNameAnEmptyOneIncludedBehindItsTag)
{
    // The last row turns the two bytes of ü and the three bytes of € into one UTF-16 unit each.
    const struct
    {
        const char* utf8;
        std::u16string wide;
    } names[] = {{"", u""}, {"lab", u"lab"}, {"Pr\xC3\xBC" "fstand \xE2\x82\xAC 12", u"Prüfstand € 12"}};
    for (const auto& name : names)
    {
        SCOPED_TRACE(name.utf8);
        HostStatusRecord status;
        qxzertaQOR_Context* handle = qxzertaQOR_createContext(name.utf8, status);
        ASSERT_NE(handle, nullptr);
        EXPECT_EQ(status.status.code, 0);
        // The handle is the address of the Context itself, so the cast gives access to its fields.
        const auto* context = reinterpret_cast<const qxzertaQOR::Context*>(handle);
        EXPECT_EQ(std::u16string(context->name.data(), context->name.size()), name.wide);
        // Comparing bytes in memory pins the order in which the tag is laid out, whatever integer
        // value that makes.
        EXPECT_EQ(std::memcmp(&context->tag, "CROQ", 4), 0);
        qxzertaQOR_destroyContext(handle, status);
        EXPECT_EQ(status.status.code, 0);
    }
}

TEST_F(ContextTest, AWarningStaysAndARecordHoldingAnErrorKeepsTheHandleAlive)
{
    HostStatusRecord warned(5);
    qxzertaQOR_Context* handle = qxzertaQOR_createContext("lab", warned);
    ASSERT_NE(handle, nullptr);
    EXPECT_EQ(warned.status.code, 5);

    const int64_t live = nQXQORUControl::liveBlocks();
    HostStatusRecord failed(-1);
    // With an error already in the record the call does nothing, so the handle stays valid and
    // still has to be destroyed with another record. Otherwise its blocks would leak.
    qxzertaQOR_destroyContext(handle, failed);
    EXPECT_EQ(nQXQORUControl::liveBlocks(), live);

    HostStatusRecord clean;
    qxzertaQOR_destroyContext(handle, clean);
    EXPECT_EQ(clean.status.code, 0);
    EXPECT_LT(nQXQORUControl::liveBlocks(), live);
}

TEST_F(ContextTest, EveryAllocationFailureIsReportedAndLeavesNothing)
{
    // The allocations of createContext, in order: the temporary's buffer, the record, the
    // buffer of its name.
    const struct
    {
        int32_t code;
        const char* constant;  // null: none
        const char* file;
    } expected[] = {
        {-50352, nullptr, "contextFunctions.cpp"},
        {-52000, "qxaqorerr_memoryFull", "contextFunctions.cpp"},
        {-50352, nullptr, "Context.cpp"},
    };
    // Each round fails one allocation later, and expected[n - 1] is the report for it. When the
    // third fails, the temporary's buffer and the record already exist, and both must be gone
    // again for the block count to match.
    for (uint64_t n = 1; n <= 3; ++n)
    {
        SCOPED_TRACE(n);
        nQXQORUControl::failAllocationNumber(n);
        HostStatusRecord status;
        EXPECT_EQ(qxzertaQOR_createContext("lab", status), nullptr);
        EXPECT_EQ(status.status.code, expected[n - 1].code);
        const auto failure = report(status);
        if (expected[n - 1].constant == nullptr)
            EXPECT_FALSE(failure.contains("error_constant"));
        else
            EXPECT_EQ(failure["error_constant"], expected[n - 1].constant);
        EXPECT_EQ(failure["file"], expected[n - 1].file);
        EXPECT_EQ(nQXQORUControl::liveBlocks(), blocks);
    }
    // Success here proves that the table is complete: a fourth allocation in createContext would
    // fail and return null.
    nQXQORUControl::failAllocationNumber(4);  // past the last one: it works
    HostStatusRecord status;
    qxzertaQOR_Context* handle = qxzertaQOR_createContext("lab", status);
    EXPECT_NE(handle, nullptr);
    qxzertaQOR_destroyContext(handle, status);
}
}
