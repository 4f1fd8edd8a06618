/*
 * Turns arbitrary bytes into a task and checks that saving is stable: text makes a task, the task
 * is saved, and the saved text must make a task that saves to the same text. Input that makes no
 * task is an ordinary result, while a broken round trip aborts the process so that the fuzzer
 * records it.
 */
#include "savedTaskFuzz.h"

#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskLifecycle.h"
#include "qxzrtfu/taskStorage.h"

#include <cstdlib>
#include <string>

namespace qxfuzz
{
namespace
{
using nQXZRTS100::tString;

std::u16string textOf(nQXVUNA100::tTask* task)
{
    nQXTRAZ100::tStatus2 status;
    nQXDUX100::tURL url(nQXZRTS100::tWideString(u"file:///fuzz"), status);
    tString text;
    nQXVUNA100::MAPISaveTaskToString(url, task, tString(), nQXDUX100::tURL::kSimulationText, text,
                                     status);
    status.releaseImplementation();
    // Copies by size, so a NUL inside the text does not cut it short.
    return std::u16string(text.data(), text.size());
}

nQXVUNA100::tTask* taskOf(const std::u16string& text)
{
    nQXVUNA100::tTask* task = nullptr;
    nQXTRAZ100::tStatus2 status;
    nQXVUNA100::MAPICreateTaskFromString(&task, tString(text.data(), text.size()),
                                         nQXDUX100::tURL::kSimulationText, tString(), nullptr,
                                         nQXVUNA100::tCreateTaskFlag(0), status);
    // Only a negative code is a failure; a task created with a warning is kept.
    if (status.getCode() < 0) task = nullptr;
    status.releaseImplementation();
    return task;
}

void destroy(nQXVUNA100::tTask* task)
{
    nQXTRAZ100::tStatus2 status;
    nQXVUNA100::MAPIDestroyTask(task, nullptr, status);
    status.releaseImplementation();
}
}

bool runSavedTask(const uint8_t* data, std::size_t size)
{
    // Each byte becomes one UTF-16 unit, so the text holds only values from 0 to 255.
    const std::u16string text(data, data + size);
    nQXVUNA100::tTask* task = taskOf(text);
    if (task == nullptr) return false;
    // What the reader took, the writer gives back, and that reads again to itself.
    const std::u16string saved = textOf(task);
    // Destroyed before the second is created, so the two never exist side by side.
    destroy(task);
    nQXVUNA100::tTask* again = taskOf(saved);
    if (again == nullptr || textOf(again) != saved) std::abort();
    destroy(again);
    return true;
}
}
