#include "qxzertaQOR/taskSaving.h"

#include "qxkavoru/cpp/utf8StringConversion.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzrtfu/taskStorage.h"
#include "qxzrtfu/tURL.h"
#include "qxzrtfu/tWideString.h"

#include <new>

namespace qxzertaQOR
{
namespace
{
// The URL object lives only inside the export; its storage is on the stack, and it is built
// (and then destroyed) only through the framework's constructor.
class tURLSlot
{
public:
    tURLSlot() = default;
    ~tURLSlot()
    {
        if (built_) get().~tURL();
    }
    tURLSlot(const tURLSlot&) = delete;
    tURLSlot& operator=(const tURLSlot&) = delete;

    void build(const nQXZRTS100::tWideString& text, nQXTRAZ100::tStatus2& status)
    {
        new (storage_) nQXDUX100::tURL(text, status);
        built_ = true;
    }
    nQXDUX100::tURL& get() { return *reinterpret_cast<nQXDUX100::tURL*>(storage_); }

private:
    alignas(nQXDUX100::tURL) unsigned char storage_[sizeof(nQXDUX100::tURL)];
    bool built_ = false;
};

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
        qxerr::setStatusWithLocation(status, -50352, &place);
        return false;
    }
    return true;
}
}

void saveTaskToStringObject(Task* task, const char* url, const char* second, uint32_t fileFormat,
                            StringObject* result, qxerr_Status* status,
                            const qxerr::tStatusLocation* places)
{
    tString secondWide;
    tString resultWide;
    if (!makeTemporaryString(secondWide, status, places[kSecondMemoryPlace].file,
                             places[kSecondMemoryPlace].line) ||
        !makeTemporaryString(resultWide, status, places[kResultMemoryPlace].file,
                             places[kResultMemoryPlace].line))
        return;

    nQXZRTS100::tWideString plainURL;
    if (!convertURL(url, plainURL, status, places[kURLMemoryPlace]) ||
        !convertArgument(second, secondWide, status))
        return;

    tURLSlot urlObject;
    callFramework(status, [&](nQXTRAZ100::tStatus2& framework) {
        urlObject.build(plainURL, framework);
    });
    if (holdsError(status)) return;

    callFramework(status, [&](nQXTRAZ100::tStatus2& framework) {
        nQXVUNA100::MAPISaveTaskToString(urlObject.get(), task->frameworkTask, secondWide,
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
