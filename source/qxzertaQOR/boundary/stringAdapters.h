// Texts: a NUL-terminated UTF-8 parameter converted into a temporary framework wide string.
#pragma once
#include "qxzertaQOR/boundary/adapterSteps.h"

namespace qxzertaQOR::boundary
{
class Utf8String
{
public:
    explicit Utf8String(const char* text) : text_(text) {}
    bool check(qxerr_Status* status, const qxerr::tStatusLocation& place) const
    {
        return checkPointer(text_, status, place);
    }
    bool make(qxerr_Status* status, const qxerr::tStatusLocation& place)
    {
        return makeTemporaryString(wide_, status, place.file, place.line);
    }
    // In a legacy status scope of its own; the conversion reports from its own places.
    bool convert(qxerr_Status* status, const qxerr::tStatusLocation&)
    {
        return convertArgument(text_, wide_, status);
    }
    tString& framework() { return wide_; }
    tString& helper() { return wide_; }

private:
    const char* text_;
    tString wide_;
};
}
