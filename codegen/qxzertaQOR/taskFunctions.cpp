// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/taskFunctions.json
// Tasks: create, load and destroy them; control, wait on, log, save and watch them.
#include "qxzertaQOR.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/taskCreation.h"
#include "qxzertaQOR/taskSaving.h"
#include "qxzertaQOR/waitForNextSampleClock.h"
#include "qxzrtfu/taskOperations.h"
#include "qxzrtfu/taskStorage.h"
#include <cstring>

namespace
{
constexpr const char* kFile = "taskFunctions.cpp";
}

// A new task in the context; a name the framework changes beyond letter case is an error.
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createTask(qxzertaQOR_Context* context, const char* taskName, const char* second, const char* third, uint32_t flags, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    if (qxzertaQOR::isNullArgument(context, status, kFile, __LINE__)) return nullptr;
    if (qxzertaQOR::isNullArgument(taskName, status, kFile, __LINE__)) return nullptr;
    if (qxzertaQOR::isNullArgument(second, status, kFile, __LINE__)) return nullptr;
    if (qxzertaQOR::isNullArgument(third, status, kFile, __LINE__)) return nullptr;
    qxzertaQOR::Context* contextRecord = qxzertaQOR::getContextFromHandle(context, status);
    if (contextRecord == nullptr) return nullptr;
    qxzertaQOR::tString taskNameWide;
    if (!qxzertaQOR::makeTemporaryString(taskNameWide, status, kFile, __LINE__)) return nullptr;
    qxzertaQOR::tString secondWide;
    if (!qxzertaQOR::makeTemporaryString(secondWide, status, kFile, __LINE__)) return nullptr;
    qxzertaQOR::tString thirdWide;
    if (!qxzertaQOR::makeTemporaryString(thirdWide, status, kFile, __LINE__)) return nullptr;
    if (!qxzertaQOR::convertArgument(taskName, taskNameWide, status)) return nullptr;
    if (!qxzertaQOR::convertArgument(second, secondWide, status)) return nullptr;
    if (!qxzertaQOR::convertArgument(third, thirdWide, status)) return nullptr;
    static const qxerr::tStatusLocation places[] = {
        {kFile, __LINE__, qxerr::kComponent},  // recordMemory
        {kFile, __LINE__, qxerr::kComponent},  // emptyName
        {kFile, __LINE__, qxerr::kComponent},  // nameCopy
        {kFile, __LINE__, qxerr::kComponent},  // renamed
        {kFile, __LINE__, qxerr::kComponent},  // noFrameworkTask
    };
    return qxzertaQOR::createTaskInContext(contextRecord, taskNameWide, secondWide, thirdWide, flags, status, places);
}

// A new task from the text qxzertaQOR_saveTaskToString gives.
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createTaskFromString(qxzertaQOR_Context* context, const char* taskText, uint32_t fileFormat, const char* second, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    if (qxzertaQOR::isNullArgument(context, status, kFile, __LINE__)) return nullptr;
    if (qxzertaQOR::isNullArgument(taskText, status, kFile, __LINE__)) return nullptr;
    if (qxzertaQOR::isNullArgument(second, status, kFile, __LINE__)) return nullptr;
    qxzertaQOR::Context* contextRecord = qxzertaQOR::getContextFromHandle(context, status);
    if (contextRecord == nullptr) return nullptr;
    qxzertaQOR::tString taskTextWide;
    if (!qxzertaQOR::makeTemporaryString(taskTextWide, status, kFile, __LINE__)) return nullptr;
    qxzertaQOR::tString secondWide;
    if (!qxzertaQOR::makeTemporaryString(secondWide, status, kFile, __LINE__)) return nullptr;
    if (!qxzertaQOR::convertArgument(taskText, taskTextWide, status)) return nullptr;
    if (!qxzertaQOR::convertArgument(second, secondWide, status)) return nullptr;
    static const qxerr::tStatusLocation places[] = {
        {kFile, __LINE__, qxerr::kComponent},  // recordMemory
        {kFile, __LINE__, qxerr::kComponent},  // emptyName
        {kFile, __LINE__, qxerr::kComponent},  // nameCopy
        {kFile, __LINE__, qxerr::kComponent},  // renamed
        {kFile, __LINE__, qxerr::kComponent},  // noFrameworkTask
    };
    return qxzertaQOR::createTaskFromText(contextRecord, taskTextWide, fileFormat, secondWide, status, places);
}

