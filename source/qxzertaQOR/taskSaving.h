// qxzertaQOR_saveTaskToString past its checks: the URL object, the save, and the hand-over of
// the text to the host's string object.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/statusRecord.h"
#include "qxzertaQOR/Task.h"

#include <cstdint>

namespace qxzertaQOR
{
// The raise places the export hands in, in this order, each with its own line.
enum tSavingPlace
{
    kSecondMemoryPlace,  // -50352: the temporary for the second string
    kResultMemoryPlace,  // -50352: the string that receives the text
    kURLMemoryPlace,     // -50352: the plain wide string that holds the URL
};

// Converts the URL, then the second string; builds the URL object; and, when all that
// succeeded, saves and writes the result into `result` whatever the save reported. Nothing
// reaches the framework or the host's string when the URL object cannot be built.
void saveTaskToStringObject(Task* task, const char* url, const char* second, uint32_t fileFormat,
                            StringObject* result, qxerr_Status* status,
                            const qxerr::tStatusLocation* places);
}
