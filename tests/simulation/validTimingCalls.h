// One valid call of each timing and trigger configure or disable operation of the simulation,
// for the tests that run every one of them.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/timingOperations.h"
#include "qxzrtfu/triggerOperations.h"

#include <functional>
#include <initializer_list>
#include <vector>

namespace validTiming
{
using nQXTRAZ100::tStatus2;
using nQXVUNA100::tTask;
using nQXZRTS100::tString;
using nQXZRTS100::tStringVector;

// Builds the framework's string vector from literals, keeping their order. An empty list gives an
// empty vector, which the change detection call uses for its second set of lines.
inline tStringVector names(std::initializer_list<const char16_t*> list)
{
    tStringVector out;
    for (const char16_t* name : list) out.push_back(tString(name));
    return out;
}

// Callers name T explicitly, so numbers<double>({1, 1, 2}) converts the integer constants to
// double; deduced from the list, T would be int.
template <class T>
nQXZRTS100::vector<T> numbers(std::initializer_list<T> list)
{
    nQXZRTS100::vector<T> out;
    for (T n : list) out.push_back(n);
    return out;
}

// Pairs an operation with a closure that runs it on whichever task and status the caller passes,
// so one list serves different tests.
struct tCall
{
    // Must match the name the simulation logs, character for character, because the log test
    // compares the two.
    const char* operation;
    std::function<void(tTask*, tStatus2&)> call;
};

// Builds a new list each time. The two disabling calls come last, so a test running the list in
// order on one task disables triggers that earlier entries have set. Several of the literals are
// repeated as expectations in timingSettingsTest.cpp and must change together with them.
inline std::vector<tCall> calls()
{
    using namespace nQXVUNA100;
    // The closures outlive this function, so they capture these locals by value; capturing by
    // reference would leave them dangling.
    const auto acq = tAcquisitionType(QXZRTFU_ACQUISITION_FINITE);
    const auto rising = tEdge(QXZRTFU_EDGE_RISING);
    const auto slope = tSlope(QXZRTFU_SLOPE_FALLING);
    const auto high = tLevel(QXZRTFU_LEVEL_HIGH);
    const auto low = tPolarity(QXZRTFU_POLARITY_ACTIVE_LOW);
    const auto inside = tWindowTriggerCondition1(QXZRTFU_WINDOW_INSIDE);
    return {
        {"MAPICfgBurstHandshakingTimingImportClock",
         [=](tTask* t, tStatus2& s) {
             // The count comes before the rate here, 100 then 1000, while the sample clock calls
             // below take the rate first. Both are plain numbers, so a swap would still compile.
             MAPICfgBurstHandshakingTimingImportClock(t, acq, 100, 1000, tString(u"/Dev1/trig1"),
                                                      rising, high, low, s);
         }},
        {"MAPICfgBurstHandshakingTimingExportClock",
         [=](tTask* t, tStatus2& s) {
             // The clock goes to a list of names, here one entry holding a range, and not to a
             // single string as in the import call.
             MAPICfgBurstHandshakingTimingExportClock(t, acq, 100, 1000,
                                                      names({u"Dev1/trig2:3"}), low, high, low, s);
         }},
        {"MAPICfgChangeDetectionTiming",
         [=](tTask* t, tStatus2& s) {
             MAPICfgChangeDetectionTiming(t, names({u"Dev1/port0/line0:1"}), names({}), acq, 100, s);
         }},
        {"MAPICfgHandshakingTiming",
         [=](tTask* t, tStatus2& s) { MAPICfgHandshakingTiming(t, acq, 100, s); }},
        {"MAPICfgImplicitTiming", [=](tTask* t, tStatus2& s) { MAPICfgImplicitTiming(t, acq, 100, s); }},
        {"MAPICfgPipelinedSampClkTiming",
         [=](tTask* t, tStatus2& s) {
             MAPICfgPipelinedSampClkTiming(t, tString(u"Dev1/trig0"), 1000, rising, acq, 100, s);
         }},
        {"MAPICfgSampClkTiming",
         [=](tTask* t, tStatus2& s) { MAPICfgSampClkTiming(t, tString(), 1000, rising, acq, 100, s); }},
        {"MAPICfgAnlgEdgeRefTrig",
         [=](tTask* t, tStatus2& s) { MAPICfgAnlgEdgeRefTrig(t, tString(u"Dev1/ai1"), slope, 0.5, 10, s); }},
        {"MAPICfgAnlgEdgeStartTrig",
         [=](tTask* t, tStatus2& s) { MAPICfgAnlgEdgeStartTrig(t, tString(u"Dev2/ai7"), slope, -1, s); }},
        {"MAPICfgAnlgMultiEdgeRefTrig",
         [=](tTask* t, tStatus2& s) {
             // The string names three channels, ai0, ai1 and ai3, so there are three slopes and
             // three levels, matched by position. The final 5 is the sample count that the
             // reference trigger calls take and the start trigger calls do not.
             MAPICfgAnlgMultiEdgeRefTrig(t, tString(u"Dev1/ai0:1, Dev1/ai3"),
                                         numbers<int32_t>({QXZRTFU_SLOPE_RISING,
                                                           QXZRTFU_SLOPE_RISING,
                                                           QXZRTFU_SLOPE_FALLING}),
                                         numbers<double>({1, 1, 2}), 5, s);
         }},
        {"MAPICfgAnlgMultiEdgeStartTrig",
         [=](tTask* t, tStatus2& s) {
             MAPICfgAnlgMultiEdgeStartTrig(t, tString(u"Dev1/ai4"),
                                           numbers<int32_t>({QXZRTFU_SLOPE_FALLING}),
                                           numbers<double>({0.25}), s);
         }},
        {"MAPICfgAnlgWindowRefTrig",
         [=](tTask* t, tStatus2& s) {
             // The window's levels are 2 and then 1, followed by the count of 3; the log test
             // expects them in this order.
             MAPICfgAnlgWindowRefTrig(t, tString(u"Dev1/ai2"), inside, 2, 1, 3, s);
         }},
        {"MAPICfgAnlgWindowStartTrig",
         [=](tTask* t, tStatus2& s) {
             MAPICfgAnlgWindowStartTrig(t, tString(u"Dev1/ai2"), inside, 4, -4, s);
         }},
        {"MAPICfgDigEdgeRefTrig",
         [=](tTask* t, tStatus2& s) { MAPICfgDigEdgeRefTrig(t, tString(u"/Dev1/trig7"), rising, 7, s); }},
        {"MAPICfgDigEdgeStartTrig",
         [=](tTask* t, tStatus2& s) { MAPICfgDigEdgeStartTrig(t, tString(u"/Dev1/trig0"), rising, s); }},
        {"MAPICfgDigPatternRefTrig",
         [=](tTask* t, tStatus2& s) {
             // One pattern character for each line: line0:2 covers three lines, and 01X has three
             // characters.
             MAPICfgDigPatternRefTrig(t, names({u"Dev1/port1/line0:2"}), tString(u"01X"),
                                      QXZRTFU_PATTERN_MATCHES, 1, s);
         }},
        {"MAPICfgDigPatternStartTrig",
         [=](tTask* t, tStatus2& s) {
             // Two separate entries, given in descending line order, with a two-character pattern
             // to match.
             MAPICfgDigPatternStartTrig(t, names({u"Dev1/port2/line7", u"Dev1/port2/line0"}),
                                        tString(u"10"), QXZRTFU_PATTERN_DOES_NOT_MATCH, s);
         }},
        {"MAPICfgTimeStartTrig",
         [=](tTask* t, tStatus2& s) {
             // The log test rebuilds this same time value and compares it byte for byte.
             MAPICfgTimeStartTrig(t, tKQTimeAbsolute{0x8000000000000000u, 3849638400},
                                  tTimescale(QXZRTFU_TIMESCALE_DEVICE), s);
         }},
        {"MAPIDisableRefTrig", [](tTask* t, tStatus2& s) { MAPIDisableRefTrig(t, s); }},
        {"MAPIDisableStartTrig", [](tTask* t, tStatus2& s) { MAPIDisableStartTrig(t, s); }},
    };
}
}