// The task saved under the name (an empty name goes to the framework as it is).
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_loadTask(qxzertaQOR_Context* context, const char* taskName, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    if (qxzertaQOR::isNullArgument(context, status, kFile, __LINE__)) return nullptr;
    if (qxzertaQOR::isNullArgument(taskName, status, kFile, __LINE__)) return nullptr;
    qxzertaQOR::Context* contextRecord = qxzertaQOR::getContextFromHandle(context, status);
    if (contextRecord == nullptr) return nullptr;
    qxzertaQOR::tString taskNameWide;
    if (!qxzertaQOR::makeTemporaryString(taskNameWide, status, kFile, __LINE__)) return nullptr;
    if (!qxzertaQOR::convertArgument(taskName, taskNameWide, status)) return nullptr;
    static const qxerr::tStatusLocation places[] = {
        {kFile, __LINE__, qxerr::kComponent},  // recordMemory
        {kFile, __LINE__, qxerr::kComponent},  // emptyName
        {kFile, __LINE__, qxerr::kComponent},  // nameCopy
        {kFile, __LINE__, qxerr::kComponent},  // renamed
        {kFile, __LINE__, qxerr::kComponent},  // noFrameworkTask
    };
    return qxzertaQOR::loadTaskByName(contextRecord, taskNameWide, status, places);
}

// A new watchdog timer task.
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createWatchdogTimerTask(qxzertaQOR_Context* context, const char* taskName, const char* second, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    if (qxzertaQOR::isNullArgument(context, status, kFile, __LINE__)) return nullptr;
    if (qxzertaQOR::isNullArgument(taskName, status, kFile, __LINE__)) return nullptr;
    if (qxzertaQOR::isNullArgument(second, status, kFile, __LINE__)) return nullptr;
    qxzertaQOR::Context* contextRecord = qxzertaQOR::getContextFromHandle(context, status);
    if (contextRecord == nullptr) return nullptr;
    qxzertaQOR::tString taskNameWide;
    if (!qxzertaQOR::makeTemporaryString(taskNameWide, status, kFile, __LINE__)) return nullptr;
    qxzertaQOR::tString secondWide;
    if (!qxzertaQOR::makeTemporaryString(secondWide, status, kFile, __LINE__)) return nullptr;
    if (!qxzertaQOR::convertArgument(taskName, taskNameWide, status)) return nullptr;
    if (!qxzertaQOR::convertArgument(second, secondWide, status)) return nullptr;
    static const qxerr::tStatusLocation places[] = {
        {kFile, __LINE__, qxerr::kComponent},  // recordMemory
        {kFile, __LINE__, qxerr::kComponent},  // emptyName
        {kFile, __LINE__, qxerr::kComponent},  // nameCopy
        {kFile, __LINE__, qxerr::kComponent},  // renamed
        {kFile, __LINE__, qxerr::kComponent},  // noFrameworkTask
    };
    return qxzertaQOR::createWatchdogTask(contextRecord, taskNameWide, secondWide, status, places);
}

// A new switch scan list task.
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createSwitchScanlist(qxzertaQOR_Context* context, const char* taskName, const char* second, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    if (qxzertaQOR::isNullArgument(context, status, kFile, __LINE__)) return nullptr;
    if (qxzertaQOR::isNullArgument(taskName, status, kFile, __LINE__)) return nullptr;
    if (qxzertaQOR::isNullArgument(second, status, kFile, __LINE__)) return nullptr;
    qxzertaQOR::Context* contextRecord = qxzertaQOR::getContextFromHandle(context, status);
    if (contextRecord == nullptr) return nullptr;
    qxzertaQOR::tString taskNameWide;
    if (!qxzertaQOR::makeTemporaryString(taskNameWide, status, kFile, __LINE__)) return nullptr;
    qxzertaQOR::tString secondWide;
    if (!qxzertaQOR::makeTemporaryString(secondWide, status, kFile, __LINE__)) return nullptr;
    if (!qxzertaQOR::convertArgument(taskName, taskNameWide, status)) return nullptr;
    if (!qxzertaQOR::convertArgument(second, secondWide, status)) return nullptr;
    static const qxerr::tStatusLocation places[] = {
        {kFile, __LINE__, qxerr::kComponent},  // recordMemory
        {kFile, __LINE__, qxerr::kComponent},  // emptyName
        {kFile, __LINE__, qxerr::kComponent},  // nameCopy
        {kFile, __LINE__, qxerr::kComponent},  // renamed
        {kFile, __LINE__, qxerr::kComponent},  // noFrameworkTask
    };
    return qxzertaQOR::createScanlistTask(contextRecord, taskNameWide, secondWide, status, places);
}

