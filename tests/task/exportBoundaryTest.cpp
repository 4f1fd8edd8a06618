// The export boundary: the framework's outcome and description carried into the host's record.
#include "qxzertaQOR/exportBoundary.h"

#include "host/hostStatusRecord.h"
#include "qxtrazu/statusControl.h"
#include "qxtrazu/tStatus2Description.h"
#include "qxzrtfu/frameworkControl.h"
#include "qxzrtfu/taskLifecycle.h"

#include <gtest/gtest.h>

namespace
{
using qxhost::HostStatusRecord;
using namespace nQXZRTFUControl;

// Sends a framework task creation through callFramework, with the framework control told to fail
// it or let it pass, and reads what arrives in the host's status record. SetUp resets the control
// and turns call logging on, because a test reads the incoming code from the log. TearDown resets
// again and compares the live status implementations with the count taken in SetUp, so a test that
// leaves one behind fails there.
class ExportBoundary : public ::testing::Test
{
protected:
    void SetUp() override
    {
        reset();
        setCallLogging(true);
        implementations = nQXTRAZUControl::liveImplementations();
    }
    void TearDown() override
    {
        reset();
        EXPECT_EQ(nQXTRAZUControl::liveImplementations(), implementations);
    }

    // A framework creation through the boundary, as a creator export makes it.
    static void createThroughBoundary(qxerr_Status* status)
    {
        nQXVUNA100::tTask* task = nullptr;
        qxzertaQOR::tString name(u"t"), none;
        qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
            nQXVUNA100::MAPICreateTask(&task, name, none, none, nullptr, none,
                                       nQXVUNA100::tCreateTaskFlag(4), frameworkStatus);
        });
    }

    int64_t implementations = 0;
};

TEST_F(ExportBoundary, CarriesTheFrameworkOutcomeIntoTheRecord)
{
    // The planned failure is used up by one call: the second creation below succeeds with only its
    // warning.
    failCall("MAPICreateTask", {-200000});
    HostStatusRecord failed;
    createThroughBoundary(failed);
    EXPECT_EQ(failed.status.code, -200000);

    HostStatusRecord warned(5);
    createThroughBoundary(warned);
    EXPECT_EQ(warned.status.code, 5);
    EXPECT_EQ(callLog().back().incomingCode, 5);  // the warning went in with the call
    // Only the warned creation made a task; the one that failed with -200000 left none.
    EXPECT_EQ(liveTasks(), 1);
}

TEST_F(ExportBoundary, AFrameworkDescriptionBecomesTheRecordsText)
{
    int32_t made = 0;
    nQXTRAZ100::tJSONStatusDescription description;
    const char* text = R"({"device":"Dev1","reason":"simulated"})";
    description.setJSON(text, made);
    ASSERT_EQ(made, 0);
    failCall("MAPICreateTask", {-200220, tWhen::afterWork, "qxzrtfu", "device.cpp", 9, &description});

    HostStatusRecord status;
    createThroughBoundary(status);
    EXPECT_EQ(status.status.code, -200220);
    EXPECT_EQ(status.text(), text);
}
}
