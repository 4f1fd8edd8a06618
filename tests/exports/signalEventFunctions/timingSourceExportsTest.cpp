// The timing-source exports: the main road with a C and a C++ scheduler action, the creation
// pre-checks, handles of the wrong kind, observer failures and lifetimes, error reports with
// their encodings, and the mended faults (no action to build an observer on, a lost text).
#include "schedulerActions.h"
#include "../eventFunctions/eventTaskFixture.h"

#include "qxzrtfu/timedLoopControl.h"
#include "win32/codePageControl.h"

#include <nlohmann/json.hpp>

#include <cstring>
#include <functional>

namespace
{
using nlohmann::json;
using qxtiming::CAction;
using qxtiming::CxxAction;

// The error reports name a source file and a line, and the tests compare both. The line numbers
// further down are places in signalEventFunctions.cpp unless another file stands beside them, so
// an edit that shifts its lines has to be followed here.
constexpr const char* kFile = "signalEventFunctions.cpp";
// The constant text that goes with code -50150, the sum of the two numbers.
constexpr const char* kSoftwareFault = "(-150 + -50000)";

json report(const qxhost::HostStatusRecord& status)
{
    // Exceptions are turned off: a text that is not JSON comes back as a discarded value, which is
    // no object, and expectReport fails on it with the text shown.
    return json::parse(status.text(), nullptr, false);
}

// The code, and the place and constant text; a null `file` asks for a bare code.
void expectReport(const qxhost::HostStatusRecord& status, int32_t code, const char* file,
                  uint32_t line, const char* constant)
{
    EXPECT_EQ(status.status.code, code) << status.text();
    const json r = report(status);
    // value() throws on anything but an object, so the function ends here if the report is not
    // one.
    ASSERT_TRUE(r.is_object()) << status.text();
    if (file == nullptr)
    {
        // The default "?" makes a missing key fail too: a bare code must carry the key with an
        // empty value.
        EXPECT_EQ(r.value("file", "?"), "");
        return;
    }
    EXPECT_EQ(r.value("file", ""), file);
    // A line of 0 leaves the place unchecked, for reports whose line the test does not pin.
    if (line != 0)
    {
        EXPECT_EQ(r.value("line", 0u), line);
    }
    EXPECT_EQ(r.value("component", ""), "qxzertaQOR");
    if (constant == nullptr)
        EXPECT_FALSE(r.contains("error_constant"));
    else
        EXPECT_EQ(r.value("error_constant", ""), constant);
}

// Adds to the task fixture what the tests share: creation on the fixture's own task, known to the
// control calls as "t", and one road of set, add, remove and destroy that runs with either kind of
// action.
class TimingSources : public EventTask
{
public:
    // The pre-check rows arrange their task through these.
    using EventTask::start;
    using EventTask::task;
    using EventTask::time;

    // Members instead of locals, because tasks left to TearDown may still hold them; gtest
    // destroys the fixture after TearDown.
    CAction action;
    qxevents::Signal signal;

