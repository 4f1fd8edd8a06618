#include "qxzrtfu/taskStorage.h"

#include "channelInterfaceSide.h"
#include "storageFolder.h"
#include "taskSupport.h"
#include "taskText.h"

#include "qxzrtfu/channelErrors.h"
#include "qxzrtfu/tCaseForcer.h"

namespace
{
using nQXVUNA100::tTask;
using nQXZRTFU::pointerArgument;
using nQXZRTFU::stringArgument;

constexpr const char* kFile = "taskStorage.cpp";

// Copies the state that a saved task needs, so that the text can be built without the lock. It
// takes the lock itself, and the mutex is not recursive, so the caller must not hold it. Author
// and options are left for the caller to fill in.
nQXZRTFU::tSavedTask snapshot(tTask& task)
{
    nQXZRTFU::tSavedTask saved;
    saved.name = task.name();
    std::lock_guard<std::mutex> guard(task.run().lock);
    saved.kind = task.run().kind;
    saved.timing = nQXZRTFU::savedConfiguration(task.run().settings, nQXZRTFU::tGroup::timing);
    saved.startTrigger =
        nQXZRTFU::savedConfiguration(task.run().settings, nQXZRTFU::tGroup::startTrigger);
    saved.referenceTrigger =
        nQXZRTFU::savedConfiguration(task.run().settings, nQXZRTFU::tGroup::referenceTrigger);
    // Untouched settings are left out, as they say nothing beyond the defaults. The store's order
    // carries over into the text, where readTaskText accepts attribute lines by ascending
    // identifier only.
    for (const nQXZRTFU::tSetting& setting : task.run().settings.entries())
        if (setting.state != nQXZRTFU::kStateUntouched)
            saved.timingAttributes.push_back({setting.id, setting.desired, setting.state});
    for (const nQXZRTFU::tChannel& channel : task.run().channels)
        saved.channels.push_back(nQXZRTFU::savedChannel(channel));
    saved.logging = task.run().logging;
    return saved;
}

// A file path cannot hold a NUL: every file system would cut it short there.
bool isPath(const nQXZRTS100::tString& path)
{
    for (char16_t c : path)
        if (c == 0) return false;
    return true;
}

// Turns the outcome of the write into the operation's error. An existing file counts as a failure
// of its own, so that a caller who did not ask to overwrite can tell it from a storage fault.
void store(nQXZRTFU::tOperation& operation, const std::string& fileName, const std::string& text,
           bool overwrite)
{
    // An empty file name is how a name that cannot be stored arrives here; it is refused before
    // anything is written.
    if (fileName.empty())
    {
        operation.fail(nQXZRTFU::kErrorInvalidName, kFile, __LINE__);
        return;
    }
    switch (nQXZRTFU::writeStoredFile(fileName, text, overwrite))
    {
    case nQXZRTFU::tWriteResult::written:
        return;
    case nQXZRTFU::tWriteResult::exists:
        operation.fail(nQXZRTFU::kErrorAlreadySaved, kFile, __LINE__);
        return;
    case nQXZRTFU::tWriteResult::failed:
        operation.fail(nQXZRTFU::kErrorStorageFailed, kFile, __LINE__);
        return;
    }
}
}

