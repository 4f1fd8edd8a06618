// A task's string in the simulation's own format, and a task made from such a string, for
// tests that carry a task through its text.
#pragma once
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskStorage.h"

#include <string>

// The text of `task`; "" (and `code` set) when saving failed.
inline std::string savedTaskText(nQXVUNA100::tTask* task, int32_t& code)
{
    nQXTRAZ100::tStatus2 status;
    nQXDUX100::tURL url(nQXZRTS100::tWideString(u"file:///x"), status);
    nQXZRTS100::tString text;
    nQXVUNA100::MAPISaveTaskToString(url, task, nQXZRTS100::tString(),
                                     nQXDUX100::tURL::kSimulationText, text, status);
    code = status.getCode();
    status.releaseImplementation();
    return std::string(text.data(), text.data() + text.size());
}

// The task `text` describes, under its own name; null (and `code` set) when it was refused.
inline nQXVUNA100::tTask* taskFromText(const std::string& text, int32_t& code)
{
    nQXVUNA100::tTask* made = nullptr;
    nQXTRAZ100::tStatus2 status;
    const std::u16string wide(text.begin(), text.end());
    nQXVUNA100::MAPICreateTaskFromString(&made, nQXZRTS100::tString(wide.data(), wide.size()),
                                         nQXDUX100::tURL::kSimulationText, nQXZRTS100::tString(),
                                         nullptr, nQXVUNA100::tCreateTaskFlag(0), status);
    code = status.getCode();
    status.releaseImplementation();
    return made;
}
