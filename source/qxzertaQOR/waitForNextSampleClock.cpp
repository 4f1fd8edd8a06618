#include "qxzertaQOR/waitForNextSampleClock.h"

#include "qxzrtfu/tTaskSyncManager.h"

namespace qxzertaQOR
{
void waitForNextSampleClockLocked(nQXVUNA100::tTask* task, double timeout, uint32_t* late,
                                  nQXTRAZ100::tStatus2& status)
{
    nQXVUNA100::tMutexWrapper* mutex =
        nQXVUNA100::tTaskSyncManager::getInstance().getTaskMutex(task, status);
    // Uncontended, taking and giving back the mutex are one atomic addition each; only a
    // caller that finds another holder waits, and only a holder that leaves one behind signals.
    if (mutex != nullptr && mutex->_lockCount.fetch_add(1) + 1 > 1)
        mutex->_waitObject->wait(0xFFFFFFFF, 0);

    if (status.isNotFatal())
    {
        if (task->getWaitForNextSampleClockExpert() == nullptr)
            task->initializeWaitForNextSampleClockExperttInterface(status);
        nQXVUNA100::iWaitForNextSampleClockExpert* wait = task->getWaitForNextSampleClockExpert();
        if (wait != nullptr) wait->wait(timeout, late, status);
    }

    if (mutex != nullptr)
    {
        if (mutex->_lockCount.fetch_sub(1) - 1 > 0) mutex->_waitObject->signal(0);
        mutex->_useCount.fetch_sub(1);
    }
}
}
