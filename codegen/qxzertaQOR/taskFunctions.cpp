// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/taskFunctions.json
// Tasks: create, load and destroy them; control, wait on, log, save and watch them.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/taskCreation.h"
#include "qxzertaQOR/taskSaving.h"
#include "qxzertaQOR/waitForNextSampleClock.h"
#include "qxzrtfu/taskOperations.h"
#include "qxzrtfu/taskStorage.h"

namespace
{
constexpr const char* kFile = "taskFunctions.cpp";
}

// A new task in the context; a name the framework changes beyond letter case is an error.
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createTask(qxzertaQOR_Context* context, const char* taskName, const char* second, const char* third, uint32_t flags, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    qxzertaQOR::boundary::ContextHandle contextArg(context);
    qxzertaQOR::boundary::Utf8String taskNameArg(taskName);
    qxzertaQOR::boundary::Utf8String secondArg(second);
    qxzertaQOR::boundary::Utf8String thirdArg(third);
    qxzertaQOR::boundary::Value<uint32_t> flagsArg(flags);
    if (!contextArg.check(status, QX_HERE)) return nullptr;
    if (!taskNameArg.check(status, QX_HERE)) return nullptr;
    if (!secondArg.check(status, QX_HERE)) return nullptr;
    if (!thirdArg.check(status, QX_HERE)) return nullptr;
    if (!contextArg.make(status, QX_HERE)) return nullptr;
    if (!taskNameArg.make(status, QX_HERE)) return nullptr;
    if (!secondArg.make(status, QX_HERE)) return nullptr;
    if (!thirdArg.make(status, QX_HERE)) return nullptr;
    if (!contextArg.convert(status, QX_HERE)) return nullptr;
    if (!taskNameArg.convert(status, QX_HERE)) return nullptr;
    if (!secondArg.convert(status, QX_HERE)) return nullptr;
    if (!thirdArg.convert(status, QX_HERE)) return nullptr;
    static const qxzertaQOR::tTaskCreationPlaces places{
        QX_HERE,  // recordMemory
        QX_HERE,  // emptyName
        QX_HERE,  // nameCopy
        QX_HERE,  // renamed
        QX_HERE,  // noFrameworkTask
    };
    return qxzertaQOR::createTaskInContext(contextArg.helper(), taskNameArg.helper(), secondArg.helper(), thirdArg.helper(), flagsArg.helper(), status, places);
}

// A new task from the text qxzertaQOR_saveTaskToString gives.
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createTaskFromString(qxzertaQOR_Context* context, const char* taskText, uint32_t fileFormat, const char* second, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    qxzertaQOR::boundary::ContextHandle contextArg(context);
    qxzertaQOR::boundary::Utf8String taskTextArg(taskText);
    qxzertaQOR::boundary::Value<uint32_t> fileFormatArg(fileFormat);
    qxzertaQOR::boundary::Utf8String secondArg(second);
    if (!contextArg.check(status, QX_HERE)) return nullptr;
    if (!taskTextArg.check(status, QX_HERE)) return nullptr;
    if (!secondArg.check(status, QX_HERE)) return nullptr;
    if (!contextArg.make(status, QX_HERE)) return nullptr;
    if (!taskTextArg.make(status, QX_HERE)) return nullptr;
    if (!secondArg.make(status, QX_HERE)) return nullptr;
    if (!contextArg.convert(status, QX_HERE)) return nullptr;
    if (!taskTextArg.convert(status, QX_HERE)) return nullptr;
    if (!secondArg.convert(status, QX_HERE)) return nullptr;
    static const qxzertaQOR::tTaskCreationPlaces places{
        QX_HERE,  // recordMemory
        QX_HERE,  // emptyName
        QX_HERE,  // nameCopy
        QX_HERE,  // renamed
        QX_HERE,  // noFrameworkTask
    };
    return qxzertaQOR::createTaskFromText(contextArg.helper(), taskTextArg.helper(), fileFormatArg.helper(), secondArg.helper(), status, places);
}