// Ends the task and frees its record, whatever the framework reports; a null handle is nothing to do.
QXZERTAQOR_EXPORT void qxzertaQOR_destroyTask(qxzertaQOR_Task* task, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (task == nullptr) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    qxzertaQOR::destroyTaskRecord(taskRecord, status);
}

// Applies a control action; the flag tells what the framework answered.
QXZERTAQOR_EXPORT void qxzertaQOR_controlTask(qxzertaQOR_Task* task, uint32_t action, uint8_t* result, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(result, status, kFile, __LINE__)) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    uint32_t resultValue = 0;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIControl130(taskRecord->frameworkTask, action, resultValue, frameworkStatus);
    });
    *result = resultValue != 0 ? 1 : 0;
}

// Stops the task at once.
QXZERTAQOR_EXPORT void qxzertaQOR_abortTask(qxzertaQOR_Task* task, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIAbort(taskRecord->frameworkTask, frameworkStatus);
    });
}

// Waits until the task is done or the timeout (seconds) passes.
QXZERTAQOR_EXPORT void qxzertaQOR_waitUntilTaskDone(qxzertaQOR_Task* task, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIWaitUntilDone(taskRecord->frameworkTask, timeout, frameworkStatus);
    });
}

// Whether the task is done; false on any failure.
QXZERTAQOR_EXPORT uint8_t qxzertaQOR_isTaskDone(qxzertaQOR_Task* task, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return 0;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return 0;
    uint32_t done = 0;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIIsTaskDone(taskRecord->frameworkTask, 0, done, frameworkStatus);
    });
    return done != 0 ? 1 : 0;
}

// Sets where and how the task logs what it acquires.
QXZERTAQOR_EXPORT void qxzertaQOR_configureLogging(qxzertaQOR_Task* task, const char* filePath, uint32_t loggingMode, const char* groupName, uint32_t loggingOperation, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(filePath, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(groupName, status, kFile, __LINE__)) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    qxzertaQOR::tString filePathWide;
    if (!qxzertaQOR::makeTemporaryString(filePathWide, status, kFile, __LINE__)) return;
    qxzertaQOR::tString groupNameWide;
    if (!qxzertaQOR::makeTemporaryString(groupNameWide, status, kFile, __LINE__)) return;
    if (!qxzertaQOR::convertArgument(filePath, filePathWide, status)) return;
    if (!qxzertaQOR::convertArgument(groupName, groupNameWide, status)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIConfigureLogging(taskRecord->frameworkTask, filePathWide, static_cast<nQXZRTA100::tLoggingMode>(loggingMode), groupNameWide, static_cast<nQXZRTA100::tLoggingOperation>(loggingOperation), frameworkStatus);
    });
}

// Saves the task through the framework.
QXZERTAQOR_EXPORT void qxzertaQOR_saveTask(qxzertaQOR_Task* task, const char* saveAs, const char* author, uint8_t option1, uint8_t option2, uint8_t option3, uint8_t option4, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(saveAs, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(author, status, kFile, __LINE__)) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    qxzertaQOR::tString saveAsWide;
    if (!qxzertaQOR::makeTemporaryString(saveAsWide, status, kFile, __LINE__)) return;
    qxzertaQOR::tString authorWide;
    if (!qxzertaQOR::makeTemporaryString(authorWide, status, kFile, __LINE__)) return;
    if (!qxzertaQOR::convertArgument(saveAs, saveAsWide, status)) return;
    if (!qxzertaQOR::convertArgument(author, authorWide, status)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPISaveTask(taskRecord->frameworkTask, saveAsWide, authorWide, static_cast<uint32_t>(option1), static_cast<uint32_t>(option2), static_cast<uint32_t>(option3), static_cast<uint32_t>(option4), frameworkStatus);
    });
}

