#include "qxzertaQOR/taskSaving.h"

#include "qxerr/raise.h"
#include "qxkavoru/cpp/utf8StringConversion.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzrtfu/taskStorage.h"
#include "qxzrtfu/tURL.h"
#include "qxzrtfu/tWideString.h"

#include <optional>

namespace qxzertaQOR
{
namespace
{
// `plain` becomes the wide form of the UTF-8 URL; false when the conversion or the copy into
// the plain string failed (reported).
bool convertURL(const char* url, nQXZRTS100::tWideString& plain, qxerr_Status* status,
                const qxerr::tStatusLocation& place)
{
    tString converted;
    if (!convertArgument(url, converted, status)) return false;
    // Out of memory here is a report like any other, never an exception.
    if (!plain.assign(converted.data(), converted.size()))
    {
        qxerr::raise(status, qxerr::kAllocationFailed, place);
        return false;
    }
    return true;
}
}

void saveTaskToStringObject(Task* task, const char* url, const char* second, uint32_t fileFormat,
                            StringObject* result, qxerr_Status* status,
                            const tTaskSavingPlaces& places)
{
    tString secondWide;
    tString resultWide;
    if (!makeTemporaryString(secondWide, status, places.secondMemory.file,
                             places.secondMemory.line) ||
        !makeTemporaryString(resultWide, status, places.resultMemory.file,
                             places.resultMemory.line))
        return;

    nQXZRTS100::tWideString plainURL;
    if (!convertURL(url, plainURL, status, places.urlMemory) ||
        !convertArgument(second, secondWide, status))
        return;

    // Built in place through the bridge, and destroyed on return even when it failed.
    std::optional<nQXDUX100::tURL> urlObject;
    callFramework(status, [&](nQXTRAZ100::tStatus2& framework) {
        urlObject.emplace(plainURL, framework);
    });
    if (holdsError(status)) return;

    callFramework(status, [&](nQXTRAZ100::tStatus2& framework) {
        nQXVUNA100::MAPISaveTaskToString(*urlObject, task->frameworkTask, secondWide,
                                         nQXDUX100::tURL::tFileFormat(fileFormat), resultWide,
                                         framework);
    });
    // The text goes to the host whatever the save reported; what the host's string object
    // reports stays behind an error of the framework.
    qxerr::LocalStatusRecord handOver(status);
    qxkavoru::setStringProxyFromWide(resultWide.data(), resultWide.size(), result, handOver);
    handOver.close();
}
}