// The task saved under the name (an empty name goes to the framework as it is).
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_loadTask(qxzertaQOR_Context* context, const char* taskName, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    qxzertaQOR::boundary::ContextHandle contextArg(context);
    qxzertaQOR::boundary::Utf8String taskNameArg(taskName);
    if (!contextArg.check(status, QX_HERE)) return nullptr;
    if (!taskNameArg.check(status, QX_HERE)) return nullptr;
    if (!contextArg.make(status, QX_HERE)) return nullptr;
    if (!taskNameArg.make(status, QX_HERE)) return nullptr;
    if (!contextArg.convert(status, QX_HERE)) return nullptr;
    if (!taskNameArg.convert(status, QX_HERE)) return nullptr;
    static const qxzertaQOR::tTaskCreationPlaces places{
        QX_HERE,  // recordMemory
        QX_HERE,  // emptyName
        QX_HERE,  // nameCopy
        QX_HERE,  // renamed
        QX_HERE,  // noFrameworkTask
    };
    return qxzertaQOR::loadTaskByName(contextArg.helper(), taskNameArg.helper(), status, places);
}

// A new watchdog timer task.
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createWatchdogTimerTask(qxzertaQOR_Context* context, const char* taskName, const char* second, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    qxzertaQOR::boundary::ContextHandle contextArg(context);
    qxzertaQOR::boundary::Utf8String taskNameArg(taskName);
    qxzertaQOR::boundary::Utf8String secondArg(second);
    if (!contextArg.check(status, QX_HERE)) return nullptr;
    if (!taskNameArg.check(status, QX_HERE)) return nullptr;
    if (!secondArg.check(status, QX_HERE)) return nullptr;
    if (!contextArg.make(status, QX_HERE)) return nullptr;
    if (!taskNameArg.make(status, QX_HERE)) return nullptr;
    if (!secondArg.make(status, QX_HERE)) return nullptr;
    if (!contextArg.convert(status, QX_HERE)) return nullptr;
    if (!taskNameArg.convert(status, QX_HERE)) return nullptr;
    if (!secondArg.convert(status, QX_HERE)) return nullptr;
    static const qxzertaQOR::tTaskCreationPlaces places{
        QX_HERE,  // recordMemory
        QX_HERE,  // emptyName
        QX_HERE,  // nameCopy
        QX_HERE,  // renamed
        QX_HERE,  // noFrameworkTask
    };
    return qxzertaQOR::createWatchdogTask(contextArg.helper(), taskNameArg.helper(), secondArg.helper(), status, places);
}

// A new switch scan list task.
QXZERTAQOR_EXPORT qxzertaQOR_Task* qxzertaQOR_createSwitchScanlist(qxzertaQOR_Context* context, const char* taskName, const char* second, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return nullptr;
    qxzertaQOR::boundary::ContextHandle contextArg(context);
    qxzertaQOR::boundary::Utf8String taskNameArg(taskName);
    qxzertaQOR::boundary::Utf8String secondArg(second);
    if (!contextArg.check(status, QX_HERE)) return nullptr;
    if (!taskNameArg.check(status, QX_HERE)) return nullptr;
    if (!secondArg.check(status, QX_HERE)) return nullptr;
    if (!contextArg.make(status, QX_HERE)) return nullptr;
    if (!taskNameArg.make(status, QX_HERE)) return nullptr;
    if (!secondArg.make(status, QX_HERE)) return nullptr;
    if (!contextArg.convert(status, QX_HERE)) return nullptr;
    if (!taskNameArg.convert(status, QX_HERE)) return nullptr;
    if (!secondArg.convert(status, QX_HERE)) return nullptr;
    static const qxzertaQOR::tTaskCreationPlaces places{
        QX_HERE,  // recordMemory
        QX_HERE,  // emptyName
        QX_HERE,  // nameCopy
        QX_HERE,  // renamed
        QX_HERE,  // noFrameworkTask
    };
    return qxzertaQOR::createScanlistTask(contextArg.helper(), taskNameArg.helper(), secondArg.helper(), status, places);
}

// Ends the task and frees its record, whatever the framework reports; a null handle is nothing to do.
QXZERTAQOR_EXPORT void qxzertaQOR_destroyTask(qxzertaQOR_Task* task, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    if (task == nullptr) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::destroyTaskRecord(taskArg.helper(), status);
}

