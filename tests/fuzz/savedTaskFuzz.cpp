/*
 * Loads the input as a task, saves it, loads that text again and compares the second save with the
 * first. Each helper has its own status and releases it before returning, so no error carries over
 * from one step to the next. runSavedTask destroys each task once its text is taken.
 */
#include "savedTaskFuzz.h"

#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskLifecycle.h"
#include "qxzrtfu/taskStorage.h"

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
    return std::u16string(text.data(), text.size());
}

nQXVUNA100::tTask* taskOf(const std::u16string& text)
{
    nQXVUNA100::tTask* task = nullptr;
    nQXTRAZ100::tStatus2 status;
    nQXVUNA100::MAPICreateTaskFromString(&task, tString(text.data(), text.size()),
                                         nQXDUX100::tURL::kSimulationText, tString(), nullptr,
                                         nQXVUNA100::tCreateTaskFlag(0), status);
    // Only a negative code refuses the text; a warning still yields a task, which the caller must
    // destroy.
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

tRoundTrip runSavedTask(const uint8_t* data, std::size_t size, std::u16string* saved)
{
    // Each byte widens to one UTF-16 unit: 0xE9 becomes U+00E9.
    const std::u16string text(data, data + size);
    nQXVUNA100::tTask* task = taskOf(text);
    if (task == nullptr) return tRoundTrip::refused;
    const std::u16string once = textOf(task);
    destroy(task);
    // Set before the second load, so the caller has the text even if that load is refused.
    if (saved != nullptr) *saved = once;
    nQXVUNA100::tTask* again = taskOf(once);
    if (again == nullptr) return tRoundTrip::savedTextRefused;
    const std::u16string twice = textOf(again);
    destroy(again);
    return twice == once ? tRoundTrip::fixedPoint : tRoundTrip::savedTextChanged;
}
}
