// qxzertaQOR_saveTaskToString past its checks: the URL object, the save, and the hand-over of
// the text to the host's string object.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/statusRecord.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/taskFunctionsPlaces.h"

#include <cstdint>

namespace qxzertaQOR
{
// Converts the URL, then the second string; builds the URL object; and, when all that
// succeeded, saves and writes the result into `result` whatever the save reported. Nothing
// reaches the framework or the host's string when the URL object cannot be built. -50352 at
// the export's places: secondMemory (the temporary for the second string), resultMemory (the
// string that receives the text), urlMemory (the plain wide string that holds the URL).
void saveTaskToStringObject(Task* task, const char* url, const char* second, uint32_t fileFormat,
                            StringObject* result, qxerr_Status* status,
                            const tTaskSavingPlaces& places);
}