// The task as text, written into the host's string even when the save fails.
QXZERTAQOR_EXPORT void qxzertaQOR_saveTaskToString(qxzertaQOR_Task* task, const char* url, const char* second, uint32_t fileFormat, StringObject* result, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(url, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(second, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(result, status, kFile, __LINE__)) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    static const qxerr::tStatusLocation places[] = {
        {kFile, __LINE__, qxerr::kComponent},  // secondMemory
        {kFile, __LINE__, qxerr::kComponent},  // resultMemory
        {kFile, __LINE__, qxerr::kComponent},  // urlMemory
    };
    qxzertaQOR::saveTaskToStringObject(taskRecord, url, second, fileFormat, result, status, places);
}

// Saves one of the task's channels through the framework.
QXZERTAQOR_EXPORT void qxzertaQOR_saveChannel(qxzertaQOR_Task* task, const char* channel, const char* saveAs, const char* author, uint8_t option1, uint8_t option2, uint8_t option3, uint8_t option4, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(channel, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(saveAs, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(author, status, kFile, __LINE__)) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    qxzertaQOR::tString channelWide;
    if (!qxzertaQOR::makeTemporaryString(channelWide, status, kFile, __LINE__)) return;
    qxzertaQOR::tString saveAsWide;
    if (!qxzertaQOR::makeTemporaryString(saveAsWide, status, kFile, __LINE__)) return;
    qxzertaQOR::tString authorWide;
    if (!qxzertaQOR::makeTemporaryString(authorWide, status, kFile, __LINE__)) return;
    if (!qxzertaQOR::convertArgument(channel, channelWide, status)) return;
    if (!qxzertaQOR::convertArgument(saveAs, saveAsWide, status)) return;
    if (!qxzertaQOR::convertArgument(author, authorWide, status)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPISaveChannel(taskRecord->frameworkTask, channelWide, saveAsWide, authorWide, static_cast<uint32_t>(option1), static_cast<uint32_t>(option2), static_cast<uint32_t>(option3), static_cast<uint32_t>(option4), frameworkStatus);
    });
}

// Sends what the task logs to a new file.
QXZERTAQOR_EXPORT void qxzertaQOR_startNewFile(qxzertaQOR_Task* task, const char* filePath, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(filePath, status, kFile, __LINE__)) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    qxzertaQOR::tString filePathWide;
    if (!qxzertaQOR::makeTemporaryString(filePathWide, status, kFile, __LINE__)) return;
    if (!qxzertaQOR::convertArgument(filePath, filePathWide, status)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIStartNewFile(taskRecord->frameworkTask, filePathWide, frameworkStatus);
    });
}

// Waits for the task's next sample clock; waits on one task run one after another.
QXZERTAQOR_EXPORT void qxzertaQOR_waitForNextSampleClock(qxzertaQOR_Task* task, double timeout, uint8_t* late, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(late, status, kFile, __LINE__)) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    uint32_t lateValue = 0;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        qxzertaQOR::waitForNextSampleClockLocked(taskRecord->frameworkTask, timeout, &lateValue, frameworkStatus);
    });
    *late = lateValue != 0 ? 1 : 0;
}

// Waits until the framework has the time of a timestamp event.
QXZERTAQOR_EXPORT void qxzertaQOR_waitForValidTimestamp(qxzertaQOR_Task* task, uint32_t timestampEvent, double timeout, qxzertaQOR_AbsoluteTime* time, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return;
    if (qxzertaQOR::isNullArgument(time, status, kFile, __LINE__)) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    tKQTimeAbsolute timeValue = {};
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIWaitForValidTimestamp(taskRecord->frameworkTask, static_cast<nQXZRTA100::tTimestampEvent>(timestampEvent), timeout, timeValue, frameworkStatus);
    });
    std::memcpy(time, &timeValue, sizeof timeValue);
}

// Applies a watchdog action.
QXZERTAQOR_EXPORT void qxzertaQOR_controlWatchdogTask(qxzertaQOR_Task* task, uint32_t action, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    if (qxzertaQOR::isNullArgument(task, status, kFile, __LINE__)) return;
    qxzertaQOR::Task* taskRecord = qxzertaQOR::getTaskFromHandle(task, status);
    if (taskRecord == nullptr) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::WatchdogControl1620(taskRecord->frameworkTask, action, 0, frameworkStatus);
    });
}
