// The event exports: the main road over the four kinds, every refusal and undo with its code
// and place, the done callback's status, and the mended faults (a callback object without a
// table, an allocator failure over a warning, a registration under handle 0).
#include "eventTaskFixture.h"

#include "qxtrazu/tStatus2Description.h"

#include <nlohmann/json.hpp>

namespace
{
using qxevents::Done;
using qxevents::EveryN;
using qxevents::Signal;
using nlohmann::json;

// Parses the status text without exceptions: text that is not JSON gives a discarded value.
// Calling value() on anything but an object throws, which is why expectPlace asserts is_object()
// first.
json report(const qxhost::HostStatusRecord& status) { return json::parse(status.text(), nullptr, false); }

// Checks the code and then the place in the JSON report. A missing key falls back to an empty
// string or 0 and so fails as a mismatch instead of throwing. A null constant means the key must
// be absent, not merely empty. The assertion inside ends only this helper, and the calling test
// goes on. Expected lines are literals in the tests and must match the reported ones exactly.
void expectPlace(const qxhost::HostStatusRecord& status, int32_t code, const char* file,
                 uint32_t line, const char* constant)
{
    EXPECT_EQ(status.status.code, code) << status.text();
    const json r = report(status);
    ASSERT_TRUE(r.is_object()) << status.text();
    EXPECT_EQ(r.value("file", ""), file);
    EXPECT_EQ(r.value("line", 0u), line);
    EXPECT_EQ(r.value("component", ""), "qxzertaQOR");
    if (constant == nullptr)
        EXPECT_FALSE(r.contains("error_constant"));
    else
        EXPECT_EQ(r.value("error_constant", ""), constant);
}

// One row per kind: how to register it, what the framework logs, and what one event gives.
struct tKind
{
    // Used only to label failures.
    const char* name;
    // The operation expected in the call log. It differs between the two every-N kinds although
    // both go through the same export.
    const char* operation;
    // Chooses the export and the recorder in the fixture's helpers, and is the value the framework
    // must receive when the event is unregistered.
    int64_t type;
    uint64_t samplesToFire;  // a finite task of this many samples fires the event once
};

// Holds one recorder for each callback interface as a member. Members outlive TearDown, which
// destroys the tasks, so a test may end with events still registered and the callback objects are
// there until the framework has let go of them.
class EventExports : public EventTask
{
protected:
    EveryN everyN;
    Done done;
    Signal signal;

