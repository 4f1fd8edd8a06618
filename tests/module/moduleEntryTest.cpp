// The module entry: attach and detach phases, package events and a failed start.
#include "package/windows/tmplW32.h"

#include "qxqoru/eventLogControl.h"
#include "qxqoru/memory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using nQXQORUControl::packageEvents;
using nQXQORUControl::loggedEvents;

namespace
{
// Records the phases DllMain runs, interleaved with the package events logged between them,
// and fails one chosen phase.
struct tPhaseRecorder
{
    std::vector<std::string> sequence;
    // Index of the first package event not copied yet. Clearing the event log needs this back at 0
    // as well, or new events below the old count are skipped.
    size_t eventsSeen = 0;
    // No phase is numbered -1, so by default each one succeeds.
    int32_t failingPhase = -1;
    int32_t failingStatus = 0;

    // Called before a phase is recorded and again in take, so an event lands in the sequence ahead
    // of the phase that followed it, and events after the last phase are not lost.
    void takeNewEvents()
    {
        const auto events = packageEvents();
        for (; eventsSeen < events.size(); ++eventsSeen)
            sequence.push_back("event " + std::to_string(events[eventsSeen].event));
    }
    std::vector<std::string> take()
    {
        takeNewEvents();
        std::vector<std::string> taken;
        taken.swap(sequence);
        return taken;
    }
};

// The phase runner is a plain function pointer without a context argument, so recordPhase reaches
// the fixture's recorder through this global.
tPhaseRecorder* recorder = nullptr;

int32_t recordPhase(int32_t phase)
{
    recorder->takeNewEvents();
    recorder->sequence.push_back("phase " + std::to_string(phase));
    return phase == recorder->failingPhase ? recorder->failingStatus : 0;
}

// A handle that lies inside the platform library, so its file name is known.
HINSTANCE platformLibrary() { return reinterpret_cast<HINSTANCE>(&_memDelete); }

class ModuleEntry : public ::testing::Test
{
protected:
    void SetUp() override
    {
        nQXQORUControl::resetEventLogs();
        recorder = &phases;
        qxzertaQOR::setPhaseRunnerForTesting(&recordPhase);
    }
    void TearDown() override
    {
        // The runner is removed before the pointer is cleared, because recordPhase dereferences
        // recorder without a check.
        qxzertaQOR::setPhaseRunnerForTesting(nullptr);
        recorder = nullptr;
    }
    tPhaseRecorder phases;
};

using tSequence = std::vector<std::string>;

struct tAttachCase
{
    const char* name;
    int32_t failingPhase;
    int32_t failingStatus;
    BOOL attached;
    tSequence onAttach;
    tSequence onDetach;
};

// Phase 1 undoes phase 0 and phase 3 undoes phase 2, in reverse order. An attach event comes
// before its phase, a detach event after it. When phase 2 fails, only phase 1 is left to run, and
// it waits for the detach call.
TEST_F(ModuleEntry, ProcessDetachUndoesExactlyThePhasesThatSucceeded)
{
    const tAttachCase cases[] = {
        {"all phases succeed", -1, 0, 1,
         {"event 0", "phase 0", "event 2", "phase 2"},
         {"phase 3", "event 3", "phase 1", "event 1"}},
        {"a warning is no failure", 2, 7, 1,
         {"event 0", "phase 0", "event 2", "phase 2"},
         {"phase 3", "event 3", "phase 1", "event 1"}},
        {"phase 0 fails", 0, -5, 0, {"event 0", "phase 0"}, {}},
        {"phase 2 fails", 2, -6, 0,
         {"event 0", "phase 0", "event 2", "phase 2"},
         {"phase 1", "event 1"}},
    };
    for (const tAttachCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        nQXQORUControl::resetEventLogs();
        // Assigns into the same object, so recorder stays valid, and sets eventsSeen to 0 along
        // with the cleared log.
        phases = tPhaseRecorder{};
        phases.failingPhase = c.failingPhase;
        phases.failingStatus = c.failingStatus;

        EXPECT_EQ(DllMain(platformLibrary(), DLL_PROCESS_ATTACH, nullptr), c.attached);
        EXPECT_EQ(phases.take(), c.onAttach);
        EXPECT_EQ(loggedEvents().size(), c.attached ? 0u : 1u);

        // Detach gives 1 even after a failed attach; if phase 0 failed, it has no phase to run.
        EXPECT_EQ(DllMain(platformLibrary(), DLL_PROCESS_DETACH, nullptr), 1);
        EXPECT_EQ(phases.take(), c.onDetach);
    }
}

TEST_F(ModuleEntry, PackageEventsNameTheModuleAndItsMain)
{
    ASSERT_EQ(DllMain(platformLibrary(), DLL_PROCESS_ATTACH, nullptr), 1);
    const auto events = packageEvents();
    ASSERT_EQ(events.size(), 2u);
    for (const auto& event : events)
    {
        EXPECT_EQ(event.moduleFile, "qxzertaQOR.dll");
        EXPECT_EQ(event.mainName, "kqMain");
        EXPECT_EQ(event.main, &kqMain);
        EXPECT_EQ(event.buildText.find('\n'), std::string::npos);
        EXPECT_NE(event.buildText.find("qxzertaQOR/"), std::string::npos) << event.buildText;
    }
    // Undoes the successful attach, so its phases do not stay pending in the module.
    DllMain(platformLibrary(), DLL_PROCESS_DETACH, nullptr);
}

TEST_F(ModuleEntry, AFailedStartLogsOneLineNamingTheModuleFile)
{
    // An address on the stack belongs to no loaded library, so no file name can be found and the
    // message says "Unknown".
    int onTheStack = 0;
    const struct
    {
        HINSTANCE module;
        std::string nameEnd;
    } cases[] = {
        {platformLibrary(), "libqxqoru.so"},
        {reinterpret_cast<HINSTANCE>(&onTheStack), "Unknown"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.nameEnd);
        nQXQORUControl::resetEventLogs();
        phases.failingPhase = 2;
        phases.failingStatus = -50150;
        EXPECT_EQ(DllMain(c.module, DLL_PROCESS_ATTACH, nullptr), 0);
        const auto logged = loggedEvents();
        ASSERT_EQ(logged.size(), 1u);
        EXPECT_EQ(logged[0].package, "kqpkg32u");
        EXPECT_EQ(logged[0].level, 10);
        EXPECT_EQ(logged[0].text, "");
        EXPECT_EQ(logged[0].locationPrefix.rfind("tmplW32.cpp", 0), 0u) << logged[0].locationPrefix;
        const std::string start = "DllMain(DLL_PROCESS_ATTACH) of ";
        const std::string end = c.nameEnd + " failed with status -50150\n";
        const std::string& message = logged[0].message;
        // rfind from position 0 can match at the start only. Just the two ends of the message are
        // compared, since the directory in front of the file name depends on where the library
        // lies.
        EXPECT_EQ(message.rfind(start, 0), 0u) << message;
        ASSERT_GE(message.size(), end.size());
        EXPECT_EQ(message.substr(message.size() - end.size()), end) << message;
        // Phase 0 had succeeded before phase 2 failed, so it is undone before the next case
        // attaches.
        DllMain(c.module, DLL_PROCESS_DETACH, nullptr);
    }
}

TEST_F(ModuleEntry, ThreadAttachFailsOnlyWhenItsPhaseFails)
{
    EXPECT_EQ(DllMain(platformLibrary(), DLL_THREAD_ATTACH, nullptr), 1);
    EXPECT_EQ(DllMain(platformLibrary(), DLL_THREAD_DETACH, nullptr), 1);
    EXPECT_EQ(phases.take(), (tSequence{"phase 4", "phase 5"}));
    EXPECT_TRUE(loggedEvents().empty());

    phases.failingPhase = 4;
    phases.failingStatus = -3;
    EXPECT_EQ(DllMain(platformLibrary(), DLL_THREAD_ATTACH, nullptr), 0);
    const auto logged = loggedEvents();
    ASSERT_EQ(logged.size(), 1u);
    EXPECT_EQ(logged[0].message.rfind("DllMain(DLL_THREAD_ATTACH) of ", 0), 0u);
    EXPECT_NE(logged[0].message.find(" failed with status -3\n"), std::string::npos);

    // Unlike phase 4, a failing phase 5 does not change the result. An unknown reason such as 99
    // also gives 1 and runs no phase.
    phases.failingPhase = 5;
    EXPECT_EQ(DllMain(platformLibrary(), DLL_THREAD_DETACH, nullptr), 1);
    EXPECT_EQ(DllMain(platformLibrary(), 99, nullptr), 1);
    EXPECT_EQ(phases.take(), (tSequence{"phase 4", "phase 5"}));
}

// Runs without the fixture and its recorder, calling kqMain itself.
TEST(ModuleMain, EveryPhaseSucceeds)
{
    for (int32_t phase = 0; phase <= 5; ++phase) EXPECT_EQ(kqMain(phase), 0) << phase;
}
}
