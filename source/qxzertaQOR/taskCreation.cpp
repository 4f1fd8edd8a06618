/*
 * Creates and destroys the records behind the host's task handles. Each creator wraps its
 * framework call in a lambda and hands it to createRecord, which allocates the record, runs the
 * call and returns either a handle or null. The creators differ in that call and in the name
 * checks they ask for. destroyTaskRecord ends a record that was handed out.
 */
#include "qxzertaQOR/taskCreation.h"

#include "qxerr/raise.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/allocation.h"
#include "qxtorvik/ulm/compareNoCase.h"
#include "qxzrtfu/taskCreation.h"
#include "qxzrtfu/taskLifecycle.h"


namespace qxzertaQOR
{
namespace
{
using nQXZRTS100::tString;

// Creation flags: bit 2 is always set; only createTask lets the host choose bits 0 and 1.
constexpr uint32_t kCreateFlagsSet = 4;
constexpr uint32_t kCreateFlagsFromHost = 3;

// Steps shared by the creators. `checkedName` is the text that must not be empty (null: none
// is checked); `inOutName` the name the framework may change (null: none is compared).
template <class Create>
qxzertaQOR_Task* createRecord(const tString* checkedName, tString* inOutName, Create&& create,
                              qxerr_Status* status, const tTaskCreationPlaces& places)
{
    // The record comes first because the framework writes its task pointer straight into it. From
    // here on, every failure must reach the deleteObject below.
    Task* task = newObject<Task>();
    if (task == nullptr)
    {
        qxerr::raise(status, qxerr::kMemoryFull, places.recordMemory);
        return nullptr;
    }

    // An empty name is refused without calling the framework, yet still passes through the shared
    // cleanup.
    if (checkedName != nullptr && checkedName->empty())
    {
        qxerr::raise(status, qxerr::kEmptyString, places.emptyName);
    }
    else
    {
        // The requested name is copied before the call, since the framework may overwrite the
        // original and leave nothing to compare. If the copy fails, creation is skipped.
        tString asked;
        if (inOutName != nullptr && !asked.assign(inOutName->data(), inOutName->size()))
            qxerr::raise(status, qxerr::kAllocationFailed, places.nameCopy);
        else
            callFramework(status, [&](nQXTRAZ100::tStatus2& framework) {
                create(&task->frameworkTask, framework);
            });

        // These checks run only when no error is held, so they never cover up the framework's own
        // failure. The comparison ignores case: asking for scanA and getting SCANA passes, while
        // getting scanA1 is an error and the new task is given up.
        if (!holdsError(status))
        {
            if (task->frameworkTask == nullptr)
                // Never hand out a record whose every call would reach the framework with no task.
                qxerr::raise(status, qxerr::kSoftwareFault, places.noFrameworkTask);
            else if (inOutName != nullptr &&
                     nQXTORVIK::compareNoCase(asked.begin(), asked.end(), inOutName->begin(),
                                              inOutName->end()) != 0)
                qxerr::raise(status, qxerr::kNameChanged, places.renamed);
        }
    }

    // The status alone decides: whichever step left an error, the caller gets null and no record
    // survives.
    if (!holdsError(status)) return toHandle(task);
    deleteObject(task);  // destroys a framework task the creation did write, dropping that outcome
    return nullptr;
}

// The watchdog timer task and the switch scan list: operations with the same arguments.
using tCreateSpecialTask = void (*)(nQXVUNA100::tTask**, tString&, const tString&,
                                    nQXVUNA100::iTaskRegistrar*, nQXVUNA100::tCreateTaskFlag,
                                    nQXTRAZ100::tStatus2&);

qxzertaQOR_Task* createSpecialTask(tCreateSpecialTask create, tString& taskName, tString& second,
                                   qxerr_Status* status, const tTaskCreationPlaces& places)
{
    // The same string is both checked and compared, so an empty name and a changed one are both
    // refused.
    return createRecord(
        &taskName, &taskName,
        [&](nQXVUNA100::tTask** task, nQXTRAZ100::tStatus2& framework) {
            create(task, taskName, second, nullptr, nQXVUNA100::tCreateTaskFlag(kCreateFlagsSet),
                   framework);
        },
        status, places);
}
}

qxzertaQOR_Task* createTaskInContext(Context* context, tString& taskName, tString& second,
                                     tString& third, uint32_t flags, qxerr_Status* status,
                                     const tTaskCreationPlaces& places)
{
    // Host flags of 9 become 5: bit 0 passes the mask, bit 3 is dropped and bit 2 is added.
    const auto frameworkFlags =
        nQXVUNA100::tCreateTaskFlag((flags & kCreateFlagsFromHost) | kCreateFlagsSet);
    return createRecord(
        &taskName, &taskName,
        [&](nQXVUNA100::tTask** task, nQXTRAZ100::tStatus2& framework) {
            nQXVUNA100::MAPICreateTask(task, taskName, second, third, nullptr, context->name,
                                       frameworkFlags, framework);
        },
        status, places);
}

qxzertaQOR_Task* createTaskFromText(Context*, tString& taskText, uint32_t fileFormat,
                                    tString& second, qxerr_Status* status,
                                    const tTaskCreationPlaces& places)
{
    // The text must not be empty, but it is not a task name, so nothing is compared afterwards.
    return createRecord(
        &taskText, nullptr,
        [&](nQXVUNA100::tTask** task, nQXTRAZ100::tStatus2& framework) {
            nQXVUNA100::MAPICreateTaskFromString(
                task, taskText, nQXDUX100::tURL::tFileFormat(fileFormat), second, nullptr,
                nQXVUNA100::tCreateTaskFlag(kCreateFlagsSet), framework);
        },
        status, places);
}

qxzertaQOR_Task* loadTaskByName(Context*, tString& taskName, qxerr_Status* status,
                                const tTaskCreationPlaces& places)
{
    // Neither check is asked for: an empty name reaches the framework, and a name it changes is
    // accepted.
    return createRecord(
        nullptr, nullptr,
        [&](nQXVUNA100::tTask** task, nQXTRAZ100::tStatus2& framework) {
            nQXVUNA100::MAPILoadTask(task, taskName, framework);
        },
        status, places);
}

qxzertaQOR_Task* createWatchdogTask(Context*, tString& taskName, tString& second,
                                    qxerr_Status* status, const tTaskCreationPlaces& places)
{
    return createSpecialTask(nQXVUNA100::CreateWatchdogTimerTask, taskName, second, status,
                             places);
}

qxzertaQOR_Task* createScanlistTask(Context*, tString& taskName, tString& second,
                                    qxerr_Status* status, const tTaskCreationPlaces& places)
{
    return createSpecialTask(nQXVUNA100::MAPICreateSwitchScanlist, taskName, second, status,
                             places);
}

// The framework task is destroyed explicitly so that its outcome reaches the status, which
// deleteObject would drop. The pointer must be null before the record goes, or deleteObject would
// destroy that task again.
void destroyTaskRecord(Task* task, qxerr_Status* status)
{
    callFramework(status, [&](nQXTRAZ100::tStatus2& framework) {
        nQXVUNA100::MAPIDestroyTask(task->frameworkTask, nullptr, framework);
    });
    // A failed destroy still frees the record: the framework task is forgotten, not retried.
    task->frameworkTask = nullptr;
    deleteObject(task);
}
}