    // Picks the export by type; both every-N types fall to the default branch, which passes the
    // type along and uses N = 100. The done event gets option 1 and the others 2, so the log can
    // show that the byte arrives unchanged.
    uint64_t registerKind(const tKind& kind, qxerr_Status* status)
    {
        switch (kind.type)
        {
        case 0x3120:
            return qxzertaQOR_registerDoneEvent(task, 1, done.object, status);
        case 0x311F:
            return qxzertaQOR_registerSignalEvent(task, QXZRTFU_SIGNAL_SAMPLE_CLOCK, 2,
                                                  signal.object, status);
        default:
            return qxzertaQOR_registerEveryNSamplesEvent(task, uint32_t(kind.type), 100, 2,
                                                         everyN.object, status);
        }
    }
    // Returns a copy of the recorder's list. Callbacks run on another thread, so it is called
    // after the task's events have been awaited, or before the task starts. Both every-N kinds
    // share one recorder, so the list grows over both.
    std::vector<qxevents::tInvoke> invokesOf(const tKind& kind)
    {
        return kind.type == 0x3120 ? done.invokes : kind.type == 0x311F ? signal.invokes : everyN.invokes;
    }
    // Gives acquired and released counts, in that order. They are totals since the fixture was
    // made, so callers compare against an earlier reading.
    std::pair<int, int> references(const tKind& kind)
    {
        if (kind.type == 0x3120) return {done.acquired, done.released};
        if (kind.type == 0x311F) return {signal.acquired, signal.released};
        return {everyN.acquired, everyN.released};
    }
};

// Takes each kind through register, run, fire and unregister on the same task. The framework must
// see exactly one operation for each registration and each unregistration, and the callback object
// must be held by exactly one reference in between.
TEST_F(EventExports, EachKindRegistersFiresOnceAndUnregistersByItsType)
{
    const tKind kinds[] = {
        {"acquired", "registerEveryNSamplesAcqIntoBufferEvent", 0x3124, 100},
        {"transferred", "registerEveryNSamplesTransferredFromBufferEvent", 0x3125, 100},
        {"done", "registerDoneStatusEvent", 0x3120, 3},
        {"signal", "registerSignalEvent", 0x311F, 1},
    };
    for (const tKind& kind : kinds)
    {
        SCOPED_TRACE(kind.name);
        nQXZRTFUControl::clearCallLog();
        // Readings before this round. The transferred row reuses the recorder of the acquired row,
        // so it starts at one acquired, one released and one invoke seen, and expects two, one and
        // two after its own event.
        const auto [acquired, released] = references(kind);
        const size_t seen = invokesOf(kind).size();
        qxhost::HostStatusRecord status;
        const uint64_t handle = registerKind(kind, status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        EXPECT_GE(handle, 1u);
        // The framework's handle has 32 bits, so nothing may appear in the upper half of the
        // returned value.
        EXPECT_LE(handle, 0xFFFFFFFFu);
        const auto log = nQXZRTFUControl::callLog();
        ASSERT_EQ(log.size(), 1u);
        EXPECT_EQ(log[0].operation, kind.operation);
        const auto& a = log[0].arguments;
        // The done registration carries no signal or sample count, so its options stand at index
        // 2; for the other kinds they stand at index 3.
        if (kind.type == 0x3120)
            EXPECT_EQ(std::get<uint64_t>(a[2]), 1u);
        else if (kind.type == 0x311F)
        {
            EXPECT_EQ(std::get<int64_t>(a[1]), QXZRTFU_SIGNAL_SAMPLE_CLOCK);
            EXPECT_EQ(std::get<uint64_t>(a[3]), 2u);
        }
        else
        {
            EXPECT_EQ(std::get<uint64_t>(a[1]), 100u);
            EXPECT_EQ(std::get<uint64_t>(a[3]), 2u);  // a byte 2 arrives as 2
        }
        // One more reference taken and none given back: the registration keeps the callback object
        // alive while it lasts.
        EXPECT_EQ(references(kind), std::make_pair(acquired + 1, released));

        time(u"t", 1000, kind.samplesToFire);
        start(task);
        qxhost::HostStatusRecord waited;
        qxzertaQOR_waitUntilTaskDone(task, -1, waited);
        // The end of the task does not mean that its events have been delivered, because they
        // arrive on another thread. Without this wait the invoke count could be read too early.
        ASSERT_TRUE(nQXZRTFUControl::awaitTaskEvents(u"t", 10));
        const auto invokes = invokesOf(kind);
        ASSERT_EQ(invokes.size(), seen + 1);
        const qxevents::tInvoke& fired = invokes.back();
        EXPECT_EQ(fired.code, 0);
        EXPECT_TRUE(fired.offMainThread);
        // An every-N invoke carries the event type first and the sample count second, while a
        // signal invoke carries its count first. The done event has no number to compare.
        if (kind.type == 0x3124 || kind.type == 0x3125)
        {
            EXPECT_EQ(fired.first, uint64_t(kind.type));
        }
        if (kind.type != 0x3120)
        {
            EXPECT_EQ(kind.type == 0x311F ? fired.first : fired.second, kind.samplesToFire);
        }

        nQXZRTFUControl::clearCallLog();
        qxzertaQOR_unregisterEvent(task, handle, status);
        EXPECT_EQ(status.status.code, 0) << status.text();
        const auto after = nQXZRTFUControl::callLog();
        ASSERT_EQ(after.size(), 1u);
        EXPECT_EQ(after[0].operation, "unregisterEvent");
        // The caller passes only the handle, so the type must have been remembered from the
        // registration.
        EXPECT_EQ(std::get<int64_t>(after[0].arguments[1]), kind.type);
        EXPECT_EQ(references(kind), std::make_pair(acquired + 1, released + 1));
        uint8_t changed = 0;
        qxzertaQOR_controlTask(task, 1, &changed, waited);  // stopped, for the next kind
    }
}

TEST_F(EventExports, NullArgumentsAreRefusedAtTheirExportsLine)
{
    struct
    {
        const char* name;
        uint32_t line;
        std::function<uint64_t(qxzertaQOR_Task*, bool, qxerr_Status*)> call;
    } rows[] = {
        {"everyN", 46, [&](qxzertaQOR_Task* t, bool nullCallback, qxerr_Status* s) {
             return qxzertaQOR_registerEveryNSamplesEvent(t, kAcquiredEveryN, 10, 0, nullCallback ? nullptr : everyN.object, s);
         }},
        {"done", 112, [&](qxzertaQOR_Task* t, bool nullCallback, qxerr_Status* s) {
             return qxzertaQOR_registerDoneEvent(t, 0, nullCallback ? nullptr : done.object, s);
         }},
        {"signal", 160, [&](qxzertaQOR_Task* t, bool nullCallback, qxerr_Status* s) {
             return qxzertaQOR_registerSignalEvent(t, QXZRTFU_SIGNAL_SAMPLE_CLOCK, 0, nullCallback ? nullptr : signal.object, s);
         }},
    };
    nQXZRTFUControl::clearCallLog();
    for (const auto& row : rows)
        for (bool nullCallback : {false, true})
        {
            SCOPED_TRACE(std::string(row.name) + (nullCallback ? " callback" : " task"));
            qxhost::HostStatusRecord status;
            EXPECT_EQ(row.call(nullCallback ? task : nullptr, nullCallback, status), 0u);
            expectPlace(status, -52005, "eventFunctions.cpp", row.line, "qxaqorerr_invalidParameter");
        }
    // Unregister: a null task, or handle 0 even with a handle that is no task at all.
    for (qxzertaQOR_Task* t : {static_cast<qxzertaQOR_Task*>(nullptr),
                               reinterpret_cast<qxzertaQOR_Task*>(context)})
    {
        qxhost::HostStatusRecord status;
        qxzertaQOR_unregisterEvent(t, t == nullptr ? 1 : 0, status);
        expectPlace(status, -52005, "eventFunctions.cpp", 207, "qxaqorerr_invalidParameter");
    }
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    EXPECT_EQ(everyN.acquired + done.acquired + signal.acquired, 0);
}

// Uses a type next to the two valid ones, once with a clean status and once with warning 5 on
// entry. The error must replace the warning completely, and no operation may be called.
TEST_F(EventExports, AnUnknownEveryNTypeIsRefusedAtLine77EvenOverAWarning)
{
    for (int32_t entry : {0, 5})
    {
        SCOPED_TRACE(entry);
        qxhost::HostStatusRecord status(entry, entry ? R"({"warned":true})" : "", 64);
        nQXZRTFUControl::clearCallLog();
        EXPECT_EQ(qxzertaQOR_registerEveryNSamplesEvent(task, 0x3126, 10, 0, everyN.object, status), 0u);
        expectPlace(status, -50003, "eventFunctions.cpp", 77, nullptr);
        // The three keys are file, line and component, so both the warned entry and an error
        // constant are ruled out.
        EXPECT_EQ(report(status).size(), 3u);  // nothing of the warning's text is left
        EXPECT_TRUE(nQXZRTFUControl::callLog().empty());
    }
    // One reference for each of the two rounds: unlike a null argument, a wrong type is found
    // after the callback object was acquired, so the refusal has to release it.
    EXPECT_EQ(everyN.acquired, 2);
    EXPECT_EQ(everyN.released, 2);
}

// The framework refuses a registration whose wrapper already holds the callback. The wrapper must
// release it, and the framework's own JSON description must reach the host's record.
TEST_F(EventExports, AFrameworkRefusalDestroysTheWrapperAndKeepsItsDescription)
{
    nQXTRAZ100::tJSONStatusDescription description;
    int32_t made = 0;
    description.setJSON(R"({"reason":"refused"})", made);
    nQXZRTFUControl::tFailure failure;
    failure.code = -201000;
    // Only the address is handed over, so the description has to stay in scope until the failing
    // call has been made.
    failure.description = &description;
    nQXZRTFUControl::failCall("registerDoneStatusEvent", failure);
    qxhost::HostStatusRecord status;
    EXPECT_EQ(qxzertaQOR_registerDoneEvent(task, 0, done.object, status), 0u);
    EXPECT_EQ(status.status.code, -201000);
    EXPECT_EQ(report(status).value("reason", ""), "refused");
    EXPECT_EQ(done.acquired, 1);
    EXPECT_EQ(done.released, 1);
    // Nothing recorded: the next registration of the kind goes through.
    qxhost::HostStatusRecord again;
    // A fresh record is used, and the event is left registered for TearDown to remove with the
    // task.
    EXPECT_NE(qxzertaQOR_registerDoneEvent(task, 0, done.object, again), 0u);
}

// Looks for the allocation of the wrapper by failing the first, second, third and so on, then
// checks what that failure leaves in the status. Which number it is depends on the entry status,
// so it is searched for and not written down.
TEST_F(EventExports, AWrapperThatCannotBeAllocatedLeavesABareCodeEvenOverAWarning)
{
    for (int32_t entry : {0, 5})
    {
        SCOPED_TRACE(entry);
        // The wrapper's is the first allocation that fails with nothing acquired (a warning
        // on entry makes a framework status first).
        qxhost::HostStatusRecord status;
        for (uint64_t n = 1; n < 10; ++n)
        {
            // Each attempt needs the entry status again, while the record of the last attempt must
            // survive the loop for the checks below. Rebuilding the object in place does both; the
            // destructor call must be paired with the construction that follows.
            status.~HostStatusRecord();
            new (&status) qxhost::HostStatusRecord(entry, entry ? R"({"file":"warned.c","line":9})" : "", 64);
            const int before = signal.acquired;
            // Armed for this one call only. The 0 afterwards switches it off, so that the undo and
            // the next record do not meet the failure.
            nQXQORUControl::failAllocationNumber(n);
            const uint64_t handle = qxzertaQOR_registerSignalEvent(task, QXZRTFU_SIGNAL_SAMPLE_CLOCK, 0, signal.object, status);
            nQXQORUControl::failAllocationNumber(0);
            // All three conditions are needed: a failure after the callback was acquired, or one
            // that did not stop the registration, belongs to another allocation.
            if (handle == 0 && signal.acquired == before && status.status.code == -52000) break;
            qxhost::HostStatusRecord undo;
            // An attempt that did register is taken back here, which keeps the final reference
            // counts equal. With handle 0 the call is just refused, and its error goes into a
            // record nobody reads.
            qxzertaQOR_unregisterEvent(task, handle, undo);
        }
        nQXZRTFUControl::clearCallLog();
        EXPECT_EQ(status.status.code, -52000);
        EXPECT_NE(status.text().find("\"line\":0"), std::string::npos) << status.text();  // not the warning's place
        EXPECT_EQ(status.text().find("warned.c"), std::string::npos);
    }
    EXPECT_EQ(signal.acquired, signal.released);
}

// Two events get the same handle number. The second registration must fail and be undone in the
// framework, while the first stays registered and can still be removed.
TEST_F(EventExports, AHandleTheEventManagerHasIsUndoneByTypeAndLeftToTheFramework)
{
    qxhost::HostStatusRecord status;
    const uint64_t first = qxzertaQOR_registerDoneEvent(task, 0, done.object, status);
    // Makes the framework hand out the done event's number again for the signal event.
    nQXZRTFUControl::forceNextEventHandle(uint32_t(first));
    nQXZRTFUControl::clearCallLog();
    EXPECT_EQ(qxzertaQOR_registerSignalEvent(task, QXZRTFU_SIGNAL_SAMPLE_CLOCK, 0, signal.object, status), 0u);
    expectPlace(status, -50150, "EventManager.cpp", 36, "qxqorerr_softwareFault");
    EXPECT_EQ(nQXZRTFUControl::callCount("unregisterEvent"), 1u);
    // Both events now have the same number, so the type is what tells them apart: undoing with
    // 0x3120 would remove the done event instead of the signal.
    EXPECT_EQ(std::get<int64_t>(nQXZRTFUControl::callLog().back().arguments[1]), 0x311F);
    EXPECT_EQ(signal.released, 1);  // deleted by the framework
    qxhost::HostStatusRecord clean;
    // Succeeds only if the failed registration left the first event's entry in place.
    qxzertaQOR_unregisterEvent(task, first, clean);
    EXPECT_EQ(clean.status.code, 0) << clean.text();
    EXPECT_EQ(done.released, 1);
}

// Zero is what the exports return on failure and what unregistering refuses, so a host could never
// remove an event kept under it. The registration is therefore undone in the framework and the
// callback released.
TEST_F(EventExports, AHandleOfZeroIsUndoneAsASoftwareFault)
{
    nQXZRTFUControl::forceNextEventHandle(0);
    qxhost::HostStatusRecord status;
    EXPECT_EQ(qxzertaQOR_registerDoneEvent(task, 0, done.object, status), 0u);
    EXPECT_EQ(status.status.code, -50150);
    EXPECT_EQ(report(status).value("error_constant", ""), "qxqorerr_softwareFault");
    EXPECT_EQ(report(status).value("file", ""), "eventFunctions.cpp");
    EXPECT_EQ(nQXZRTFUControl::callCount("unregisterEvent"), 1u);
    EXPECT_EQ(done.released, 1);
}

// Covers two ways a handle is forgotten: a successful unregister, and one the framework fails. In
// both, a further attempt ends in resource not found.
TEST_F(EventExports, UnregisteringTwiceOrAfterAFrameworkFailureFindsNoHandle)
{
    qxhost::HostStatusRecord status;
    const uint64_t handle = qxzertaQOR_registerDoneEvent(task, 0, done.object, status);
    qxzertaQOR_unregisterEvent(task, handle, status);
    nQXZRTFUControl::clearCallLog();
    qxzertaQOR_unregisterEvent(task, handle, status);
    expectPlace(status, -52006, "EventManager.cpp", 53, "qxaqorerr_resourceNotFound");
    // The lookup fails before the framework is asked, so nothing is logged.
    EXPECT_TRUE(nQXZRTFUControl::callLog().empty());

    qxhost::HostStatusRecord registered;
    const uint64_t second = qxzertaQOR_registerSignalEvent(task, QXZRTFU_SIGNAL_SAMPLE_CLOCK, 0, signal.object, registered);
    nQXZRTFUControl::tFailure failure;
    failure.code = -201001;
    nQXZRTFUControl::failCall("unregisterEvent", failure);
    qxhost::HostStatusRecord failed, retried;
    // The framework's own code is reported, yet the entry is gone afterwards: the retry gets
    // -52006 and not -201001.
    qxzertaQOR_unregisterEvent(task, second, failed);
    EXPECT_EQ(failed.status.code, -201001);
    qxzertaQOR_unregisterEvent(task, second, retried);
    EXPECT_EQ(retried.status.code, -52006);
}

// A 32-bit handle with its top bit set must come back as 4294967295 and not sign-extended to all
// 64 bits, and unregistering must compare the full 64-bit value.
TEST_F(EventExports, TheHandleIsZeroExtended)
{
    nQXZRTFUControl::forceNextEventHandle(0xFFFFFFFF);
    qxhost::HostStatusRecord status;
    const uint64_t handle = qxzertaQOR_registerDoneEvent(task, 0, done.object, status);
    EXPECT_EQ(handle, 4294967295u);
    const uint64_t other = qxzertaQOR_registerSignalEvent(task, QXZRTFU_SIGNAL_SAMPLE_CLOCK, 0, signal.object, status);
    qxhost::HostStatusRecord wide;
    // The lower half equals a registered handle. If other were 2, this would pass 4294967298,
    // which cut to 32 bits is 2 again and would remove the wrong event.
    qxzertaQOR_unregisterEvent(task, (uint64_t{1} << 32) + other, wide);
    EXPECT_EQ(wide.status.code, -52006);
    qxzertaQOR_unregisterEvent(task, handle, status);
    EXPECT_EQ(status.status.code, 0) << status.text();
}

TEST_F(EventExports, ACallbackWithoutATableIsNeverCalled)
{
    static iDoneEventCallback bare{nullptr};
    static iEveryNSamplesEventCallback bareN{nullptr};
    qxhost::HostStatusRecord status;
    EXPECT_NE(qxzertaQOR_registerDoneEvent(task, 0, &bare, status), 0u);
    EXPECT_NE(qxzertaQOR_registerEveryNSamplesEvent(task, kAcquiredEveryN, 1, 0, &bareN, status), 0u);
    time(u"t", 1000, 2);
    start(task);
    qxzertaQOR_waitUntilTaskDone(task, -1, status);
    ASSERT_TRUE(nQXZRTFUControl::awaitTaskEvents(u"t", 10));
    EXPECT_EQ(nQXZRTFUControl::deliveredEvents(u"t"), 3u);
    nQXTRAZ100::tStatus2 taskStatus;
    ASSERT_TRUE(nQXZRTFUControl::copyTaskStatus(u"t", taskStatus));
    EXPECT_EQ(taskStatus.getCode(), 0);
}

// Follows the task status through the done callback in both directions: first what the host writes
// goes back to the task, then an error of the run reaches the host.
TEST_F(EventExports, TheDoneCallbacksFirstRecordCarriesTheTaskStatusBothWays)
{
    // The host's error reaches the task; its second record does nothing.
    done.writesCode = -123;
    done.writesJson = R"({"k":"v"})";
    done.writesSecond = -456;
    qxhost::HostStatusRecord status;
    qxzertaQOR_registerDoneEvent(task, 0, done.object, status);
    time(u"t", 1000, 2);
    start(task);
    qxzertaQOR_waitUntilTaskDone(task, -1, status);
    ASSERT_TRUE(nQXZRTFUControl::awaitTaskEvents(u"t", 10));
    nQXTRAZ100::tStatus2 taskStatus;
    ASSERT_TRUE(nQXZRTFUControl::copyTaskStatus(u"t", taskStatus));
    EXPECT_EQ(taskStatus.getCode(), -123);
    // The description is reached through the status, so its text is read before the status is
    // released.
    const auto* text = dynamic_cast<const nQXTRAZ100::tJSONStatusDescription*>(taskStatus.getDescription());
    ASSERT_NE(text, nullptr);
    EXPECT_NE(std::string(text->getJSON()).find(R"("k":"v")"), std::string::npos);
    // The same status object receives the second copy further down, so the first is released
    // before that.
    taskStatus.releaseImplementation();
    ASSERT_EQ(done.invokes.size(), 1u);
    EXPECT_TRUE(done.invokes[0].freshSecond);

    // A run-time error with a description arrives in the first record.
    qxhost::HostStatusRecord stop;
    uint8_t changed = 0;
    qxzertaQOR_controlTask(task, 1, &changed, stop);
    // Otherwise the recorder would report -123 again and hide whether the injected error survives
    // the callback.
    done.writesCode = 0;
    start(task);
    nQXTRAZ100::tJSONStatusDescription description;
    int32_t made = 0;
    description.setJSON(R"({"why":"overflow"})", made);
    nQXZRTFUControl::tFailure failure;
    failure.code = -200;
    failure.description = &description;
    // Injected before any wait, because it needs a task that is still running.
    ASSERT_TRUE(nQXZRTFUControl::failRunningTask(u"t", failure));
    ASSERT_TRUE(nQXZRTFUControl::awaitTaskEvents(u"t", 10));
    ASSERT_EQ(done.invokes.size(), 2u);
    EXPECT_EQ(done.invokes[1].code, -200);
    EXPECT_NE(done.invokes[1].text.find(R"("why":"overflow")"), std::string::npos);
    ASSERT_TRUE(nQXZRTFUControl::copyTaskStatus(u"t", taskStatus));
    // A callback that writes no code leaves the task with the error it arrived with.
    EXPECT_EQ(taskStatus.getCode(), -200);
    taskStatus.releaseImplementation();
}

TEST_F(EventExports, WhatTheOtherCallbacksWriteIsDropped)
{
    for (auto* writer : {&everyN.writesCode, &signal.writesCode, &done.writesCode}) *writer = -9;
    everyN.writesJson = signal.writesJson = done.writesJson = R"({"dropped":"text"})";
    qxhost::HostStatusRecord status;
    qxzertaQOR_registerEveryNSamplesEvent(task, kAcquiredEveryN, 1, 0, everyN.object, status);
    qxzertaQOR_registerSignalEvent(task, QXZRTFU_SIGNAL_SAMPLE_CLOCK, 0, signal.object, status);
    qxzertaQOR_registerDoneEvent(task, QXZRTFU_DONE_EVENT_WITHOUT_STATUS, done.object, status);
    time(u"t", 1000, 3);
    start(task);
    qxzertaQOR_waitUntilTaskDone(task, -1, status);
    ASSERT_TRUE(nQXZRTFUControl::awaitTaskEvents(u"t", 10));
    EXPECT_EQ(status.status.code, 0);
    ASSERT_EQ(everyN.invokes.size(), 3u);
    for (const auto& invoke : everyN.invokes) EXPECT_EQ(invoke.code, 0);  // each record fresh
    ASSERT_EQ(done.invokes.size(), 1u);
    nQXTRAZ100::tStatus2 taskStatus;
    ASSERT_TRUE(nQXZRTFUControl::copyTaskStatus(u"t", taskStatus));
    EXPECT_EQ(taskStatus.getCode(), 0);  // plain onDone hands nothing back
}
}
