#include "qxzrtfu/taskCreation.h"

#include "defaultAttributes.h"
#include "storageFolder.h"
#include "taskSupport.h"
#include "taskText.h"

namespace
{
using nQXVUNA100::tTask;
using nQXZRTFU::pointerArgument;
using nQXZRTFU::stringArgument;

constexpr const char* kFile = "taskCreation.cpp";

// A test may make a creation report success without writing a task, as a faulty framework
// would.
bool writesNoTask(const char* operation)
{
    // Starts at 1 so that only a scripted 0 suppresses the task; with no script, or with another
    // value, creation goes on as usual.
    uint32_t scripted = 1;
    return nQXZRTFU::takeScriptedResult(operation, scripted) && scripted == 0;
}

// The watchdog timer task and the switch scan list: created like any other, under the in/out
// name, but of their own kind.
void createSpecial(const char* operationName, nQXVUNA100::tTaskKind kind, tTask** task,
                   nQXZRTS100::tString& name, const nQXZRTS100::tString& second,
                   nQXVUNA100::iTaskRegistrar* registrar, nQXVUNA100::tCreateTaskFlag flags,
                   nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation(operationName, status,
                                   {pointerArgument(task), stringArgument(name),
                                    stringArgument(second), pointerArgument(registrar),
                                    uint64_t{flags}});
    if (!operation.proceeds()) return;
    // Returns without failing the operation, so the caller sees no new error and a task pointer
    // that this call has not written.
    if (writesNoTask(operationName)) return;
    nQXZRTFU::createNamedTask(operation, task, name, kind);
}

// Creates each saved channel again through the checks of its creation, under its own name; a
// line that does not give back exactly that one channel, or a setting only its creation gives,
// is damaged. The reader gave settings the channel has, with values of their types: a setting
// that does not take its value lacked the memory for it.
nQXZRTFU::tRefusal addSavedChannels(nQXVUNA100::tTaskRun& run,
                                    const std::vector<nQXZRTFU::tSavedChannel>& channels)
{
    for (const nQXZRTFU::tSavedChannel& channel : channels)
    {
        std::vector<std::u16string> names;
        const nQXZRTFU::tRefusal refusal =
            nQXZRTFU::addChannels(run, *channel.creation, channel.physicalChannel, channel.name,
                                  channel.values, names, nQXZRTFU::tNaming::saved);
        if (refusal.code != 0) return refusal;
        for (const nQXZRTFU::tChangedSetting& setting : channel.settings)
        {
            if (nQXZRTFU::tChannelSettings::isChecked(setting.id))
                return {nQXZRTFU::kErrorSavedFileDamaged, 0, {}};
            if (!run.channels.back().settings.set(setting.id, setting.desired, setting.state))
                return {nQXZRTFU::kErrorAllocationFailed, 0, {}};
        }
        run.channels.back().custom = channel.custom;
    }
    return {};
}

// Creates the task `text` describes, under `name` (the text's own name when null).
void createFromText(nQXZRTFU::tOperation& operation, tTask** task, const std::string& text,
                    const std::u16string* name)
{
    nQXZRTFU::tSavedTask saved;
    if (!nQXZRTFU::readTaskText(text, saved))
    {
        operation.fail(nQXZRTFU::kErrorSavedFileDamaged, kFile, __LINE__);
        return;
    }
    // Checked before anything is made.
    const int32_t code = nQXZRTFU::configurationsCode(saved);
    if (code != 0)
    {
        operation.fail(code, kFile, __LINE__);
        return;
    }
    const nQXZRTFU::tSavedConfiguration* const groups[] = {&saved.timing, &saved.startTrigger,
                                                           &saved.referenceTrigger};
    tTask* created = nQXZRTFU::createTaskOfKind(operation, name != nullptr ? *name : saved.name,
                                                saved.kind);
    if (created == nullptr) return;
    nQXZRTFU::tRefusal refusal;
    {
        std::lock_guard<std::mutex> guard(created->run().lock);
        bool stored = true;
        for (const nQXZRTFU::tSavedConfiguration* group : groups)
            if (group->configuration != nullptr)
                stored = nQXZRTFU::apply(created->run().settings, *group->configuration,
                                         group->values) && stored;
        // Then each setting as it was saved, its state too (the text gave known identifiers
        // and values of their types).
        for (const nQXZRTFU::tChangedSetting& setting : saved.timingAttributes)
            stored = stored && created->run().settings.change(
                                   {{setting.id, &setting.desired, setting.state}});
        created->run().logging = saved.logging;
        refusal = stored ? addSavedChannels(created->run(), saved.channels)
                         : nQXZRTFU::tRefusal{nQXZRTFU::kErrorAllocationFailed, 0, {}};
        if (refusal.code == 0 && !nQXZRTFU::followChannels(*created, 0))
            refusal = {nQXZRTFU::kErrorAllocationFailed, 0, {}};
    }
    if (refusal.code != 0)
    {
        nQXZRTFU::destroyTask(created);
        nQXZRTFU::reportRefusal(operation.status(), refusal, kFile, __LINE__);
        return;
    }
    *task = created;
}
}

