// Every export against the rules of the common road, driven by the generated table: a record
// that already holds an error stops it at once, a null pointer is refused with -52005, a
// handle of the wrong kind with -200088, and none of these reaches the framework.
#include "exportSweepTable.h"
#include "host/hostStatusRecord.h"

#include "qxqoru/allocatorControl.h"
#include "qxzrtfu/frameworkControl.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <cstring>
#include <string>

namespace
{
using qxsweep::tExport;
using qxsweep::tRole;

// Stands in for every argument that is not under test: zero bytes, so a value reads as 0, a
// string as "" and a record's tag as no tag at all.
alignas(16) unsigned char dummy[512];

// Handles of each kind, made and destroyed through the exports.
struct tHandles
{
    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;
    qxzertaQOR_TimingSource* timingSource = nullptr;

    tHandles()
    {
        qxhost::HostStatusRecord status;
        context = qxzertaQOR_createContext("sweep", status);
        task = qxzertaQOR_createTask(context, "sweep task", "", "", 0, status);
        timingSource = qxzertaQOR_createTimingSource(task, status);
        EXPECT_EQ(status.status.code, 0);
        EXPECT_NE(task, nullptr);
        EXPECT_NE(timingSource, nullptr);
    }
    ~tHandles()
    {
        qxhost::HostStatusRecord status;
        qxzertaQOR_destroyTimingSource(timingSource, status);
        qxzertaQOR_destroyTask(task, status);
        qxzertaQOR_destroyContext(context, status);
    }
    // Handles of every kind but `role`'s own.
    std::vector<void*> otherThan(tRole role) const
    {
        std::vector<void*> others;
        if (role != tRole::contextHandle) others.push_back(context);
        if (role != tRole::taskHandle) others.push_back(task);
        if (role != tRole::timingSourceHandle) others.push_back(timingSource);
        return others;
    }
};

bool isHandle(tRole role)
{
    return role == tRole::contextHandle || role == tRole::taskHandle ||
           role == tRole::timingSourceHandle;
}

// A value that must not be 0 gets a 1, so that the check under test is the one that speaks.
const uint64_t nonZero = 1;

std::vector<void*> dummyArguments(const tExport& e)
{
    std::vector<void*> arguments(e.parameters.size() + 1, dummy);
    for (size_t i = 0; i < e.parameters.size(); ++i)
        if (e.parameters[i].role == tRole::nonZeroValue)
            arguments[i] = const_cast<uint64_t*>(&nonZero);
    return arguments;
}

std::string errorConstant(const qxhost::HostStatusRecord& status)
{
    const auto report = nlohmann::json::parse(status.text(), nullptr, false);
    if (report.is_discarded() || !report.contains("error_constant")) return "";
    return report["error_constant"].get<std::string>();
}

class ExportSweep : public ::testing::TestWithParam<tExport>
{
protected:
    void SetUp() override
    {
        std::memset(dummy, 0, sizeof dummy);
        nQXQORUControl::resetAllocator();
        nQXZRTFUControl::reset();
        nQXZRTFUControl::setCallLogging(true);
    }
    void TearDown() override { nQXZRTFUControl::reset(); }
};

TEST_P(ExportSweep, ARecordHoldingAnErrorStopsItAtOnce)
{
    const tExport& e = GetParam();
    const std::string text = R"({"file":"host.c","line":7})";
    qxhost::HostStatusRecord status(-1, text, 64);
    const qxerr_Status before = status.status;
    const std::vector<char> bytes(status.status.json, status.status.json + 64);
    const uint64_t allocations = nQXQORUControl::allocationCount();

    const uint64_t result = e.call(dummyArguments(e).data(), status);

    EXPECT_EQ(result, 0u);
    EXPECT_EQ(std::memcmp(&before, &status.status, sizeof before), 0);
    EXPECT_EQ(std::vector<char>(status.status.json, status.status.json + 64), bytes);
    EXPECT_TRUE(status.asked.empty());
    EXPECT_EQ(nQXQORUControl::allocationCount(), allocations);
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
}

TEST_P(ExportSweep, ANullPointerIsRefused)
{
    const tExport& e = GetParam();
    for (size_t i = 0; i < e.parameters.size(); ++i)
    {
        const auto& parameter = e.parameters[i];
        if (parameter.role == tRole::value) continue;
        SCOPED_TRACE(parameter.name);
        if (parameter.role == tRole::nonZeroValue)
        {
            // Its null is 0: refused like a null pointer, before any handle is looked at.
            std::vector<void*> arguments = dummyArguments(e);
            arguments[i] = dummy;
            qxhost::HostStatusRecord status;
            EXPECT_EQ(e.call(arguments.data(), status), 0u);
            EXPECT_EQ(status.status.code, -52005);
            EXPECT_EQ(errorConstant(status), "qxaqorerr_invalidParameter");
            EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
            continue;
        }
        std::vector<void*> arguments = dummyArguments(e);
        arguments[i] = nullptr;
        qxhost::HostStatusRecord status;

        const uint64_t result = e.call(arguments.data(), status);

        EXPECT_EQ(result, 0u);
        if (parameter.nullIgnored)
        {
            EXPECT_EQ(status.status.code, 0);
            EXPECT_EQ(status.status.json, nullptr);
        }
        else
        {
            EXPECT_EQ(status.status.code, -52005);
            EXPECT_EQ(errorConstant(status), "qxaqorerr_invalidParameter");
        }
        EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    }
}

TEST_P(ExportSweep, AHandleOfTheWrongKindIsRefused)
{
    const tExport& e = GetParam();
    const tHandles handles;
    nQXZRTFUControl::clearCallLog();
    for (size_t i = 0; i < e.parameters.size(); ++i)
    {
        const auto& parameter = e.parameters[i];
        if (!isHandle(parameter.role)) continue;
        SCOPED_TRACE(parameter.name);
        for (void* wrong : handles.otherThan(parameter.role))
        {
            std::vector<void*> arguments = dummyArguments(e);
            arguments[i] = wrong;
            qxhost::HostStatusRecord status;

            const uint64_t result = e.call(arguments.data(), status);

            EXPECT_EQ(result, 0u);
            EXPECT_EQ(status.status.code, -200088);
            EXPECT_EQ(errorConstant(status), "nQXKWEN::kErrorInvalidTask");
            EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
        }
    }
}

}

namespace qxsweep
{
void PrintTo(const tExport& e, std::ostream* out) { *out << e.name; }
}

namespace
{
std::string exportName(const ::testing::TestParamInfo<tExport>& info) { return info.param.name; }

INSTANTIATE_TEST_SUITE_P(EveryExport, ExportSweep, ::testing::ValuesIn(qxsweep::sweepExports()),
                         exportName);
}
