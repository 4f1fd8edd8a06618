// The bridge between the host status record and the framework status object, around every
// framework call: the record's status goes in before, the framework's comes back after.
#pragma once
#include "qxzertaQOR.h"
#include "qxtrazu/tStatus2.h"

namespace qxerr
{
// Texts of the host report that carry a serialized framework status.
constexpr const char* kTranslatorItem = "translator";
constexpr const char* kTranslatorName = "traz";
constexpr const char* kTranslatorInfoItem = "translator_info";
constexpr const char* kBase64Item = "tStatus2_base64";
// File of a framework status made from a record that has a code but no text.
constexpr const char* kEmptyJsonFile = "json empty trazStatus_errStatus.h";

// Fills `framework` from the host record under the rule of precedence: the record's code
// with its component (last 23 bytes), file (last 100) and line; the framework status the
// record carries in base64 when it is whole and has the record's code; otherwise the whole
// text as a JSON description. Callers ignore the result.
bool makeFrameworkStatus(const qxerr_Status* host, nQXTRAZ100::tStatus2* framework);

// Carries `framework` into the host record under the rule of precedence: its JSON
// description's text, or its file, line, component and the whole status in base64.
// Callers ignore the result.
bool mergeFrameworkStatus(const nQXTRAZ100::tStatus2* framework, qxerr_Status* host);
}
