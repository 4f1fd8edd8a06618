// The rows of every export: a call with a distinct marker per parameter (strings, integers,
// doubles, flag bytes 1, 2, 0x80 and 0xFF) and the framework operation's slots in the order
// the framework declares them. A new family adds its rows here.
#include "exportCalls.h"
#include "attributeFunctions/attributeRows.h"
#include "createChannelFunctions/creatorTable.h"
#include "readFunctions/readRows.h"
#include "writeFunctions/writeRows.h"

#include "qxzrtfu/simulationValues.h"

#include <cstring>
#include <gtest/gtest.h>

namespace qxcalls
{
namespace
{
using K = tEffect;
using U = tUses;

// Turns a handle into the uint64_t that a row's call returns, so that rows making pointers and
// rows making numbers share one signature. A null handle comes out as 0, which is what newHandle
// and noHandle compare against.
template <class T>
uint64_t bits(T* pointer)
{
    return reinterpret_cast<uintptr_t>(pointer);
}

// The simulation refuses every file format but its own text (0).
constexpr int32_t kUnsupportedFormat = -209008;
constexpr uint32_t kVerify = 2;            // a control action that changes a created task
constexpr uint32_t kClearExpiration = 1;   // a watchdog action the simulation accepts

// A callback object with no table: never acquired, released or invoked, so any row may leave
// its registration to the task's end.
iEveryNSamplesEventCallback everyNCallback{nullptr};
// These callbacks sit at namespace scope because a row's registration may outlive the lambda that
// made it: the registerDoneEvent row returns with its registration still in place.
iDoneEventCallback doneCallback{nullptr};
iSignalEventCallback signalCallback{nullptr};
constexpr int32_t kSampleClockSignal = 14181;  // the simulation's sample clock signal

// A scheduler action that takes every call and is its own alternate.
void ignoreError(iSchedulerAction*, int32_t, const char*) {}
iSchedulerAction* itself(iSchedulerAction* self) { return self; }
// The table is filled by position, the error handler first and the alternate second, so the order
// must follow the struct's declaration. It has static lifetime because quietAction keeps its
// address.
const iSchedulerActionTable kQuietActionTable{ignoreError, itself};
iSchedulerAction quietAction{&kQuietActionTable};

// Runs `use` on a timing source of the row's task with the quiet action, then frees it.
template <class Use>
uint64_t withTimingSource(tSite& s, Use&& use)
{
    // Creation writes to the row's own status, so a failure here surfaces in the row's code check.
    // It also logs calls of its own, two getInterface lookups, so a row that expects an empty log
    // has to clear it inside `use`.
    qxzertaQOR_TimingSource* source = qxzertaQOR_createTimingSource(s.task, s.status);
    // The action is in place before `use` runs, so whatever a row does with the source already
    // finds a scheduler action there.
    qxzertaQOR_setSchedulerAction(source, &quietAction, s.status);
    // The result is taken before the source is freed. When it is the source's own address, as in
    // the createTimingSource row, it is afterwards only a number to compare with 0 and must not be
    // turned back into a pointer.
    const uint64_t result = use(source);
    // The clean-up works on a copy of the record, so a code written by the destroy cannot replace
    // the one `use` left in s.status, which the test compares with the row's code.
    qxerr_Status quiet = *s.status;
    // The copy starts from code 0, so the destroy does not begin with an error left over from
    // `use`.
    quiet.code = 0;
    qxzertaQOR_destroyTimingSource(source, &quiet);
    return result;
}

// The functions from here to timeHandedOver are the last step of a row: the test calls them after
// checking the code, with the scene's site and the call's return value. Each looks at one of the
// two and ignores the other. This one is for exports that return their answer directly.
void resultIsOne(const tSite&, uint64_t result) { EXPECT_EQ(result, 1u); }
// For exports that answer through a pointer: the row passes &s.flag and returns 0, so the result
// says nothing and the site's flag is what has to be checked.
void flagIsOne(const tSite& site, uint64_t) { EXPECT_EQ(site.flag, 1); }
void flagIsZero(const tSite& site, uint64_t) { EXPECT_EQ(site.flag, 0); }
// Serves pointers, event registrations and observer ids alike, since each reaches it as a number
// that must not be 0. It does not check which handle came back.
void newHandle(const tSite&, uint64_t result) { EXPECT_NE(result, 0u); }
// For rows that are refused: besides the error code, the export must give back a null handle.
void noHandle(const tSite&, uint64_t result) { EXPECT_EQ(result, 0u); }
// Checks only that some text arrived through s.text, not what it says.
void textHandedOver(const tSite& site, uint64_t) { EXPECT_FALSE(site.text.text().empty()); }
void timeHandedOver(const tSite& site, uint64_t)
{
    // Compares the raw bytes of the time the export wrote with the marker bytes, so a swapped
    // field or changed byte order fails even where the struct's members might look plausible.
    EXPECT_EQ(std::memcmp(&site.time, kTimestampBytes, sizeof site.time), 0);
}

// The timing and trigger rows pass values the simulation accepts, each kind's a different one.
constexpr int32_t kFinite = QXZRTFU_ACQUISITION_FINITE;
constexpr int32_t kRising = QXZRTFU_EDGE_RISING;
// Both edges are used across the clock and digital trigger rows: the pipelined clock takes falling
// and the plain sample clock rising, for example. An export that passed a fixed edge would fail
// one of them.
constexpr int32_t kFalling = QXZRTFU_EDGE_FALLING;
constexpr int32_t kHigh = QXZRTFU_LEVEL_HIGH;
// Two polarities are needed because the export-clock row takes a polarity in two places. With high
// in the first and low in the second, exchanging them shows up in the log.
constexpr int32_t kActiveLow = QXZRTFU_POLARITY_ACTIVE_LOW;
constexpr int32_t kActiveHigh = QXZRTFU_POLARITY_ACTIVE_HIGH;
// Analog triggers take slopes and digital triggers and clocks take edges. They have separate
// constants here, so a new row should use the one that belongs to its operation.
constexpr int32_t kSlopeRising = QXZRTFU_SLOPE_RISING;
constexpr int32_t kSlopeFalling = QXZRTFU_SLOPE_FALLING;
constexpr int32_t kInside = QXZRTFU_WINDOW_INSIDE;

// `count` is the number of array entries, not of the names they denote: "Dev1/trig2:3" is one
// entry, although it stands for two terminals.
ArrayViewString namesView(const char* const* names, uint64_t count) { return {names, count}; }
// The expected names are UTF-16 because that is how the call log holds text. The match covers the
// number of entries, their order and their exact spelling.
tSlot names(std::vector<std::u16string> expected) { return exact(std::move(expected)); }
// A logged argument is a variant, and two variants are equal only if they hold the same
// alternative. The element type therefore counts as well as the numbers, just as signedValue and
// unsignedValue are not interchangeable in the rows.
tSlot slopes(std::vector<int32_t> expected) { return exact(std::move(expected)); }
// Levels are compared exactly, without a tolerance. That works because the real markers in these
// rows, such as 0.5, -0.25 or 32.5, have an exact binary form; a marker like 0.1 would fail if it
// passed through a narrower type on the way.
tSlot levels(std::vector<double> expected) { return exact(std::move(expected)); }
// The expected form of a timestamp argument: the same marker bytes that hostTimestamp gives to the
// export, held as the 16-byte array the log uses. kTimestampBytes must therefore be at least 16
// bytes long.
tSlot timestampBytes()
{
    std::array<uint8_t, 16> bytes;
    std::memcpy(bytes.data(), kTimestampBytes, bytes.size());
    return exact(bytes);
}
// The sending side of timestampBytes. The marker bytes are copied over the whole struct without
// naming its fields, so the row shows that the timestamp reaches the framework byte for byte.
qxzertaQOR_AbsoluteTime hostTimestamp()
{
    qxzertaQOR_AbsoluteTime time;
    std::memcpy(&time, kTimestampBytes, sizeof time);
    return time;
}

// Two source entries, the first denoting two names; a third slope and level go unused.
const char* const kMultiEdgeSources[] = {"Dev1/ai0:1", "Dev1/ai3"};
// One slope per source entry, plus one too many. The first two differ, so the expected list shows
// which entry each expanded slope came from.
const int32_t kMultiEdgeSlopes[] = {kSlopeRising, kSlopeFalling, kSlopeRising};
// The 9 belongs to no source. It appears in no expected list, so an export that read past the
// number of sources would fail on it.
const double kMultiEdgeLevels[] = {0.5, -0.25, 9};
// The count of 2 is the one that matters for the expansion: entry 0 denotes ai0 and ai1, and entry
// 1 denotes ai3, which makes three names from two entries.
const ArrayViewString kMultiEdgeSourcesView = {kMultiEdgeSources, 2};
const ArrayViewI32 kMultiEdgeSlopesView = {kMultiEdgeSlopes, 3};
const ArrayViewF64 kMultiEdgeLevelsView = {kMultiEdgeLevels, 3};
}

// Gives the full list of rows, built on the first call. A row holds, in order: the export's name,
// a note that tells apart two rows of one export, the kind of scene it needs, its effect on
// handles, the call, the framework operation, that operation's slots, the expected code and the
// check of what came back. A last field, the expected number of calls, is given only where it
// differs from the usual one. A null operation means that the call log must be empty.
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
             // The last argument and the slot for it differ on purpose. 0xFFFFFFF1 has bit 0 and
             // bits 4 to 31 set, yet 5, which is bits 0 and 2, is expected. Bit 0 passes through,
             // the high bits are dropped and 4 is added. That 4 is also what the other creating
             // operations log below, where the host passes no such argument.
             return bits(qxzertaQOR_createTask(s.context, "name 1", "second 2", "third 3",
                                               0xFFFFFFF1, s.status));
         },
         "MAPICreateTask",
         {someAddress(), text("name 1"), text("second 2"), text("third 3"), none(),
          text(kContextName), unsignedValue(5)},
         0, newHandle},
        {"qxzertaQOR_createTaskFromString", "", U::context, K::makesTask,
         [](tSite& s) {
             // The text is checked with a slot of its own, which widens taskText one char at a
             // time. That comparison holds as long as the scene's text is plain ASCII.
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
             // A refused call is still logged with its arguments, so the slots are checked here
             // too, including the 7. The row does not count as the export's successful one,
             // because its code is not 0; the row above does that.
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
             // The host passes only the name and the device. The last two slots are filled in by
             // the export itself, so no marker stands for them.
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
             // The two numbers are expected as signed values, and each follows the string it was
             // passed with. Every argument differs from the others, so an exchange between the
             // pairs would be seen.
             qxzertaQOR_configureLogging(s.task, "path 10.log", 11, "group 12", 13, s.status);
             return uint64_t{0};
         },
         "MAPIConfigureLogging",
         {theTask(), text("path 10.log"), signedValue(11), text("group 12"), signedValue(13)}, 0,
         nullptr},
        {"qxzertaQOR_saveTask", "", U::plainTask, K::none,
         [](tSite& s) {
             // The four flag bytes must arrive unchanged. Turning them into 0 or 1 would lose the
             // 2, 0x80 and 0xFF, and sign extension would make 0x80 and 0xFF negative or very
             // large.
             qxzertaQOR_saveTask(s.task, "saved as 14", "author 15", 1, 2, 0x80, 0xFF, s.status);
             return uint64_t{0};
         },
         "MAPISaveTask",
         {theTask(), text("saved as 14"), text("author 15"), unsignedValue(1), unsignedValue(2),
          unsignedValue(0x80), unsignedValue(0xFF)},
         0, nullptr},
        {"qxzertaQOR_saveTaskToString", "", U::plainTask, K::none,
         [](tSite& s) {
             // The framework's order differs from the export's here: the first text comes before
             // the task. The saved text comes back through s.text and is checked afterwards.
             qxzertaQOR_saveTaskToString(s.task, "file:///url16", "second 17", 0, s.text.get(),
                                         s.status);
             return uint64_t{0};
         },
         "MAPISaveTaskToString",
         {text("file:///url16"), theTask(), text("second 17"), unsignedValue(0)}, 0,
         textHandedOver},
        {"qxzertaQOR_saveTaskToString", "in a format the framework lacks", U::plainTask, K::none,
         [](tSite& s) {
             // The counterpart of createTaskFromString with an unknown format: the 9 must reach
             // the framework, and its refusal must come back as the row's code. Nothing is
             // asserted about the text.
             qxzertaQOR_saveTaskToString(s.task, "file:///url18", "second 19", 9, s.text.get(),
                                         s.status);
             return uint64_t{0};
         },
         "MAPISaveTaskToString",
         {text("file:///url18"), theTask(), text("second 19"), unsignedValue(9)},
         kUnsupportedFormat, nullptr},
        {"qxzertaQOR_saveChannel", "", U::plainTask, K::none,
         [](tSite& s) {
             // The same four flag bytes as in saveTask but in reverse order, so an export that
             // mixed up the two calls' flags would not pass by chance.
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
             // The flag is an output of the export and not an argument of the framework's
             // operation, so it has no slot and is checked through the site.
             qxzertaQOR_waitForNextSampleClock(s.task, 3.5, &s.flag, s.status);
             return uint64_t{0};
         },
         "waitForNextSampleClock", {theTask(), real(3.5)}, 0, flagIsZero},
        {"qxzertaQOR_waitForValidTimestamp", "", U::runningTask, K::none,
         [](tSite& s) {
             // The channel number and the timeout are logged; the timestamp travels the other way,
             // into s.time, and is compared byte by byte afterwards.
             qxzertaQOR_waitForValidTimestamp(s.task, 24, 4.25, &s.time, s.status);
             return uint64_t{0};
         },
         "MAPIWaitForValidTimestamp", {theTask(), signedValue(24), real(4.25)}, 0, timeHandedOver},
        {"qxzertaQOR_controlWatchdogTask", "", U::watchdogTask, K::none,
         [](tSite& s) {
             // The export takes only the action. The third slot, 0, is something it adds itself,
             // so it must stay in the expected list although the row passes nothing for it.
             qxzertaQOR_controlWatchdogTask(s.task, kClearExpiration, s.status);
             return uint64_t{0};
         },
         "WatchdogControl1620", {theTask(), unsignedValue(kClearExpiration), unsignedValue(0)}, 0,
         nullptr},
        {"qxzertaQOR_configureBurstHandshakingTimingImportClock", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_configureBurstHandshakingTimingImportClock(
                 s.task, kFinite, 25, 26.5, "/Dev1/trig1", kRising, kHigh, kActiveLow, s.status);
             return uint64_t{0};
         },
         "MAPICfgBurstHandshakingTimingImportClock",
         {theTask(), signedValue(kFinite), unsignedValue(25), real(26.5), text("/Dev1/trig1"),
          signedValue(kRising), signedValue(kHigh), signedValue(kActiveLow)},
         0, nullptr},
        {"qxzertaQOR_configureBurstHandshakingTimingExportClock", "", U::plainTask, K::none,
         [](tSite& s) {
             // One entry that is a range. The expected slot holds the same single string, so the
             // export must hand the list on without expanding it.
             static const char* const outputs[] = {"Dev1/trig2:3"};
             const ArrayViewString view = namesView(outputs, 1);
             qxzertaQOR_configureBurstHandshakingTimingExportClock(
                 s.task, kFinite, 27, 28.5, &view, kActiveHigh, kHigh, kActiveLow, s.status);
             return uint64_t{0};
         },
         "MAPICfgBurstHandshakingTimingExportClock",
         {theTask(), signedValue(kFinite), unsignedValue(27), real(28.5), names({u"Dev1/trig2:3"}),
          signedValue(kActiveHigh), signedValue(kHigh), signedValue(kActiveLow)},
         0, nullptr},
        {"qxzertaQOR_configureChangeDetectionTiming", "", U::plainTask, K::none,
         [](tSite& s) {
             // The two lists differ in length and in their lines, so passing them in the wrong
             // order cannot go unnoticed. The range in the first stays one entry, and the two
             // lines in the second stay two.
             static const char* const rising[] = {"Dev1/port0/line0:1"};
             static const char* const falling[] = {"Dev1/port1/line2", "Dev1/port1/line3"};
             const ArrayViewString risingView = namesView(rising, 1);
             const ArrayViewString fallingView = namesView(falling, 2);
             qxzertaQOR_configureChangeDetectionTiming(s.task, &risingView, &fallingView, kFinite,
                                                       29, s.status);
             return uint64_t{0};
         },
         "MAPICfgChangeDetectionTiming",
         {theTask(), names({u"Dev1/port0/line0:1"}), names({u"Dev1/port1/line2", u"Dev1/port1/line3"}),
          signedValue(kFinite), unsignedValue(29)},
         0, nullptr},
        {"qxzertaQOR_configureHandshakingTiming", "", U::plainTask, K::none,
         [](tSite& s) { qxzertaQOR_configureHandshakingTiming(s.task, kFinite, 30, s.status); return uint64_t{0}; },
         "MAPICfgHandshakingTiming", {theTask(), signedValue(kFinite), unsignedValue(30)}, 0, nullptr},
        {"qxzertaQOR_configureImplicitTiming", "", U::plainTask, K::none,
         [](tSite& s) { qxzertaQOR_configureImplicitTiming(s.task, kFinite, 31, s.status); return uint64_t{0}; },
         "MAPICfgImplicitTiming", {theTask(), signedValue(kFinite), unsignedValue(31)}, 0, nullptr},
        {"qxzertaQOR_configurePipelinedSampleClockTiming", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_configurePipelinedSampleClockTiming(s.task, "Dev1/trig0", 32.5, kFalling,
                                                            kFinite, 33, s.status);
             return uint64_t{0};
         },
         "MAPICfgPipelinedSampClkTiming",
         {theTask(), text("Dev1/trig0"), real(32.5), signedValue(kFalling), signedValue(kFinite),
          unsignedValue(33)},
         0, nullptr},
        {"qxzertaQOR_configureSampleClockTiming", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_configureSampleClockTiming(s.task, "", 34.5, kRising, kFinite, 35, s.status);
             return uint64_t{0};
         },
         "MAPICfgSampClkTiming",
         {theTask(), text(""), real(34.5), signedValue(kRising), signedValue(kFinite),
          unsignedValue(35)},
         0, nullptr},

        {"qxzertaQOR_configureAnalogEdgeReferenceTrigger", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_configureAnalogEdgeReferenceTrigger(s.task, "Dev1/ai1", kSlopeFalling, 0.5,
                                                            36, s.status);
             return uint64_t{0};
         },
         "MAPICfgAnlgEdgeRefTrig",
         {theTask(), text("Dev1/ai1"), signedValue(kSlopeFalling), real(0.5), unsignedValue(36)}, 0,
         nullptr},
        {"qxzertaQOR_configureAnalogEdgeStartTrigger", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_configureAnalogEdgeStartTrigger(s.task, "Dev2/ai7", kSlopeRising, -3.75,
                                                        s.status);
             return uint64_t{0};
         },
         "MAPICfgAnlgEdgeStartTrig",
         {theTask(), text("Dev2/ai7"), signedValue(kSlopeRising), real(-3.75)}, 0, nullptr},
        // Each source entry's slope and level repeated once per name it denotes.
        {"qxzertaQOR_configureAnalogMultiEdgeReferenceTrigger", "", U::plainTask, K::none,
         [](tSite& s) {
             // With the shared arrays, the two source entries become the single text "Dev1/ai0:1,
             // Dev1/ai3". Entry 0 denotes two names, so its rising slope and 0.5 appear twice;
             // entry 1 denotes one, so its falling slope and -0.25 appear once. That gives three
             // of each, one per name, and the 9 is left out.
             qxzertaQOR_configureAnalogMultiEdgeReferenceTrigger(
                 s.task, &kMultiEdgeSourcesView, &kMultiEdgeSlopesView, &kMultiEdgeLevelsView, 37,
                 s.status);
             return uint64_t{0};
         },
         "MAPICfgAnlgMultiEdgeRefTrig",
         {theTask(), text("Dev1/ai0:1, Dev1/ai3"), slopes({kSlopeRising, kSlopeRising, kSlopeFalling}),
          levels({0.5, 0.5, -0.25}), unsignedValue(37)},
         0, nullptr},
        {"qxzertaQOR_configureAnalogMultiEdgeStartTrigger", "", U::plainTask, K::none,
         [](tSite& s) {
             // The same expansion without the sample count. Both rows read the same constant
             // arrays, so changing one of them means changing the expected lists in both.
             qxzertaQOR_configureAnalogMultiEdgeStartTrigger(
                 s.task, &kMultiEdgeSourcesView, &kMultiEdgeSlopesView, &kMultiEdgeLevelsView,
                 s.status);
             return uint64_t{0};
         },
         "MAPICfgAnlgMultiEdgeStartTrig",
         {theTask(), text("Dev1/ai0:1, Dev1/ai3"), slopes({kSlopeRising, kSlopeRising, kSlopeFalling}),
          levels({0.5, 0.5, -0.25})},
         0, nullptr},
        {"qxzertaQOR_configureAnalogWindowReferenceTrigger", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_configureAnalogWindowReferenceTrigger(s.task, "Dev1/ai2", kInside, 2.5, 1.5,
                                                              38, s.status);
             return uint64_t{0};
         },
         "MAPICfgAnlgWindowRefTrig",
         {theTask(), text("Dev1/ai2"), signedValue(kInside), real(2.5), real(1.5), unsignedValue(38)},
         0, nullptr},
        {"qxzertaQOR_configureAnalogWindowStartTrigger", "", U::plainTask, K::none,
         [](tSite& s) {
             // The two levels differ only in sign, so both an exchange and a lost sign would be
             // caught.
             qxzertaQOR_configureAnalogWindowStartTrigger(s.task, "Dev1/ai5", kInside, 4.5, -4.5,
                                                          s.status);
             return uint64_t{0};
         },
         "MAPICfgAnlgWindowStartTrig",
         {theTask(), text("Dev1/ai5"), signedValue(kInside), real(4.5), real(-4.5)}, 0, nullptr},
        {"qxzertaQOR_configureDigitalEdgeReferenceTrigger", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_configureDigitalEdgeReferenceTrigger(s.task, "/Dev1/trig7", kFalling, 39,
                                                             s.status);
             return uint64_t{0};
         },
         "MAPICfgDigEdgeRefTrig",
         {theTask(), text("/Dev1/trig7"), signedValue(kFalling), unsignedValue(39)}, 0, nullptr},
        {"qxzertaQOR_configureDigitalEdgeStartTrigger", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_configureDigitalEdgeStartTrigger(s.task, "/Dev1/trig4", kRising, s.status);
             return uint64_t{0};
         },
         "MAPICfgDigEdgeStartTrig", {theTask(), text("/Dev1/trig4"), signedValue(kRising)}, 0,
         nullptr},
        {"qxzertaQOR_configureDigitalPatternReferenceTrigger", "", U::plainTask, K::none,
         [](tSite& s) {
             // The one entry covers line0 to line2, and the pattern has one character for each of
             // those three lines.
             static const char* const lines[] = {"Dev1/port1/line0:2"};
             const ArrayViewString view = namesView(lines, 1);
             qxzertaQOR_configureDigitalPatternReferenceTrigger(
                 s.task, &view, "01X", QXZRTFU_PATTERN_MATCHES, 40, s.status);
             return uint64_t{0};
         },
         "MAPICfgDigPatternRefTrig",
         {theTask(), names({u"Dev1/port1/line0:2"}), text("01X"),
          signedValue(QXZRTFU_PATTERN_MATCHES), unsignedValue(40)},
         0, nullptr},
        {"qxzertaQOR_configureDigitalPatternStartTrigger", "", U::plainTask, K::none,
         [](tSite& s) {
             // The lines are given from high to low, and the expected slot keeps that order, so an
             // export that sorted the names would fail.
             static const char* const lines[] = {"Dev1/port2/line7", "Dev1/port2/line0"};
             const ArrayViewString view = namesView(lines, 2);
             qxzertaQOR_configureDigitalPatternStartTrigger(
                 s.task, &view, "10", QXZRTFU_PATTERN_DOES_NOT_MATCH, s.status);
             return uint64_t{0};
         },
         "MAPICfgDigPatternStartTrig",
         {theTask(), names({u"Dev1/port2/line7", u"Dev1/port2/line0"}), text("10"),
          signedValue(QXZRTFU_PATTERN_DOES_NOT_MATCH)},
         0, nullptr},
        {"qxzertaQOR_configureTimeStartTrigger", "", U::plainTask, K::none,
         [](tSite& s) {
             const qxzertaQOR_AbsoluteTime when = hostTimestamp();
             qxzertaQOR_configureTimeStartTrigger(s.task, &when, QXZRTFU_TIMESCALE_DEVICE, s.status);
             return uint64_t{0};
         },
         "MAPICfgTimeStartTrig",
         {theTask(), timestampBytes(), signedValue(QXZRTFU_TIMESCALE_DEVICE)}, 0, nullptr},
        {"qxzertaQOR_disableReferenceTrigger", "", U::plainTask, K::none,
         [](tSite& s) { qxzertaQOR_disableReferenceTrigger(s.task, s.status); return uint64_t{0}; },
         "MAPIDisableRefTrig", {theTask()}, 0, nullptr},
        {"qxzertaQOR_disableStartTrigger", "", U::plainTask, K::none,
         [](tSite& s) { qxzertaQOR_disableStartTrigger(s.task, s.status); return uint64_t{0}; },
         "MAPIDisableStartTrig", {theTask()}, 0, nullptr},
        {"qxzertaQOR_sendSoftwareTrigger", "", U::runningTask, K::none,
         [](tSite& s) {
             qxzertaQOR_sendSoftwareTrigger(s.task, QXZRTFU_SOFTWARE_TRIGGER_ADVANCE, "trigger 41",
                                            s.status);
             return uint64_t{0};
         },
         "MAPISendSoftwareTrigger",
         {theTask(), signedValue(QXZRTFU_SOFTWARE_TRIGGER_ADVANCE), text("trigger 41")}, 0, nullptr},

        {"qxzertaQOR_registerEveryNSamplesEvent", "", U::plainTask, K::none,
         [](tSite& s) {
             // The event type 0x3125 is not logged as an argument: it selects which of the
             // framework's operations is called, and the operation's name is what checks it. The
             // options come before the callback in the export but after the address in the slots.
             // That address is only checked to be one, not to be that of everyNCallback.
             return qxzertaQOR_registerEveryNSamplesEvent(s.task, 0x3125, 25, 2, &everyNCallback,
                                                          s.status);
         },
         "registerEveryNSamplesTransferredFromBufferEvent",
         {theTask(), unsignedValue(25), someAddress(), unsignedValue(2)}, 0, newHandle},
        {"qxzertaQOR_registerDoneEvent", "", U::plainTask, K::none,
         [](tSite& s) { return qxzertaQOR_registerDoneEvent(s.task, 0xFF, &doneCallback, s.status); },
         "registerDoneStatusEvent", {theTask(), someAddress(), unsignedValue(0xFF)}, 0, newHandle},
        {"qxzertaQOR_registerSignalEvent", "", U::plainTask, K::none,
         [](tSite& s) {
             // As with the other registrations, the export's last two arguments change places: the
             // framework receives the address first and the 0x80 after it.
             return qxzertaQOR_registerSignalEvent(s.task, kSampleClockSignal, 0x80,
                                                   &signalCallback, s.status);
         },
         "registerSignalEvent",
         {theTask(), signedValue(kSampleClockSignal), someAddress(), unsignedValue(0x80)}, 0,
         newHandle},
        {"qxzertaQOR_unregisterEvent", "", U::plainTask, K::none,
         [](tSite& s) {
             // The registration is only preparation. It is logged as well, but the test looks for
             // unregisterEvent by name, so the log need not be cleared. The row passes just the
             // handle, so the export has to find the event 0x3120 from it.
             const uint64_t handle = qxzertaQOR_registerDoneEvent(s.task, 1, &doneCallback, s.status);
             qxzertaQOR_unregisterEvent(s.task, handle, s.status);
             return uint64_t{0};
         },
         "unregisterEvent", {theTask(), signedValue(0x3120)}, 0, nullptr},
        {"qxzertaQOR_createTimingSource", "", U::plainTask, K::none,
         [](tSite& s) {
             // The expected count of 2 covers the whole helper, including setting the action and
             // destroying the source, so neither of those may look the interface up again.
             return withTimingSource(s, [](qxzertaQOR_TimingSource* source) { return bits(source); });
         },
         // The pre-check and the record each look the observer manager up.
         "getInterface", {theTask(), unsignedValue(400)}, 0, newHandle, 2},
        {"qxzertaQOR_destroyTimingSource", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_TimingSource* source = qxzertaQOR_createTimingSource(s.task, s.status);
             // Creating the source calls the framework, and this row expects an empty log. Without
             // clearing it here, the preparation would be counted against the destroy.
             nQXZRTFUControl::clearCallLog();
             // The row's own status is used, unlike in withTimingSource, because here the destroy
             // is the call under test and its code must be checked.
             qxzertaQOR_destroyTimingSource(source, s.status);
             return uint64_t{0};
         },
         nullptr, {}, 0, nullptr},
        {"qxzertaQOR_setSchedulerAction", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_TimingSource* source = qxzertaQOR_createTimingSource(s.task, s.status);
             // Cleared after the creation, so the empty log speaks for setting the action and for
             // the destroy that follows it.
             nQXZRTFUControl::clearCallLog();
             qxzertaQOR_setSchedulerAction(source, &quietAction, s.status);
             qxzertaQOR_destroyTimingSource(source, s.status);
             return uint64_t{0};
         },
         nullptr, {}, 0, nullptr},
        {"qxzertaQOR_addSignalEventObserver", "", U::plainTask, K::none,
         [](tSite& s) {
             // The 0x51 has no slot, because the framework's operation is logged with one
             // argument, the observer's address. The id comes back as the result and must not be
             // 0.
             return withTimingSource(s, [&](qxzertaQOR_TimingSource* source) {
                 return uint64_t{qxzertaQOR_addSignalEventObserver(source, 0x51, s.status)};
             });
         },
         "addObserver", {someAddress()}, 0, newHandle},
        {"qxzertaQOR_removeSignalEventObserver", "", U::plainTask, K::none,
         [](tSite& s) {
             return withTimingSource(s, [&](qxzertaQOR_TimingSource* source) {
                 // The source is new, so this is its first observer, and the expected removal
                 // argument of 1 is the id it receives. Adding another observer before it would
                 // change that number.
                 const uint32_t id = qxzertaQOR_addSignalEventObserver(source, 0x51, s.status);
                 qxzertaQOR_removeSignalEventObserver(source, id, s.status);
                 return uint64_t{0};
             });
         },
         "removeObserver", {unsignedValue(1)}, 0, nullptr},
        {"qxzertaQOR_reportError", "", U::plainTask, K::none,
         [](tSite& s) {
             return withTimingSource(s, [&](qxzertaQOR_TimingSource* source) {
                 // The helper's creation has already been logged by now. Clearing the log inside
                 // the lambda leaves only the report and the helper's destroy, and neither may
                 // call the framework.
                 nQXZRTFUControl::clearCallLog();
                 // The reported error must not end up in the caller's status: the row expects code
                 // 0 although -200279 is passed in.
                 qxzertaQOR_reportError(source, -200279, "error 61", 0, s.status);
                 return uint64_t{0};
             });
         },
         nullptr, {}, 0, nullptr},
        {"qxzertaQOR_configureTimingSourceSignalFromTask", "", U::plainTask, K::none,
         [](tSite& s) {
             // The markers of the four timing source rows count upwards, "source 71" to "source
             // 74" and 0x2F to 0x32, so a value that turns up in the wrong operation can be traced
             // to its row.
             qxzertaQOR_configureTimingSourceSignalFromTask(s.task, "source 71", 0x2F, s.status);
             return uint64_t{0};
         },
         "configureTimingSourceSignalFromTask", {theTask(), text("source 71"), unsignedValue(0x2F)},
         0, nullptr},
        {"qxzertaQOR_configureTimingSourceFrequency", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_configureTimingSourceFrequency(s.task, "source 72", 0x30, s.status);
             return uint64_t{0};
         },
         "configureTimingSourceFrequency", {theTask(), text("source 72"), unsignedValue(0x30)}, 0,
         nullptr},
        {"qxzertaQOR_configureTimingSourceDigitalEdgeUsingCounter", "", U::plainTask, K::none,
         [](tSite& s) {
             // The only one of the four with a further number. Both numbers are unsigned, so their
             // different values are what shows that they keep their order.
             qxzertaQOR_configureTimingSourceDigitalEdgeUsingCounter(s.task, "source 73", 0x31, 1000,
                                                                     s.status);
             return uint64_t{0};
         },
         "configureTimingSourceDigitalEdgeUsingCounter",
         {theTask(), text("source 73"), unsignedValue(0x31), unsignedValue(1000)}, 0, nullptr},
        {"qxzertaQOR_configureTimingSourceDigitalChangeDetection", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_configureTimingSourceDigitalChangeDetection(s.task, "source 74", 0x32,
                                                                    s.status);
             return uint64_t{0};
         },
         "configureTimingSourceDigitalChangeDetection",
         {theTask(), text("source 74"), unsignedValue(0x32)}, 0, nullptr},

        // The scene's channel comes from a creation that succeeded: nothing to undo.
        {"qxzertaQOR_rollbackFailedChannelCreations", "", U::plainTask, K::none,
         [](tSite& s) {
             qxzertaQOR_rollbackFailedChannelCreations(s.task, kSceneChannel, s.status);
             return uint64_t{0};
         },
         "MAPIRollbackFailedChannelCreations", {theTask(), text(kSceneChannel)}, 0, nullptr},
        {"qxzertaQOR_setCJCParameters", "", U::plainTask, K::none,
         [](tSite& s) {
             // The operation needs a channel of the right kind, so the row first adds a
             // thermocouple channel and then names it. The creation shares the row's status, so
             // its failure would show as a wrong code, and its own calls in the log do not disturb
             // the search for MAPISetCJCParameters.
             qxzertaQOR_createAIThrmcplChannel(s.task, "Dev2/ai3", "thermo 81", 0, 100, 10143,
                                               10072, 10200, 25, "", s.adders[0].get(), s.status);
             static const char* const channels[] = {"thermo 81"};
             const ArrayViewString view = namesView(channels, 1);
             qxzertaQOR_setCJCParameters(s.task, &view, 82, "Dev2/ai6", s.status);
             return uint64_t{0};
         },
         "MAPISetCJCParameters",
         {theTask(), names({u"thermo 81"}), signedValue(82), text("Dev2/ai6")}, 0, nullptr},
        // The channel named in other letter case reaches the writer as the task holds it.
        {"qxzertaQOR_setCustomWaveformAttributeBool", "", U::plainTask, K::none,
         [](tSite& s) {
             static const char* const channels[] = {"CHANNEL 20"};
             const ArrayViewString view = namesView(channels, 1);
             // The 2 must arrive as 2 and not as 1, so the export may not reduce the flag to true
             // or false. The task itself is not among the logged arguments; the writer sees only
             // the names, the attribute and the value.
             qxzertaQOR_setCustomWaveformAttributeBool(s.task, &view, "attribute 83", 2, s.status);
             return uint64_t{0};
         },
         "writeBool", {names({u"channel 20"}), text("attribute 83"), unsignedValue(2)}, 0, nullptr},
        {"qxzertaQOR_setCustomWaveformAttributeI32", "", U::plainTask, K::none,
         [](tSite& s) {
             static const char* const channels[] = {"Channel 20"};
             const ArrayViewString view = namesView(channels, 1);
             qxzertaQOR_setCustomWaveformAttributeI32(s.task, &view, "attribute 84", -85, s.status);
             return uint64_t{0};
         },
         "writeI32", {names({u"channel 20"}), text("attribute 84"), signedValue(-85)}, 0, nullptr},
        {"qxzertaQOR_setCustomWaveformAttributeF64", "", U::plainTask, K::none,
         [](tSite& s) {
             // The exact spelling, as a plain case beside the other three rows, which change the
             // case of some or all letters. All four expect the same "channel 20".
             static const char* const channels[] = {"channel 20"};
             const ArrayViewString view = namesView(channels, 1);
             qxzertaQOR_setCustomWaveformAttributeF64(s.task, &view, "attribute 86", 8.75, s.status);
             return uint64_t{0};
         },
         "writeF64", {names({u"channel 20"}), text("attribute 86"), real(8.75)}, 0, nullptr},
        {"qxzertaQOR_setCustomWaveformAttributeString", "", U::plainTask, K::none,
         [](tSite& s) {
             static const char* const channels[] = {"cHANNEL 20"};
             const ArrayViewString view = namesView(channels, 1);
             qxzertaQOR_setCustomWaveformAttributeString(s.task, &view, "attribute 87", "value 88",
                                                         s.status);
             return uint64_t{0};
         },
         "writeString", {names({u"channel 20"}), text("attribute 87"), text("value 88")}, 0,
         nullptr},
    };
    // A second static that joins the rows above with those of the other families, once. The lambda
    // needs no capture because `rows` is itself static.
    static const std::vector<tExportCall> withCreators = [] {
        std::vector<tExportCall> all = rows;
        // A family whose rows are not appended here is not run at all. The test that compares the
        // succeeding rows with exports.txt then fails, as it also does for a row naming a C export
        // that the list lacks.
        for (const tExportCall& row : qxcreators::exportRows()) all.push_back(row);
        for (const tExportCall& row : qxattributes::exportRows()) all.push_back(row);
        for (const tExportCall& row : qxattributes::setRows()) all.push_back(row);
        for (const tExportCall& row : qxreads::exportRows()) all.push_back(row);
        for (const tExportCall& row : qxwrites::exportRows()) all.push_back(row);
        return all;
    }();
    // The reference stays valid until the program ends, so the parameterized test and the
    // completeness test can both walk the same list without copying it.
    return withCreators;
}
}