namespace nQXVUNA100
{
void MAPICreateTaskFromString(tTask** task, const nQXZRTS100::tString& text,
                              nQXDUX100::tURL::tFileFormat fileFormat,
                              const nQXZRTS100::tString& second, iTaskRegistrar* registrar,
                              tCreateTaskFlag flags, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation(
        "MAPICreateTaskFromString", status,
        {pointerArgument(task), stringArgument(text), uint64_t{fileFormat}, stringArgument(second),
         pointerArgument(registrar), uint64_t{flags}});
    if (!operation.proceeds()) return;
    if (writesNoTask("MAPICreateTaskFromString")) return;
    // The format is checked before the text is looked at, so an unsupported format is reported as
    // such even when the text is damaged too.
    if (fileFormat != nQXDUX100::tURL::kSimulationText)
    {
        operation.fail(nQXZRTFU::kErrorUnsupportedFormat, kFile, __LINE__);
        return;
    }
    std::string ascii;
    // Text that cannot be turned into ASCII gets the same error as text that does not parse.
    if (!nQXZRTFU::asciiOf(text.data(), text.size(), ascii))
    {
        operation.fail(nQXZRTFU::kErrorSavedFileDamaged, kFile, __LINE__);
        return;
    }
    createFromText(operation, task, ascii, nullptr);
}

void MAPILoadTask(tTask** task, const nQXZRTS100::tString& name, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPILoadTask", status,
                                   {pointerArgument(task), stringArgument(name)});
    if (!operation.proceeds()) return;
    if (writesNoTask("MAPILoadTask")) return;
    const std::u16string wanted = nQXZRTFU::plainText(name);
    // The file is looked up by a name derived from the task name; an empty result means that no
    // file name could be made from it, and storage is not touched.
    const std::string fileName = nQXZRTFU::storedFileName(wanted, ".task");
    if (fileName.empty())
    {
        operation.fail(nQXZRTFU::kErrorInvalidName, kFile, __LINE__);
        return;
    }
    std::string text;
    // The four outcomes keep a missing file, a damaged one and a storage failure apart for the
    // caller. A file that reads well can still be reported as damaged by createFromText when its
    // content does not parse.
    switch (nQXZRTFU::readStoredFile(fileName, text))
    {
    case nQXZRTFU::tReadResult::read:
        createFromText(operation, task, text, &wanted);
        return;
    case nQXZRTFU::tReadResult::missing:
        operation.fail(nQXZRTFU::kErrorSavedTaskNotFound, kFile, __LINE__);
        return;
    case nQXZRTFU::tReadResult::damaged:
        operation.fail(nQXZRTFU::kErrorSavedFileDamaged, kFile, __LINE__);
        return;
    case nQXZRTFU::tReadResult::failed:
        operation.fail(nQXZRTFU::kErrorStorageFailed, kFile, __LINE__);
        return;
    }
}

void CreateWatchdogTimerTask(tTask** task, nQXZRTS100::tString& name,
                             const nQXZRTS100::tString& device, iTaskRegistrar* registrar,
                             tCreateTaskFlag flags, nQXTRAZ100::tStatus2& status)
{
    createSpecial("CreateWatchdogTimerTask", tTaskKind::watchdogTimer, task, name, device,
                  registrar, flags, status);
}

void MAPICreateSwitchScanlist(tTask** task, nQXZRTS100::tString& name,
                              const nQXZRTS100::tString& scanList, iTaskRegistrar* registrar,
                              tCreateTaskFlag flags, nQXTRAZ100::tStatus2& status)
{
    createSpecial("MAPICreateSwitchScanlist", tTaskKind::switchScanlist, task, name, scanList,
                  registrar, flags, status);
}
}
