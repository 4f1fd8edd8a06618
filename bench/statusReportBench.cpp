// The cost of error reports: one report into a fresh record, one more item in a 1 KiB
// report, and looking up a member of a typical report.
#include "qxerr/json.h"
#include "qxerr/statusRecord.h"

#include <benchmark/benchmark.h>

#include <string>

namespace
{
void freshRecordReport(benchmark::State& state)
{
    for (auto _ : state)
    {
        qxerr_Status status{0, 0, &qxerr::resizeStatusBuffer, nullptr};
        qxerr::setStatusWithConstant(&status, -52005, "qxaqorerr_invalidParameter", "taskFunctions.cpp",
                                     412, qxerr::kComponent);
        benchmark::DoNotOptimize(status.json);
        qxerr::resizeStatusBuffer(&status, 0);
    }
}
BENCHMARK(freshRecordReport);

// The same without the buffer's malloc and free: the writer's own share of a report.
void reportIntoExistingBuffer(benchmark::State& state)
{
    qxerr_Status status{0, 0, &qxerr::resizeStatusBuffer, nullptr};
    qxerr::resizeStatusBuffer(&status, 512);
    for (auto _ : state)
    {
        status.code = 0;
        qxerr::setStatusWithConstant(&status, -52005, "qxaqorerr_invalidParameter", "taskFunctions.cpp",
                                     412, qxerr::kComponent);
        benchmark::DoNotOptimize(status.json);
    }
    qxerr::resizeStatusBuffer(&status, 0);
}
BENCHMARK(reportIntoExistingBuffer);

// A report of about 1 KiB in a buffer with room for one more item.
std::string kibibyteReport()
{
    std::string report = "{";
    for (int i = 0; report.size() < 1000; ++i)
        report += (i == 0 ? "" : ",") + ("\"item" + std::to_string(i) + "\":\"" + std::string(24, 'v') + "\"");
    return report + "}";
}

// Each round lays the report anew; copyKibibyteReport measures that part alone, so the
// difference of the two is the cost of validating the report and inserting the item.
void copyKibibyteReport(benchmark::State& state)
{
    const std::string report = kibibyteReport();
    char buffer[2048];
    for (auto _ : state)
    {
        benchmark::DoNotOptimize(qxerr::initJsonBuffer(buffer, sizeof buffer, report.c_str()));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(copyKibibyteReport);

void addItemToKibibyteReport(benchmark::State& state)
{
    const std::string report = kibibyteReport();
    char buffer[2048];
    for (auto _ : state)
    {
        qxerr::initJsonBuffer(buffer, sizeof buffer, report.c_str());
        char* end = qxerr::findJsonInsertionPoint(buffer);
        benchmark::DoNotOptimize(qxerr::addJsonStringItem(end, "file", "taskFunctions.cpp", nullptr));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(addItemToKibibyteReport);

void findMemberInTypicalReport(benchmark::State& state)
{
    const char* report =
        R"({"error_constant":"qxaqorerr_invalidParameter","file":"taskFunctions.cpp","line":412,)"
        R"("component":"qxzertaQOR","description":{"text":"the task \u00e9 is not valid"}})";
    for (auto _ : state)
    {
        const char* component = qxerr::findJsonMember(report, "component");
        benchmark::DoNotOptimize(component);
    }
}
BENCHMARK(findMemberInTypicalReport);
}
