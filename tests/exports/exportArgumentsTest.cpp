// Every export with a valid handle and a distinct marker per parameter: the framework's call
// log must show the row's operation, once, with each marker in its own slot, and the call must
// end as the row says; every C export has a row that succeeds.
#include "exportCalls.h"
#include "host/hostStatusRecord.h"

#include "qxzrtfu/frameworkControl.h"

#include <algorithm>
#include <gtest/gtest.h>

#include <fstream>
#include <filesystem>
#include <set>
#include <string>

namespace
{
using nQXZRTFUControl::tArgument;
using qxcalls::tExportCall;
using qxcalls::tSlot;

class ExportArguments : public qxcalls::tRowTest
{
};

void expectSlot(const tSlot& slot, const tArgument& logged, const void* task)
{
    switch (slot.kind)
    {
    case tSlot::tKind::exact:
        EXPECT_EQ(logged, slot.value);
        break;
    case tSlot::tKind::theTask:
        ASSERT_NE(task, nullptr);
        EXPECT_EQ(logged, tArgument(task));
        break;
    case tSlot::tKind::someAddress:
        EXPECT_TRUE(std::holds_alternative<const void*>(logged));
        break;
    case tSlot::tKind::taskText:
    {
        const std::string& text = qxcalls::tScene::taskText();
        EXPECT_EQ(logged, tArgument(std::u16string(text.begin(), text.end())));
        break;
    }
    }
}

TEST_P(ExportArguments, EachMarkerReachesItsOwnSlot)
{
    const tExportCall& row = GetParam();
    qxcalls::tScene scene;
    ASSERT_TRUE(scene.ready());
    const void* task = scene.frameworkTask(row.uses);  // a destroy takes it away
    nQXZRTFUControl::clearCallLog();

    qxhost::HostStatusRecord status;
    const uint64_t result = scene.run(row, status);

    EXPECT_EQ(status.status.code, row.code) << status.text();
    if (row.handBack != nullptr) row.handBack(scene.site(), result);
    const auto log = nQXZRTFUControl::callLog();
    if (row.operation == nullptr)
    {
        EXPECT_TRUE(log.empty());
        return;
    }
    ASSERT_FALSE(log.empty());
    EXPECT_EQ(nQXZRTFUControl::callCount(row.operation), row.operationCalls);
    // The operation's own call: calls the framework makes inside it (a lookup parsing its
    // names) may follow it in the log.
    const auto found = std::find_if(log.rbegin(), log.rend(), [&](const auto& logged) {
        return logged.operation == row.operation;
    });
    ASSERT_NE(found, log.rend());
    const nQXZRTFUControl::tCall& call = *found;
    ASSERT_EQ(call.arguments.size(), row.slots.size());
    for (size_t i = 0; i < row.slots.size(); ++i)
    {
        SCOPED_TRACE("slot " + std::to_string(i));
        expectSlot(row.slots[i], call.arguments[i], task);
    }
}

INSTANTIATE_TEST_SUITE_P(EveryExport, ExportArguments, ::testing::ValuesIn(qxcalls::exportCalls()),
                         [](const auto& info) { return qxcalls::testName(info.param); });

TEST(ExportArgumentRows, EveryCExportHasARowThatSucceeds)
{
    std::set<std::string> succeeding;
    for (const tExportCall& row : qxcalls::exportCalls())
        if (row.code == 0) succeeding.insert(row.name);
    std::ifstream list(QX_SOURCE_DIR "/codegen/qxzertaQOR/exports.txt");
    ASSERT_TRUE(list.good());
    std::set<std::string> cExports;
    for (std::string line; std::getline(list, line);)
        if (line.rfind("qxzertaQOR_", 0) == 0) cExports.insert(line);  // not the C++ functions
    EXPECT_EQ(succeeding, cExports);
}
}
