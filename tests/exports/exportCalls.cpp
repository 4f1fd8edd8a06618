// The scene the export rows run in, and the slot helpers of their table.
#include "exportCalls.h"
#include "attributeFunctions/attributeRows.h"
#include "host/hostStatusRecord.h"

#include "qxqoru/allocatorControl.h"
#include "qxtrazu/statusControl.h"
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/taskSimulationControl.h"

#include <cctype>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>

namespace qxcalls
{
namespace
{
// Builds the scene that each export row runs in, with the slot and naming helpers its table uses.
// A test calls prepareFramework, then prepareStorage, and only then constructs a tScene, whose
// constructor makes one context and a task of each kind through the exports themselves. run hands
// the row its handle and records what the call created or destroyed, so that the destructor frees
// exactly what is left. kTaskNames ties the two sides together: the same name creates a task and
// later finds the framework's task behind it.
constexpr uint32_t kStart = 0;
// The names the scene's tasks get, in the order of tUses (the context has none).
const char* const kTaskNames[] = {nullptr, "plain task", "logging task", "running task",
                                  "watchdog task", "voltage task", "port task",
                                  "counter task", "line task", "output voltage task",
                                  "output port task", "output line task", "counter output task"};

// Converts byte by byte, which is right only for ASCII: a multi-byte UTF-8 character would not be
// decoded.
std::u16string widened(const char* ascii) { return std::u16string(ascii, ascii + std::strlen(ascii)); }
}

// The extern declaration in the header gives this constant external linkage; a namespace-scope
// const is otherwise private to its source.
const uint8_t kTimestampBytes[16] = {0x01, 0x12, 0x23, 0x34, 0x45, 0x56, 0x67, 0x78,
                                     0x89, 0x9A, 0xAB, 0xBC, 0xCD, 0xDE, 0xEF, 0xF0};

tSlot exact(nQXZRTFUControl::tArgument value) { return {tSlot::tKind::exact, std::move(value)}; }
tSlot text(const char* ascii) { return exact(widened(ascii)); }
// The parameter type selects the variant's alternative, and variants holding different
// alternatives never compare equal, so a row must use the helper that matches the logged type.
tSlot unsignedValue(uint64_t value) { return exact(value); }
tSlot signedValue(int64_t value) { return exact(value); }
tSlot real(double value) { return exact(value); }
tSlot none() { return exact(nullptr); }
// The null value is only a filler: the argument test ignores it for this kind, as for the next
// two.
tSlot theTask() { return {tSlot::tKind::theTask, nullptr}; }
tSlot someAddress() { return {tSlot::tKind::someAddress, nullptr}; }
tSlot taskText() { return {tSlot::tKind::taskText, nullptr}; }

void PrintTo(const tExportCall& row, std::ostream* out)
{
    *out << row.name << (row.label[0] != 0 ? ", " : "") << row.label;
}

// GoogleTest accepts only letters, digits and underscores here, so a label's spaces go and each
// word is capitalised: "qxzertaQOR_readRawI8" with the label "two channels" gives
// "readRawI8TwoChannels". Names must be unique within the suite.
std::string testName(const tExportCall& row)
{
    // The prefix is cut by length without being compared; a name shorter than it makes substr
    // throw.
    std::string name = std::string(row.name).substr(std::strlen("qxzertaQOR_"));
    bool wordStart = true;
    for (const char* c = row.label; *c != 0; ++c)
    {
        if (*c == ' ')
        {
            wordStart = true;
            continue;
        }
        // toupper is undefined for negative values, hence the cast.
        name += wordStart ? char(std::toupper(static_cast<unsigned char>(*c))) : *c;
        wordStart = false;
    }
    return name;
}

// The steps are not checked one by one; ready_ sums them up at the end, and a test must ask
// ready() before running a row.
tScene::tScene()
{
    qxhost::HostStatusRecord status;
    site_.context = qxzertaQOR_createContext(kContextName, status);
    // task() returns a reference, so this fills the scene's slot and the local pointer together.
    qxzertaQOR_Task* plain = task(tUses::plainTask) = makeTask(kTaskNames[int(tUses::plainTask)]);
    qxhost::RecordingItemAdder<const char*> names;
    qxzertaQOR_createAIVoltageChannel(plain, "Dev1/ai15", kSceneChannel, QXZRTFU_TERMINAL_DEFAULT,
                                      -1, 1, QXZRTFU_UNITS_VOLTS, "",
                                      names.get(), status);
    qxzertaQOR_Task* logging = task(tUses::loggingTask) = makeTask(kTaskNames[int(tUses::loggingTask)]);
    qxzertaQOR_configureLogging(logging, "scene.log", 1, "scene group", 1, status);
    qxzertaQOR_Task* running = task(tUses::runningTask) = makeTask(kTaskNames[int(tUses::runningTask)]);
    qxzertaQOR_configureSampleClockTiming(running, "", 1000, QXZRTFU_EDGE_RISING,
                                          QXZRTFU_ACQUISITION_HW_TIMED_SINGLE_POINT, 0, status);
    uint8_t changed = 0;
    // Started only after its timing is configured, so the row finds it already running with that
    // timing.
    qxzertaQOR_controlTask(running, kStart, &changed, status);
    task(tUses::watchdogTask) = qxzertaQOR_createWatchdogTimerTask(
        site_.context, kTaskNames[int(tUses::watchdogTask)], "Dev1", status);

    // This task and those below each use a physical channel that no other task of the scene uses.
    qxzertaQOR_Task* voltage = task(tUses::voltageTask) = makeTask(kTaskNames[int(tUses::voltageTask)]);
    qxzertaQOR_createAIVoltageChannel(voltage, "Dev1/ai2", "", QXZRTFU_TERMINAL_DEFAULT, -1, 1,
                                      QXZRTFU_UNITS_VOLTS, "", names.get(), status);
    qxzertaQOR_Task* port = task(tUses::portTask) = makeTask(kTaskNames[int(tUses::portTask)]);
    qxzertaQOR_createDIChannel(port, "Dev1/port1", "", 1, names.get(), status);
    qxzertaQOR_Task* counter = task(tUses::counterTask) = makeTask(kTaskNames[int(tUses::counterTask)]);
    qxzertaQOR_createCICountEdgesChannel(counter, "Dev1/ctr1", "", QXZRTFU_EDGE_RISING, 0, 10128,
                                         names.get(), status);

    qxzertaQOR_Task* line = task(tUses::lineTask) = makeTask(kTaskNames[int(tUses::lineTask)]);
    qxzertaQOR_createDIChannel(line, "Dev1/port0/line3", "", 0, names.get(), status);
    qxzertaQOR_Task* output = task(tUses::outputVoltageTask) = makeTask(kTaskNames[int(tUses::outputVoltageTask)]);
    qxzertaQOR_createAOVoltageChannel(output, "Dev1/ao1", "", QXZRTFU_TERMINAL_DEFAULT, -1, 1,
                                      QXZRTFU_UNITS_VOLTS, "", names.get(), status);
    qxzertaQOR_Task* outputPort = task(tUses::outputPortTask) = makeTask(kTaskNames[int(tUses::outputPortTask)]);
    qxzertaQOR_createDOChannel(outputPort, "Dev1/port2", "", 1, names.get(), status);
    qxzertaQOR_Task* outputLine = task(tUses::outputLineTask) = makeTask(kTaskNames[int(tUses::outputLineTask)]);
    qxzertaQOR_createDOChannel(outputLine, "Dev1/port0/line7", "", 0, names.get(), status);
    qxzertaQOR_Task* pulses = task(tUses::counterOutputTask) = makeTask(kTaskNames[int(tUses::counterOutputTask)]);
    qxzertaQOR_createCOPulseChannelTicks(pulses, "Dev1/ctr2", "", "/Dev1/trig0", 0, 0, 10, 10,
                                         names.get(), status);

    // The literal must stay equal to the plainTask entry of kTaskNames.
    qxattributes::giveSceneAttributes(u"plain task");

    tKQTimeAbsolute time;
    // Copies sizeof time bytes, so the type may not be larger than the sixteen-byte table.
    std::memcpy(&time, kTimestampBytes, sizeof time);
    nQXZRTFUControl::setNextTimestamp(time);
    ready_ = status.status.code == 0 && site_.context != nullptr;
    // makeTask keeps its status to itself, so a failed creation shows only as a null slot. Slot 0
    // belongs to the context and stays null; the bound must grow with tUses, tasks_ and
    // kTaskNames.
    for (int i = 1; i < 13; ++i) ready_ = ready_ && tasks_[i] != nullptr;
}

// Tasks go before the contexts they were made in. Slot 0 and handles a row destroyed are null
// here, which the destroy exports ignore.
tScene::~tScene()
{
    qxhost::HostStatusRecord status;
    for (qxzertaQOR_Task* made : made_) qxzertaQOR_destroyTask(made, status);
    for (qxzertaQOR_Task* kept : tasks_) qxzertaQOR_destroyTask(kept, status);
    for (qxzertaQOR_Context* made : madeContexts_) qxzertaQOR_destroyContext(made, status);
    qxzertaQOR_destroyContext(site_.context, status);
}

qxzertaQOR_Task* tScene::makeTask(const char* name)
{
    qxhost::HostStatusRecord status;
    return qxzertaQOR_createTask(site_.context, name, "", "", 0, status);
}

qxzertaQOR_Task*& tScene::task(tUses uses) { return tasks_[int(uses)]; }

// The result is read as a handle only when the row's effect says it is one; zero means nothing was
// made and nothing is kept.
uint64_t tScene::run(const tExportCall& row, qxerr_Status* status)
{
    site_.status = status;
    site_.task = row.uses == tUses::context ? nullptr : task(row.uses);
    const uint64_t result = row.call(site_);
    switch (row.effect)
    {
    case tEffect::none:
        break;
    case tEffect::makesContext:
        if (result != 0) madeContexts_.push_back(reinterpret_cast<qxzertaQOR_Context*>(result));
        break;
    case tEffect::makesTask:
        if (result != 0) made_.push_back(reinterpret_cast<qxzertaQOR_Task*>(result));
        break;
    case tEffect::destroysHandle:
        // Cleared whatever the call reported, or the destructor would destroy the same handle
        // again.
        if (row.uses == tUses::context)
            site_.context = nullptr;
        else
            task(row.uses) = nullptr;
        break;
    }
    return result;
}

// Looks the task up by name among the live ones, so ask before running a row that destroys it. The
// context has no name and gives null.
const void* tScene::frameworkTask(tUses uses) const
{
    const char* name = kTaskNames[int(uses)];
    return name == nullptr ? nullptr : nQXZRTFUControl::liveTask(widened(name));
}

const std::string& tScene::taskText()
{
    // The first use makes real framework calls. prepareStorage triggers it during set-up, so they
    // do not land in the call log while a row runs. A failure shows as an empty text, which then
    // stays for the whole process.
    static const std::string text = [] {
        qxhost::HostStatusRecord status;
        qxzertaQOR_Context* context = qxzertaQOR_createContext("", status);
        qxzertaQOR_Task* task = qxzertaQOR_createTask(context, "text task", "", "", 0, status);
        qxhost::RecordingStringObject saved;
        qxzertaQOR_saveTaskToString(task, "file:///text", "", 0, saved.get(), status);
        qxzertaQOR_destroyTask(task, status);
        qxzertaQOR_destroyContext(context, status);
        return saved.text();
    }();
    return text;
}

void prepareFramework()
{
    // The reset comes first so that the settings below apply to the fresh state.
    nQXZRTFUControl::reset();
    nQXZRTFUControl::setCallLogging(true);
    nQXZRTFUControl::setClockMode(nQXZRTFUControl::tClockMode::neverSleeps);
    nQXQORUControl::resetAllocator();
    nQXTRAZUControl::failImplementationAllocation(0);
}

// Must be called while a test is running, since current_test_info is null otherwise.
std::string prepareStorage()
{
    // A folder per test, so that tests run side by side in several processes never share one.
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(test->test_suite_name()) + "." + test->name();
    // Parameterised names contain slashes, which would nest folders: "EveryExport/ExportArguments"
    // becomes "EveryExport_ExportArguments".
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '.') c = '_';
    const auto folder = std::filesystem::path(QX_BINARY_DIR) / "testStorage" / "exportCalls" / name;
    // Removes what an interrupted earlier run may have left, before the simulation is pointed at
    // the folder.
    std::filesystem::remove_all(folder);
    nQXZRTFUControl::setStorageFolder(folder.string());

    qxhost::HostStatusRecord status;
    // A context and task of its own, destroyed again before any scene exists; only the saved task
    // remains.
    qxzertaQOR_Context* context = qxzertaQOR_createContext("", status);
    qxzertaQOR_Task* task = qxzertaQOR_createTask(context, kSavedTaskName, "", "", 0, status);
    qxzertaQOR_saveTask(task, "", "", 1, 0, 0, 0, status);
    qxzertaQOR_destroyTask(task, status);
    qxzertaQOR_destroyContext(context, status);
    if (status.status.code != 0 || tScene::taskText().empty()) return std::string();
    return folder.string();
}
}
