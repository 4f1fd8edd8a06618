// One valid call of each export, written down apart from the generator's tables: the handles
// it acts on, the marker values it passes, and the framework operation that must receive each
// marker in its own slot. The argument test and the allocation loops both run these rows.
#pragma once
#include "qxzertaQOR.h"
#include "host/hostItemAdder.h"
#include "host/hostStringObject.h"

#include "qxzrtfu/frameworkControl.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace qxcalls
{
// The handle a row's call is given: the scene's context, or one of its tasks.
enum class tUses
{
    context,
    plainTask,    // created, never started
    loggingTask,  // its logging configured, so that a new file can be started
    runningTask,  // hardware-timed single point at 1 kHz, started
    watchdogTask,
    voltageTask,  // one voltage channel with the reader's own attributes, no timing
    portTask,     // one digital input port channel, no timing
    counterTask,  // one edge-counting channel, no timing
    lineTask,     // one digital input line channel, no timing
    outputVoltageTask,  // one voltage output channel, no timing
    outputPortTask,     // one digital output port channel, no timing
    outputLineTask,     // one digital output line channel, no timing
    counterOutputTask,  // one pulse-ticks output channel, no timing
};

// What the call does with handles, so that the scene knows what to free.
enum class tEffect
{
    none,
    makesContext,    // the result is a new context handle (null on failure)
    makesTask,       // the result is a new task handle (null on failure)
    destroysHandle,  // the handle it is given is gone afterwards, whatever it reports
};

// What one call is given and hands back.
struct tSite
{
    qxzertaQOR_Context* context = nullptr;
    qxzertaQOR_Task* task = nullptr;  // the row's task; null when it uses the context
    qxerr_Status* status = nullptr;
    uint8_t flag = 0xAA;
    qxzertaQOR_AbsoluteTime time{};
    qxhost::RecordingStringObject text;
    qxhost::RecordingItemAdder<const char*> adders[2];  // the channel creators' lists
    qxhost::RecordingItemAdder<double> f64Adder;  // the attribute gets' vectors of numbers
    qxhost::RecordingItemAdder<int32_t> i32Adder;
    qxhost::RecordingItemAdder<uint32_t> u32Adder;
};

// One argument slot of the framework operation as the row expects it.
struct tSlot
{
    enum class tKind
    {
        exact,        // the logged argument equals `value`
        theTask,      // the framework task of the handle the row's call was given
        someAddress,  // an address of the library's own (an out parameter): not null
        taskText,     // the text of a saved task that the row passed (tScene::taskText)
    };
    tKind kind;
    nQXZRTFUControl::tArgument value;
};

tSlot exact(nQXZRTFUControl::tArgument value);
tSlot text(const char* ascii);  // a UTF-8 marker as the framework's wide string
tSlot unsignedValue(uint64_t value);
tSlot signedValue(int64_t value);
tSlot real(double value);
tSlot none();  // a null pointer
tSlot theTask();
tSlot someAddress();
tSlot taskText();

struct tExportCall
{
    const char* name;   // the export
    const char* label;  // what the row shows, where an export has several rows; else ""
    tUses uses;
    tEffect effect;
    uint64_t (*call)(tSite& site);  // the result, as bits
    const char* operation;          // the framework operation; null: it calls none
    std::vector<tSlot> slots;       // that operation's arguments, in order
    int32_t code;                   // what the undisturbed call reports
    // The results handed back, checked after an undisturbed call; null: nothing to check.
    void (*handBack)(const tSite& site, uint64_t result);
    // How often the call makes that operation, by design; the last is the one checked.
    uint64_t operationCalls = 1;
};

// A failing test names its row by the export and the label.
void PrintTo(const tExportCall& row, std::ostream* out);

// Every export, and the rows that show what one row cannot.
const std::vector<tExportCall>& exportCalls();
// The row's name for a parameterised test: the export without its prefix, then the label.
std::string testName(const tExportCall& row);

// The scene a row runs in, made through the exports: a context named kContextName and one
// task of each kind (the plain one with the channel kSceneChannel), with the storage folder holding kSavedTaskName. Destroying it frees every
// handle it still holds and every one a row made.
constexpr const char* kContextName = "context name 0";
constexpr const char* kSavedTaskName = "saved task";
constexpr const char* kSceneChannel = "channel 20";
// The sixteen bytes the simulation hands back as the next valid timestamp, all distinct.
extern const uint8_t kTimestampBytes[16];

class tScene
{
public:
    tScene();
    ~tScene();
    tScene(const tScene&) = delete;
    tScene& operator=(const tScene&) = delete;

    bool ready() const { return ready_; }
    // Runs the row's call on its handle into `status`; the result as bits.
    uint64_t run(const tExportCall& row, qxerr_Status* status);
    const tSite& site() const { return site_; }
    // The framework task behind the row's handle, as the call log shows it.
    const void* frameworkTask(tUses uses) const;

    // The text of a saved task, for createTaskFromString; made once per process.
    static const std::string& taskText();

private:
    qxzertaQOR_Task* makeTask(const char* name);
    qxzertaQOR_Task*& task(tUses uses);

    bool ready_ = false;
    tSite site_;
    qxzertaQOR_Task* tasks_[13] = {};
    std::vector<qxzertaQOR_Task*> made_;
    std::vector<qxzertaQOR_Context*> madeContexts_;
};

// The simulation and the allocators as every row expects them: reset, no failure injected,
// the call log on.
void prepareFramework();
// A storage folder of the running test's own holding kSavedTaskName, made the simulation's;
// its path, or "" when the task could not be saved.
std::string prepareStorage();

// A test of one row: the framework prepared and a storage folder of the test's own, which
// goes with the simulation's state when the test ends.
class tRowTest : public ::testing::TestWithParam<tExportCall>
{
protected:
    void SetUp() override
    {
        prepareFramework();
        folder = prepareStorage();
        ASSERT_FALSE(folder.empty());
    }
    void TearDown() override
    {
        nQXZRTFUControl::reset();
        std::filesystem::remove_all(folder);
    }

    std::string folder;
};
}