namespace nQXVUNA100
{
void MAPIConfigureLogging(tTask* task, const nQXZRTS100::tString& filePath,
                          nQXZRTA100::tLoggingMode mode, const nQXZRTS100::tString& groupName,
                          nQXZRTA100::tLoggingOperation loggingOperation,
                          nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIConfigureLogging", status,
                                   {pointerArgument(task), stringArgument(filePath), int64_t{mode},
                                    stringArgument(groupName), int64_t{loggingOperation}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    // Held from the running check to the assignment, so that the configuration checked is the one
    // replaced.
    std::lock_guard<std::mutex> guard(task->run().lock);
    // A task that is done with samples still to read counts as running here too, so its logging
    // cannot be changed yet.
    if (nQXZRTFU::isRunning(*task))
    {
        operation.fail(nQXZRTFU::kErrorTaskRunning, kFile, __LINE__);
        return;
    }
    // An empty path passes this check and is stored; MAPIStartNewFile then treats logging as not
    // configured.
    if (!isPath(filePath))
    {
        operation.fail(nQXZRTFU::kErrorInvalidName, kFile, __LINE__);
        return;
    }
    task->run().logging = {nQXZRTFU::plainText(filePath), mode, nQXZRTFU::plainText(groupName),
                           loggingOperation};
}

void MAPISaveTask(tTask* task, const nQXZRTS100::tString& saveAs,
                  const nQXZRTS100::tString& author, uint32_t overwrite,
                  uint32_t allowInteractiveEditing, uint32_t allowInteractiveDeletion,
                  uint32_t fourth, nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation(
        "MAPISaveTask", status,
        {pointerArgument(task), stringArgument(saveAs), stringArgument(author), uint64_t{overwrite},
         uint64_t{allowInteractiveEditing}, uint64_t{allowInteractiveDeletion},
         uint64_t{fourth}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    nQXZRTFU::tSavedTask saved = snapshot(*task);
    if (!saveAs.empty()) saved.name = nQXZRTFU::plainText(saveAs);
    saved.author = nQXZRTFU::plainText(author);
    const uint32_t options[4] = {overwrite, allowInteractiveEditing, allowInteractiveDeletion,
                                 fourth};
    for (int i = 0; i < 4; ++i) saved.options[i] = options[i];
    const int32_t code = nQXZRTFU::configurationsCode(saved);
    if (code != 0)
    {
        operation.fail(code, kFile, __LINE__);
        return;
    }
    store(operation, nQXZRTFU::storedFileName(saved.name, ".task"),
          nQXZRTFU::writeTaskText(saved), overwrite != 0);
}

void MAPISaveTaskToString(const nQXDUX100::tURL& url, tTask* task,
                          const nQXZRTS100::tString& second,
                          nQXDUX100::tURL::tFileFormat fileFormat, nQXZRTS100::tString& result,
                          nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPISaveTaskToString", status,
                                   {stringArgument(url.text()), pointerArgument(task),
                                    stringArgument(second), uint64_t{fileFormat}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    if (fileFormat != nQXDUX100::tURL::kSimulationText)
    {
        operation.fail(nQXZRTFU::kErrorUnsupportedFormat, kFile, __LINE__);
        return;
    }
    const nQXZRTFU::tSavedTask saved = snapshot(*task);
    const int32_t code = nQXZRTFU::configurationsCode(saved);
    if (code != 0)
    {
        operation.fail(code, kFile, __LINE__);
        return;
    }
    const std::string text = nQXZRTFU::writeTaskText(saved);
    const std::u16string wide(text.begin(), text.end());
    if (!result.assign(wide.data(), wide.size()))
        operation.fail(nQXZRTFU::kErrorAllocationFailed, kFile, __LINE__);
}

void MAPISaveChannel(tTask* task, const nQXZRTS100::tString& channel,
                     const nQXZRTS100::tString& saveAs, const nQXZRTS100::tString& author,
                     uint32_t overwrite, uint32_t allowInteractiveEditing,
                     uint32_t allowInteractiveDeletion, uint32_t fourth,
                     nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation(
        "MAPISaveChannel", status,
        {pointerArgument(task), stringArgument(channel), stringArgument(saveAs),
         stringArgument(author), uint64_t{overwrite}, uint64_t{allowInteractiveEditing},
         uint64_t{allowInteractiveDeletion}, uint64_t{fourth}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    if (channel.empty())
    {
        operation.fail(nQXZRTFU::kErrorInvalidName, kFile, __LINE__);
        return;
    }
    // Declared outside the block so that the finished text outlives the lock, which is released
    // before the file is written.
    std::string text;
    {
        std::lock_guard<std::mutex> guard(task->run().lock);
        // The pointer leads into the task's channels and is used only while the lock is held.
        const nQXZRTFU::tChannel* saved =
            nQXZRTFU::channelNamed(task->run(), nQXZRTFU::plainText(channel));
        if (saved == nullptr)
        {
            // Reported with the channel name that was asked for, which operation.fail has no place
            // for.
            nQXZRTFU::reportRefusal(status, {nQXZRTFU::kErrorNoSuchChannel,
                                             nQXZRTFU::kUsageChannelName,
                                             nQXZRTFU::plainText(channel)},
                                    kFile, __LINE__);
            return;
        }
        const uint32_t options[4] = {overwrite, allowInteractiveEditing,
                                     allowInteractiveDeletion, fourth};
        // The text carries the channel's own name; saveAs affects the file name alone, unlike in
        // MAPISaveTask.
        text = nQXZRTFU::writeChannelText(*saved, task->name(), nQXZRTFU::plainText(author),
                                          options);
    }
    const std::u16string name = nQXZRTFU::plainText(saveAs.empty() ? channel : saveAs);
    store(operation, nQXZRTFU::storedFileName(name, ".channel"), text, overwrite != 0);
}

void MAPIStartNewFile(tTask* task, const nQXZRTS100::tString& filePath,
                      nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("MAPIStartNewFile", status,
                                   {pointerArgument(task), stringArgument(filePath)});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    std::lock_guard<std::mutex> guard(task->run().lock);
    // Needs an earlier MAPIConfigureLogging with a path that is not empty. A running task is no
    // obstacle here, so the file can be changed in the middle of a run.
    if (task->run().logging.filePath.empty())
    {
        operation.fail(nQXZRTFU::kErrorLoggingNotConfigured, kFile, __LINE__);
        return;
    }
    if (!isPath(filePath))
    {
        operation.fail(nQXZRTFU::kErrorInvalidName, kFile, __LINE__);
        return;
    }
    // Replaces the path alone; mode, group name and logging operation stay as configured.
    task->run().logging.filePath = nQXZRTFU::plainText(filePath);
}
}
