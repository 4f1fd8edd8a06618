// The rows of every export: a call with a distinct marker per parameter (strings, integers,
// doubles, flag bytes 1, 2, 0x80 and 0xFF) and the framework operation's slots in the order
// the framework declares them. A new family adds its rows here.
#include "exportCalls.h"
#include "createChannelFunctions/creatorTable.h"

#include <cstring>
#include <gtest/gtest.h>

namespace qxcalls
{
namespace
{
using K = tEffect;
using U = tUses;

template <class T>
uint64_t bits(T* pointer)
{
    return reinterpret_cast<uintptr_t>(pointer);
}

// The simulation refuses every file format but its own text (0).
constexpr int32_t kUnsupportedFormat = -209008;
constexpr uint32_t kVerify = 2;            // a control action that changes a created task
constexpr uint32_t kClearExpiration = 1;   // a watchdog action the simulation accepts

void resultIsOne(const tSite&, uint64_t result) { EXPECT_EQ(result, 1u); }
void flagIsOne(const tSite& site, uint64_t) { EXPECT_EQ(site.flag, 1); }
void flagIsZero(const tSite& site, uint64_t) { EXPECT_EQ(site.flag, 0); }
void newHandle(const tSite&, uint64_t result) { EXPECT_NE(result, 0u); }
void noHandle(const tSite&, uint64_t result) { EXPECT_EQ(result, 0u); }
void textHandedOver(const tSite& site, uint64_t) { EXPECT_FALSE(site.text.text().empty()); }
void timeHandedOver(const tSite& site, uint64_t)
{
    EXPECT_EQ(std::memcmp(&site.time, kTimestampBytes, sizeof site.time), 0);
}
}

const std::vector<tExportCall>& exportCalls()
{
    static const std::vector<tExportCall> rows = {
        // The context's name reaches the framework only in MAPICreateTask: its row below
        // checks the name the scene's context was created with.
        {"qxzertaQOR_createContext", "", U::context, K::makesContext,
         [](tSite& s) { return bits(qxzertaQOR_createContext("context marker", s.status)); },
         nullptr, {}, 0, newHandle},
        {"qxzertaQOR_destroyContext", "", U::context, K::destroysHandle,
         [](tSite& s) { qxzertaQOR_destroyContext(s.context, s.status); return uint64_t{0}; },
         nullptr, {}, 0, nullptr},

        {"qxzertaQOR_createTask", "", U::context, K::makesTask,
         [](tSite& s) {
             return bits(qxzertaQOR_createTask(s.context, "name 1", "second 2", "third 3",
                                               0xFFFFFFF1, s.status));
         },
         "MAPICreateTask",
         {someAddress(), text("name 1"), text("second 2"), text("third 3"), none(),
          text(kContextName), unsignedValue(5)},
         0, newHandle},
        {"qxzertaQOR_createTaskFromString", "", U::context, K::makesTask,
         [](tSite& s) {
             return bits(qxzertaQOR_createTaskFromString(s.context, tScene::taskText().c_str(), 0,
                                                         "second 4", s.status));
         },
         "MAPICreateTaskFromString",
         {someAddress(), taskText(), unsignedValue(0), text("second 4"), none(),
          unsignedValue(4)},
         0, newHandle},
        {"qxzertaQOR_createTaskFromString", "in a format the framework lacks", U::context,
         K::makesTask,
         [](tSite& s) {
             return bits(qxzertaQOR_createTaskFromString(s.context, tScene::taskText().c_str(), 7,
                                                         "second 5", s.status));
         },
         "MAPICreateTaskFromString",
         {someAddress(), taskText(), unsignedValue(7), text("second 5"), none(),
          unsignedValue(4)},
         kUnsupportedFormat, noHandle},
        {"qxzertaQOR_loadTask", "", U::context, K::makesTask,
         [](tSite& s) { return bits(qxzertaQOR_loadTask(s.context, kSavedTaskName, s.status)); },
         "MAPILoadTask", {someAddress(), text(kSavedTaskName)}, 0, newHandle},
        {"qxzertaQOR_createWatchdogTimerTask", "", U::context, K::makesTask,
         [](tSite& s) {
             return bits(qxzertaQOR_createWatchdogTimerTask(s.context, "name 6", "Dev7", s.status));
         },
         "CreateWatchdogTimerTask",
         {someAddress(), text("name 6"), text("Dev7"), none(), unsignedValue(4)}, 0, newHandle},
        {"qxzertaQOR_createSwitchScanlist", "", U::context, K::makesTask,
         [](tSite& s) {
             return bits(qxzertaQOR_createSwitchScanlist(s.context, "name 8", "sw/ch9->com9",
                                                         s.status));
         },
         "MAPICreateSwitchScanlist",
         {someAddress(), text("name 8"), text("sw/ch9->com9"), none(), unsignedValue(4)}, 0,
         newHandle},

        {"qxzertaQOR_destroyTask", "", U::plainTask, K::destroysHandle,
         [](tSite& s) { qxzertaQOR_destroyTask(s.task, s.status); return uint64_t{0}; },
         "MAPIDestroyTask", {theTask(), none()}, 0, nullptr},
        {"qxzertaQOR_controlTask", "", U::plainTask, K::none,
         [](tSite& s) { qxzertaQOR_controlTask(s.task, kVerify, &s.flag, s.status); return uint64_t{0}; },
         "MAPIControl130", {theTask(), unsignedValue(kVerify)}, 0, flagIsOne},
        {"qxzertaQOR_abortTask", "", U::runningTask, K::none,
         [](tSite& s) { qxzertaQOR_abortTask(s.task, s.status); return uint64_t{0}; },
         "MAPIAbort", {theTask()}, 0, nullptr},
        {"qxzertaQOR_waitUntilTaskDone", "", U::plainTask, K::none,
         [](tSite& s) { qxzertaQOR_waitUntilTaskDone(s.task, 2.75, s.status); return uint64_t{0}; },
         "MAPIWaitUntilDone", {theTask(), real(2.75)}, 0, nullptr},
        {"qxzertaQOR_isTaskDone", "", U::plainTask, K::none,
         [](tSite& s) { return uint64_t{qxzertaQOR_isTaskDone(s.task, s.status)}; },
         "MAPIIsTaskDone", {theTask(), unsignedValue(0)}, 0, resultIsOne},
        {"qxzertaQOR_configureLogging", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_configureLogging(s.task, "path 10.log", 11, "group 12", 13, s.status);
             return uint64_t{0};
         },
         "MAPIConfigureLogging",
         {theTask(), text("path 10.log"), signedValue(11), text("group 12"), signedValue(13)}, 0,
         nullptr},
        {"qxzertaQOR_saveTask", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_saveTask(s.task, "saved as 14", "author 15", 1, 2, 0x80, 0xFF, s.status);
             return uint64_t{0};
         },
         "MAPISaveTask",
         {theTask(), text("saved as 14"), text("author 15"), unsignedValue(1), unsignedValue(2),
          unsignedValue(0x80), unsignedValue(0xFF)},
         0, nullptr},
        {"qxzertaQOR_saveTaskToString", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_saveTaskToString(s.task, "file:///url16", "second 17", 0, s.text.get(),
                                         s.status);
             return uint64_t{0};
         },
         "MAPISaveTaskToString",
         {text("file:///url16"), theTask(), text("second 17"), unsignedValue(0)}, 0,
         textHandedOver},
        {"qxzertaQOR_saveTaskToString", "in a format the framework lacks", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_saveTaskToString(s.task, "file:///url18", "second 19", 9, s.text.get(),
                                         s.status);
             return uint64_t{0};
         },
         "MAPISaveTaskToString",
         {text("file:///url18"), theTask(), text("second 19"), unsignedValue(9)},
         kUnsupportedFormat, nullptr},
        {"qxzertaQOR_saveChannel", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_saveChannel(s.task, "channel 20", "saved as 21", "author 22", 0xFF, 0x80,
                                    2, 1, s.status);
             return uint64_t{0};
         },
         "MAPISaveChannel",
         {theTask(), text("channel 20"), text("saved as 21"), text("author 22"),
          unsignedValue(0xFF), unsignedValue(0x80), unsignedValue(2), unsignedValue(1)},
         0, nullptr},
        {"qxzertaQOR_startNewFile", "", U::loggingTask, K::none,
         [](tSite& s) { qxzertaQOR_startNewFile(s.task, "path 23.log", s.status); return uint64_t{0}; },
         "MAPIStartNewFile", {theTask(), text("path 23.log")}, 0, nullptr},
        {"qxzertaQOR_waitForNextSampleClock", "", U::runningTask, K::none,
         [](tSite& s) {
             qxzertaQOR_waitForNextSampleClock(s.task, 3.5, &s.flag, s.status);
             return uint64_t{0};
         },
         "waitForNextSampleClock", {theTask(), real(3.5)}, 0, flagIsZero},
        {"qxzertaQOR_waitForValidTimestamp", "", U::runningTask, K::none,
         [](tSite& s) {
             qxzertaQOR_waitForValidTimestamp(s.task, 24, 4.25, &s.time, s.status);
             return uint64_t{0};
         },
         "MAPIWaitForValidTimestamp", {theTask(), signedValue(24), real(4.25)}, 0, timeHandedOver},
        {"qxzertaQOR_controlWatchdogTask", "", U::watchdogTask, K::none,
         [](tSite& s) {
             qxzertaQOR_controlWatchdogTask(s.task, kClearExpiration, s.status);
             return uint64_t{0};
         },
         "WatchdogControl1620", {theTask(), unsignedValue(kClearExpiration), unsignedValue(0)}, 0,
         nullptr},
    };
    static const std::vector<tExportCall> withCreators = [] {
        std::vector<tExportCall> all = rows;
        for (const tExportCall& row : qxcreators::exportRows()) all.push_back(row);
        return all;
    }();
    return withCreators;
}
}
