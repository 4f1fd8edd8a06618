// A status record the way the library makes its own: resizeStatusBuffer, no buffer at first.
#pragma once
#include "qxerr/statusRecord.h"

#include <string>

namespace qxtest
{
struct LibraryRecord
{
    qxerr_Status status{0, 0, &qxerr::resizeStatusBuffer, nullptr};

    explicit LibraryRecord(int32_t code = 0, const char* text = nullptr)
    {
        status.code = code;
        if (text != nullptr) qxerr::setStatusJson(&status, text);
    }
    ~LibraryRecord() { qxerr::resizeStatusBuffer(&status, 0); }
    LibraryRecord(const LibraryRecord&) = delete;
    LibraryRecord& operator=(const LibraryRecord&) = delete;

    qxerr_Status* get() { return &status; }
    std::string text() const { return status.json == nullptr ? std::string() : std::string(status.json); }
};
}