// Applies a control action; the flag tells what the framework answered.
QXZERTAQOR_EXPORT void qxzertaQOR_controlTask(qxzertaQOR_Task* task, uint32_t action, uint8_t* result, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<uint32_t> actionArg(action);
    qxzertaQOR::boundary::FlagByteOutput resultArg(result);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!resultArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!resultArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIControl130(taskArg.framework(), actionArg.framework(), resultArg.framework(), frameworkStatus);
    });
    resultArg.handBack(status);
}

// Stops the task at once.
QXZERTAQOR_EXPORT void qxzertaQOR_abortTask(qxzertaQOR_Task* task, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIAbort(taskArg.framework(), frameworkStatus);
    });
}

// Waits until the task is done or the timeout (seconds) passes.
QXZERTAQOR_EXPORT void qxzertaQOR_waitUntilTaskDone(qxzertaQOR_Task* task, double timeout, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIWaitUntilDone(taskArg.framework(), timeoutArg.framework(), frameworkStatus);
    });
}

// Whether the task is done; false on any failure.
QXZERTAQOR_EXPORT uint8_t qxzertaQOR_isTaskDone(qxzertaQOR_Task* task, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::FlagByteResult result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIIsTaskDone(taskArg.framework(), 0, result.framework(), frameworkStatus);
    });
    return result.result();
}

// Sets where and how the task logs what it acquires.
QXZERTAQOR_EXPORT void qxzertaQOR_configureLogging(qxzertaQOR_Task* task, const char* filePath, uint32_t loggingMode, const char* groupName, uint32_t loggingOperation, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String filePathArg(filePath);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLoggingMode, uint32_t> loggingModeArg(loggingMode);
    qxzertaQOR::boundary::Utf8String groupNameArg(groupName);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tLoggingOperation, uint32_t> loggingOperationArg(loggingOperation);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!filePathArg.check(status, QX_HERE)) return;
    if (!groupNameArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!filePathArg.make(status, QX_HERE)) return;
    if (!groupNameArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!filePathArg.convert(status, QX_HERE)) return;
    if (!groupNameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIConfigureLogging(taskArg.framework(), filePathArg.framework(), loggingModeArg.framework(), groupNameArg.framework(), loggingOperationArg.framework(), frameworkStatus);
    });
}

// Saves the task through the framework.
QXZERTAQOR_EXPORT void qxzertaQOR_saveTask(qxzertaQOR_Task* task, const char* saveAs, const char* author, uint8_t option1, uint8_t option2, uint8_t option3, uint8_t option4, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String saveAsArg(saveAs);
    qxzertaQOR::boundary::Utf8String authorArg(author);
    qxzertaQOR::boundary::FlagByte option1Arg(option1);
    qxzertaQOR::boundary::FlagByte option2Arg(option2);
    qxzertaQOR::boundary::FlagByte option3Arg(option3);
    qxzertaQOR::boundary::FlagByte option4Arg(option4);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!saveAsArg.check(status, QX_HERE)) return;
    if (!authorArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!saveAsArg.make(status, QX_HERE)) return;
    if (!authorArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!saveAsArg.convert(status, QX_HERE)) return;
    if (!authorArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPISaveTask(taskArg.framework(), saveAsArg.framework(), authorArg.framework(), option1Arg.framework(), option2Arg.framework(), option3Arg.framework(), option4Arg.framework(), frameworkStatus);
    });
}

