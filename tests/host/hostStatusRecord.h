// A host's status record: the buffer comes from the host's own heap (new[]), never from the
// library's, so a library that frees a host buffer itself is caught by the sanitizers.
// It keeps the reallocJson contract, records every size asked for, and can refuse.
#pragma once
#include "qxzertaQOR.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qxhost
{
struct HostStatusRecord
{
    qxerr_Status status;  // first member: the callback finds the double from the record

    std::vector<uint32_t> asked;   // every newCapacity passed to reallocJson, in order
    bool refuseAll = false;        // refuse every call
    int refuseAfter = -1;          // when >= 0, the calls after this many succeed no more
    bool refuseRelease = false;    // refuse also reallocJson(0)
    // Contract breakers, for the library's defence against them:
    bool claimWithoutGrowing = false;  // report success on growth but change nothing
    bool dropMarker = false;           // grown buffers end in a zero instead of the 'J'

    explicit HostStatusRecord(int32_t code = 0);
    // Starts with a buffer of `capacity` bytes holding `text` under the contract.
    HostStatusRecord(int32_t code, const std::string& text, uint32_t capacity);
    ~HostStatusRecord();
    HostStatusRecord(const HostStatusRecord&) = delete;
    HostStatusRecord& operator=(const HostStatusRecord&) = delete;

    qxerr_Status* get() { return &status; }
    operator qxerr_Status*() { return &status; }
    // The text up to its NUL; empty when there is no buffer.
    std::string text() const;
    // Whether the buffer keeps the contract: NUL-terminated text, zeros, 'J' last.
    bool keepsContract() const;

    static uint8_t reallocJson(qxerr_Status* record, uint32_t newCapacity);
};

// The same contract check for any record.
bool statusKeepsContract(const qxerr_Status& status);
std::string statusText(const qxerr_Status& status);
}
