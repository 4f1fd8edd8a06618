// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/softwareTriggerFunctions.json
// The software trigger: a trigger sent to a running task.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzrtfu/triggerOperations.h"

namespace
{
constexpr const char* kFile = "softwareTriggerFunctions.cpp";
}

// Sends the trigger `trigger` (taken as a signed 32-bit value) to the task.
QXZERTAQOR_EXPORT void qxzertaQOR_sendSoftwareTrigger(qxzertaQOR_Task* task, uint32_t trigger, const char* name, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::Value<int32_t, uint32_t> triggerArg(trigger);
    qxzertaQOR::boundary::Utf8String nameArg(name);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!nameArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!nameArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!nameArg.convert(status, QX_HERE)) return;
    qxzertaQOR::callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        nQXVUNA100::MAPISendSoftwareTrigger(taskArg.framework(), triggerArg.framework(), nameArg.framework(), frameworkStatus);
    });
}