// The task as text, written into the host's string even when the save fails.
QXZERTAQOR_EXPORT void qxzertaQOR_saveTaskToString(qxzertaQOR_Task* task, const char* url, const char* second, uint32_t fileFormat, StringObject* result, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::HostPointer<const char> urlArg(url);
    qxzertaQOR::boundary::HostPointer<const char> secondArg(second);
    qxzertaQOR::boundary::Value<uint32_t> fileFormatArg(fileFormat);
    qxzertaQOR::boundary::HostPointer<StringObject> resultArg(result);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!urlArg.check(status, QX_HERE)) return;
    if (!secondArg.check(status, QX_HERE)) return;
    if (!resultArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!urlArg.make(status, QX_HERE)) return;
    if (!secondArg.make(status, QX_HERE)) return;
    if (!resultArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!urlArg.convert(status, QX_HERE)) return;
    if (!secondArg.convert(status, QX_HERE)) return;
    if (!resultArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tTaskSavingPlaces places{
        QX_HERE,  // secondMemory
        QX_HERE,  // resultMemory
        QX_HERE,  // urlMemory
    };
    qxzertaQOR::saveTaskToStringObject(taskArg.helper(), urlArg.helper(), secondArg.helper(), fileFormatArg.helper(), resultArg.helper(), status, places);
}

// Saves one of the task's channels through the framework.
QXZERTAQOR_EXPORT void qxzertaQOR_saveChannel(qxzertaQOR_Task* task, const char* channel, const char* saveAs, const char* author, uint8_t option1, uint8_t option2, uint8_t option3, uint8_t option4, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String channelArg(channel);
    qxzertaQOR::boundary::Utf8String saveAsArg(saveAs);
    qxzertaQOR::boundary::Utf8String authorArg(author);
    qxzertaQOR::boundary::FlagByte option1Arg(option1);
    qxzertaQOR::boundary::FlagByte option2Arg(option2);
    qxzertaQOR::boundary::FlagByte option3Arg(option3);
    qxzertaQOR::boundary::FlagByte option4Arg(option4);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!channelArg.check(status, QX_HERE)) return;
    if (!saveAsArg.check(status, QX_HERE)) return;
    if (!authorArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!channelArg.make(status, QX_HERE)) return;
    if (!saveAsArg.make(status, QX_HERE)) return;
    if (!authorArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!channelArg.convert(status, QX_HERE)) return;
    if (!saveAsArg.convert(status, QX_HERE)) return;
    if (!authorArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPISaveChannel(taskArg.framework(), channelArg.framework(), saveAsArg.framework(), authorArg.framework(), option1Arg.framework(), option2Arg.framework(), option3Arg.framework(), option4Arg.framework(), frameworkStatus);
    });
}

// Sends what the task logs to a new file.
QXZERTAQOR_EXPORT void qxzertaQOR_startNewFile(qxzertaQOR_Task* task, const char* filePath, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Utf8String filePathArg(filePath);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!filePathArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!filePathArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!filePathArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIStartNewFile(taskArg.framework(), filePathArg.framework(), frameworkStatus);
    });
}

// Waits for the task's next sample clock; waits on one task run one after another.
QXZERTAQOR_EXPORT void qxzertaQOR_waitForNextSampleClock(qxzertaQOR_Task* task, double timeout, uint8_t* late, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::FlagByteOutput lateArg(late);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!lateArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!lateArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        qxzertaQOR::waitForNextSampleClockLocked(taskArg.framework(), timeoutArg.framework(), lateArg.framework(), frameworkStatus);
    });
    lateArg.handBack(status);
}

// Waits until the framework has the time of a timestamp event.
QXZERTAQOR_EXPORT void qxzertaQOR_waitForValidTimestamp(qxzertaQOR_Task* task, uint32_t timestampEvent, double timeout, qxzertaQOR_AbsoluteTime* time, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::EnumerationValue<nQXZRTA100::tTimestampEvent, uint32_t> timestampEventArg(timestampEvent);
    qxzertaQOR::boundary::Value<double> timeoutArg(timeout);
    qxzertaQOR::boundary::TimeOutput timeArg(time);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!timeArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!timeArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPIWaitForValidTimestamp(taskArg.framework(), timestampEventArg.framework(), timeoutArg.framework(), timeArg.framework(), frameworkStatus);
    });
    timeArg.handBack(status);
}

// Applies a watchdog action.
QXZERTAQOR_EXPORT void qxzertaQOR_controlWatchdogTask(qxzertaQOR_Task* task, uint32_t action, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<uint32_t> actionArg(action);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::WatchdogControl1620(taskArg.framework(), actionArg.framework(), 0, frameworkStatus);
    });
}