    qxzertaQOR_TimingSource* create(qxerr_Status* status)
    {
        return qxzertaQOR_createTimingSource(task, status);
    }
    static nQXZRTFUControl::tObserverView observer(uint32_t id)
    {
        nQXZRTFUControl::tObserverView view;
        EXPECT_TRUE(nQXZRTFUControl::readObserver(u"t", id, view));
        return view;
    }
    // Both action kinds go through the same steps; an Action needs object(), alternate and
    // recorded. A failed ASSERT leaves this function but not the test that called it.
    template <class Action>
    void mainRoad(Action& a, Action& b, Action& c)
    {
        qxhost::HostStatusRecord status;
        qxzertaQOR_TimingSource* source = create(status);
        ASSERT_NE(source, nullptr);
        EXPECT_EQ(std::memcmp(reinterpret_cast<const char*>(source) + 16, "SROQ", 4), 0);

        qxzertaQOR_setSchedulerAction(source, a.object(), status);
        const uint32_t first = qxzertaQOR_addSignalEventObserver(source, 1, status);
        ASSERT_EQ(status.status.code, 0) << status.text();
        EXPECT_GE(first, 1u);
        // Environment 1 asks for the alternate and, as a has none, builds on a itself; environment
        // 2 would be refused here. The cast lets the framework's and the host's declarations of
        // the interface be compared by address.
        EXPECT_EQ(observer(first).action, reinterpret_cast<nQXHOSK100::iSchedulerAction*>(a.object()));
        EXPECT_EQ(observer(first).environment, 1u);
        EXPECT_EQ(a.recorded.alternatesAsked, 1);

        // B replaces A; environment 2 builds on B's alternate, 0 on B itself.
        b.alternate = c.object();
        qxzertaQOR_setSchedulerAction(source, b.object(), status);
        const uint32_t second = qxzertaQOR_addSignalEventObserver(source, 2, status);
        const uint32_t third = qxzertaQOR_addSignalEventObserver(source, 0, status);
        ASSERT_EQ(status.status.code, 0) << status.text();
        EXPECT_EQ(observer(second).action, reinterpret_cast<nQXHOSK100::iSchedulerAction*>(c.object()));
        EXPECT_EQ(observer(second).environment, 2u);
        EXPECT_EQ(observer(third).action, reinterpret_cast<nQXHOSK100::iSchedulerAction*>(b.object()));
        // The two adds together ask b twice, although the one with environment 0 builds on b
        // itself.
        EXPECT_EQ(b.recorded.alternatesAsked, 2);
        EXPECT_EQ(nQXZRTFUControl::liveSignalEventObservers(), 3);

        qxzertaQOR_removeSignalEventObserver(source, first, status);
        EXPECT_EQ(nQXZRTFUControl::liveSignalEventObservers(), 2);
        nQXZRTFUControl::tObserverView gone;
        EXPECT_FALSE(nQXZRTFUControl::readObserver(u"t", first, gone));

        // The record alone goes: the others stay with the task, the actions are untouched.
        qxzertaQOR_destroyTimingSource(source, status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        EXPECT_EQ(nQXZRTFUControl::liveSignalEventObservers(), 2);
        EXPECT_EQ(observer(second).environment, 2u);
        EXPECT_TRUE(a.recorded.errors.empty() && b.recorded.errors.empty());
    }
};

TEST_F(TimingSources, TheMainRoadWithACAction)
{
    CAction a, b, c;
    mainRoad(a, b, c);
}

TEST_F(TimingSources, TheMainRoadWithACxxAction)
{
    // object() hands out the object's own address, so the exports call through its virtual table;
    // reportError and getAlternateAction have to stay the first two virtual functions, in that
    // order.
    CxxAction a, b, c;
    mainRoad(a, b, c);
}

TEST_F(TimingSources, AWarningOnEntryStaysThroughTheRoad)
{
    CAction a;
    // A positive code is a warning and must not stop the calls, as the error -1 does further down;
    // nor may a success overwrite it with 0.
    qxhost::HostStatusRecord status(5);
    qxzertaQOR_TimingSource* source = create(status);
    ASSERT_NE(source, nullptr);
    qxzertaQOR_setSchedulerAction(source, a.object(), status);
    EXPECT_GE(qxzertaQOR_addSignalEventObserver(source, 1, status), 1u);
    qxzertaQOR_reportError(source, -200279, "x", 1, status);
    qxzertaQOR_destroyTimingSource(source, status);
    EXPECT_EQ(status.status.code, 5);
    ASSERT_EQ(a.recorded.errors.size(), 1u);
}

TEST_F(TimingSources, EveryPreCheckStopsCreationAndLeavesNothing)
{
    // The tasks, and with them what they hold of these, go in TearDown.
    CAction& a = action;
    using tArrange = std::function<void(qxzertaQOR_Task*, const std::u16string&)>;
    // arrange brings the task into the state that creation has to refuse; the other fields
    // describe the report. With an empty file just the code is compared.
    struct tRow
    {
        const char* name;
        tArrange arrange;
        int32_t code;
        const char* file;  // null: a bare code; "" the framework's own report
        uint32_t line;
        const char* constant;
    };
    const tArrange registerSignal = [&](qxzertaQOR_Task* t, const std::u16string&) {
        qxhost::HostStatusRecord s;
        EXPECT_NE(qxzertaQOR_registerSignalEvent(t, QXZRTFU_SIGNAL_SAMPLE_CLOCK, 0, signal.object, s),
                  0u);
    };
    // A run of 1,000,000 samples that nobody waits for, so the task is still running when creation
    // is tried.
    const tArrange run = [](qxzertaQOR_Task* t, const std::u16string& name) {
        time(name, 1000, 1000000);
        start(t);
    };
    auto withFault = [](nQXZRTFUControl::tTimedLoopFault f) {
        return tArrange([f](qxzertaQOR_Task*, const std::u16string&) {
            nQXZRTFUControl::setTimedLoopFault(f);
        });
    };
    const char* running = "nQXKWEN::kErrorTimingSrcTaskStartedBeforeTimedLoop";
    const char* signalled = "nQXKWEN::kErrorCannotHaveTimedLoopAndZertaSignalEventsInSameTask";
    // The row with both conditions expects the report of the running task, so that check has to
    // come before the one for signal events.
    const tRow rows[] = {
        {"running", run, -200740, kFile, 52, running},
        {"running with a signal event",
         [&](qxzertaQOR_Task* t, const std::u16string& name) {
             registerSignal(t, name);
             run(t, name);
         },
         -200740, kFile, 52, running},
        {"a signal event", registerSignal, -200948, kFile, 68, signalled},
        {"an observer",
         [&](qxzertaQOR_Task* t, const std::u16string&) {
             qxhost::HostStatusRecord s;
             qxzertaQOR_TimingSource* first = qxzertaQOR_createTimingSource(t, s);
             qxzertaQOR_setSchedulerAction(first, a.object(), s);
             EXPECT_GE(qxzertaQOR_addSignalEventObserver(first, 1, s), 1u);
             // Destroying the source does not take the observer from the task, so the second
             // creation meets it and is refused just as for a registered signal event.
             qxzertaQOR_destroyTimingSource(first, s);
         },
         -200948, kFile, 68, signalled},
        {"no state object", withFault(nQXZRTFUControl::tTimedLoopFault::noStateObject), -50150,
         kFile, 46, kSoftwareFault},
        {"null lookup", withFault(nQXZRTFUControl::tTimedLoopFault::nullLookup), -89000, nullptr,
         0, nullptr},
        {"refused cast", withFault(nQXZRTFUControl::tTimedLoopFault::refusedCast), -89000,
         nullptr, 0, nullptr},
        {"getState fails",
         [](qxzertaQOR_Task*, const std::u16string&) {
             nQXZRTFUControl::failCall("getState", nQXZRTFUControl::tFailure{-200321});
         },
         -200321, "", 0, nullptr},
    };
    int n = 0;
    for (const tRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        const std::string name = "pre" + std::to_string(++n);
        qxhost::HostStatusRecord made;
        qxzertaQOR_Task* t = makeTask(name.c_str(), made);
        row.arrange(t, std::u16string(name.begin(), name.end()));
        // Counted after the arrangement, which may allocate blocks of its own, so the comparison
        // covers the refused creation alone.
        const int64_t before = nQXQORUControl::liveBlocks();
        qxhost::HostStatusRecord status;
        EXPECT_EQ(qxzertaQOR_createTimingSource(t, status), nullptr);
        if (row.file != nullptr && *row.file == 0)
            EXPECT_EQ(status.status.code, row.code) << status.text();
        else
            expectReport(status, row.code, row.file, row.line, row.constant);
        EXPECT_EQ(nQXQORUControl::liveBlocks(), before);
        // The fault is not bound to a task, so it is lifted here or it would hit the rows that
        // follow.
        nQXZRTFUControl::setTimedLoopFault(nQXZRTFUControl::tTimedLoopFault::none);
    }
}

TEST_F(TimingSources, NoMemoryForTheRecordOrANullTaskCreatesNothing)
{
    const int64_t before = nQXQORUControl::liveBlocks();
    qxhost::HostStatusRecord status;
    // The count starts at this call: the next allocation fails, which is the one for the record
    // itself.
    nQXQORUControl::failAllocationNumber(1);
    EXPECT_EQ(create(status), nullptr);
    expectReport(status, -52000, kFile, 97, "qxaqorerr_memoryFull");
    EXPECT_EQ(nQXQORUControl::liveBlocks(), before);

    // A second status is needed: the first holds an error now, and creation does nothing when
    // given an error on entry.
    qxhost::HostStatusRecord null;
    EXPECT_EQ(qxzertaQOR_createTimingSource(nullptr, null), nullptr);
    expectReport(null, -52005, kFile, 81, "qxaqorerr_invalidParameter");
}

TEST_F(TimingSources, NullAndWrongKindHandlesAreRefusedAtTheirPlaces)
{
    CAction a;
    qxhost::HostStatusRecord made;
    qxzertaQOR_TimingSource* source = create(made);
    ASSERT_NE(source, nullptr);
    // Live objects of another kind pass the compiler through the cast, so the refusal has to come
    // from a check at run time.
    qxzertaQOR_TimingSource* asTask = reinterpret_cast<qxzertaQOR_TimingSource*>(task);
    qxzertaQOR_TimingSource* asContext = reinterpret_cast<qxzertaQOR_TimingSource*>(context);
    struct tRow
    {
        const char* name;
        std::function<void(qxzertaQOR_TimingSource*, qxerr_Status*)> call;
        // The line of the null check in that function; 0 says that a null handle is accepted
        // without an error, as destroy does.
        uint32_t nullLine;
    };
    const tRow rows[] = {
        {"set", [&](auto* s, auto* st) { qxzertaQOR_setSchedulerAction(s, a.object(), st); }, 117},
        {"add", [](auto* s, auto* st) { qxzertaQOR_addSignalEventObserver(s, 1, st); }, 139},
        {"remove", [](auto* s, auto* st) { qxzertaQOR_removeSignalEventObserver(s, 1, st); }, 183},
        {"report", [](auto* s, auto* st) { qxzertaQOR_reportError(s, -1, "x", 1, st); }, 213},
        {"destroy", [](auto* s, auto* st) { qxzertaQOR_destroyTimingSource(s, st); }, 0},
    };
    for (const tRow& row : rows)
    {
        SCOPED_TRACE(row.name);
        qxhost::HostStatusRecord null;
        row.call(nullptr, null);
        if (row.nullLine == 0)
            EXPECT_EQ(null.status.code, 0);
        else
            expectReport(null, -52005, kFile, row.nullLine, "qxaqorerr_invalidParameter");
        for (qxzertaQOR_TimingSource* wrong : {asTask, asContext})
        {
            // Equal counts mean two things: the refused call leaked nothing, and destroy did not
            // free the task or the context it was given.
            const int64_t before = nQXQORUControl::liveBlocks();
            qxhost::HostStatusRecord status;
            row.call(wrong, status);
            expectReport(status, -200088, "TimingSource.cpp", 78, "nQXKWEN::kErrorInvalidTask");
            EXPECT_EQ(nQXQORUControl::liveBlocks(), before);
        }
    }
    // The task and the context were not touched: the task still gives a source.
    qxhost::HostStatusRecord again;
    qxzertaQOR_setSchedulerAction(source, a.object(), again);
    EXPECT_EQ(again.status.code, 0);

    // A timing source is no task and no context.
    qxhost::HostStatusRecord asTaskStatus;
    qxzertaQOR_configureTimingSourceFrequency(reinterpret_cast<qxzertaQOR_Task*>(source), "x", 1,
                                              asTaskStatus);
    expectReport(asTaskStatus, -200088, "Task.cpp", 86, "nQXKWEN::kErrorInvalidTask");
    qxhost::HostStatusRecord asContextStatus;
    EXPECT_EQ(qxzertaQOR_createTask(reinterpret_cast<qxzertaQOR_Context*>(source), "n", "", "", 0,
                                    asContextStatus),
              nullptr);
    EXPECT_EQ(asContextStatus.status.code, -200088);
    qxzertaQOR_destroyTimingSource(source, made);

    // An error on entry: nothing reaches the framework.
    nQXZRTFUControl::clearCallLog();
    qxhost::HostStatusRecord failed(-1);
    EXPECT_EQ(create(failed), nullptr);
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
}

TEST_F(TimingSources, ObserverFailuresLeaveNoObserverBehind)
{
    CAction a;
    qxhost::HostStatusRecord made;
    qxzertaQOR_TimingSource* source = create(made);
    qxzertaQOR_setSchedulerAction(source, a.object(), made);
    for (nQXZRTFUControl::tWhen when :
         {nQXZRTFUControl::tWhen::beforeWork, nQXZRTFUControl::tWhen::afterWork})
    {
        nQXZRTFUControl::tFailure refusal{-200555};
        refusal.when = when;
        nQXZRTFUControl::failCall("addObserver", refusal);
        // A status per round, since the error left by the first refusal would stop the second add
        // before it got to the framework. Both moments of refusal must give identifier 0 and leave
        // no observer live.
        qxhost::HostStatusRecord status;
        EXPECT_EQ(qxzertaQOR_addSignalEventObserver(source, 1, status), 0u);
        EXPECT_EQ(status.status.code, -200555);
        EXPECT_EQ(nQXZRTFUControl::liveSignalEventObservers(), 0);
    }

    nQXZRTFUControl::clearCallLog();
    nQXQORUControl::failAllocationNumber(1);
    qxhost::HostStatusRecord noMemory;
    EXPECT_EQ(qxzertaQOR_addSignalEventObserver(source, 1, noMemory), 0u);
    expectReport(noMemory, -52000, kFile, 0, "qxaqorerr_memoryFull");
    EXPECT_EQ(nQXZRTFUControl::callCount("addObserver"), 0u);
    qxzertaQOR_destroyTimingSource(source, made);
}

TEST_F(TimingSources, AnObserverWithoutAnActionToBuildOnIsRefused)
{
    CAction a;  // no alternate
    qxhost::HostStatusRecord made;
    qxzertaQOR_TimingSource* source = create(made);
    const uint64_t allocations = nQXQORUControl::allocationCount();

    qxhost::HostStatusRecord noAction;
    EXPECT_EQ(qxzertaQOR_addSignalEventObserver(source, 1, noAction), 0u);
    expectReport(noAction, -50150, kFile, 0, kSoftwareFault);
    // The line is not fixed by the test beyond not being 149; the second refusal below must then
    // name the same line as this one.
    EXPECT_NE(report(noAction).value("line", 0u), 149u);

    qxzertaQOR_setSchedulerAction(source, a.object(), made);
    // Environment 2 insists on an alternate. Where 1 falls back on the action itself, 2 is refused
    // when getAlternateAction gives null.
    qxhost::HostStatusRecord noAlternate;
    EXPECT_EQ(qxzertaQOR_addSignalEventObserver(source, 2, noAlternate), 0u);
    expectReport(noAlternate, -50150, kFile, report(noAction).value("line", 0u), kSoftwareFault);
    EXPECT_EQ(nQXQORUControl::allocationCount(), allocations);
    EXPECT_EQ(nQXZRTFUControl::callCount("addObserver"), 0u);
    qxzertaQOR_destroyTimingSource(source, made);
}

TEST_F(TimingSources, ErrorsReachTheActionInTheirEncoding)
{
    nWIN32Control::setActiveCodePage(1252);
    // A destructor resets the code pages even when the ASSERT in the loop ends the test early, so
    // later tests do not inherit page 1252.
    struct tRestore
    {
        ~tRestore() { nWIN32Control::resetCodePages(); }
    } restore;
    CAction a;
    qxhost::HostStatusRecord made;
    qxzertaQOR_TimingSource* source = create(made);
    // The literal is split before the e, because a hex escape takes all hex digits that follow and
    // would read \x9Fe as one character.
    const char* const size = "Gr\xC3\xB6\xC3\x9F" "e";  // "Größe", 7 bytes of UTF-8
    struct tRow
    {
        int32_t encoding;
        const char* expected;  // null: the action is not called, -50003 at 228
    };
    // Encoding 0 turns the UTF-8 text into the active code page: C3 B6 becomes F6 and C3 9F
    // becomes DF, 7 bytes shrinking to 5. Encoding 1 passes the bytes on as they are. The values
    // on either side, 2 and -1, are refused.
    const tRow rows[] = {{0, "Gr\xF6\xDF" "e"}, {1, size}, {2, nullptr}, {-1, nullptr}};
    qxzertaQOR_reportError(source, -200279, size, 0, made);
    EXPECT_TRUE(a.recorded.errors.empty());  // no action set: nothing, and no error
    EXPECT_EQ(made.status.code, 0);
    qxzertaQOR_setSchedulerAction(source, a.object(), made);
    for (const tRow& row : rows)
    {
        SCOPED_TRACE(row.encoding);
        a.recorded.errors.clear();
        qxhost::HostStatusRecord status;
        qxzertaQOR_reportError(source, -200279, size, row.encoding, status);
        if (row.expected == nullptr)
        {
            expectReport(status, -50003, kFile, 228, "qxqorerr_badSelector");
            EXPECT_TRUE(a.recorded.errors.empty());
            continue;
        }
        EXPECT_EQ(status.status.code, 0) << status.text();
        ASSERT_EQ(a.recorded.errors.size(), 1u);
        EXPECT_EQ(a.recorded.errors[0].first, -200279);
        EXPECT_EQ(a.recorded.errors[0].second, row.expected);
    }
    qxhost::HostStatusRecord null;
    qxzertaQOR_reportError(source, -1, nullptr, 0, null);
    // A null text is refused at the same line as a null source.
    expectReport(null, -52005, kFile, 213, "qxaqorerr_invalidParameter");

    // A text that cannot be had: reported, and the action still learns the code.
    a.recorded.errors.clear();
    nQXQORUControl::failAllocationNumber(1);
    qxhost::HostStatusRecord lost;
    qxzertaQOR_reportError(source, -200279, size, 1, lost);
    // The call returns the error for the lost text, yet the action gets the code -200279 with an
    // empty string in place of the text.
    expectReport(lost, -50352, kFile, 0, nullptr);
    ASSERT_EQ(a.recorded.errors.size(), 1u);
    EXPECT_EQ(a.recorded.errors[0], std::make_pair(-200279, std::string()));
    qxzertaQOR_destroyTimingSource(source, made);
}
}
