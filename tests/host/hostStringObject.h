// A host's string object: keeps its text, records every call in order, can report an error on
// the N-th call, and can give null data.
#pragma once
#include "qxzertaQOR.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qxhost
{
struct RecordingStringObject
{
    StringObject object;  // first member: the callbacks find the double from the object

    // The text, in a block of exactly its size, so that a write past it is caught.
    std::vector<char> bytes;
    std::vector<std::string> calls;  // "resize 7", "data", ..., in order
    int failOnCall = 0;              // when > 0, this call (1 is the first) reports failCode
    int32_t failCode = -1;
    bool nullData = false;           // data() and constData() give null

    RecordingStringObject();
    RecordingStringObject(const RecordingStringObject&) = delete;
    RecordingStringObject& operator=(const RecordingStringObject&) = delete;
    StringObject* get() { return &object; }
    std::string text() const { return std::string(bytes.begin(), bytes.end()); }

    // Records the call; true when it is the one to fail, which then reports instead of acting.
    bool record(std::string call, qxerr_Status* status);
};
}
