// Host-side status records: the library's own reallocation and a host-style one with a call log.
#include "host/hostStatusRecord.h"

#include <cstring>

namespace qxhost
{
// Plays the host's side of a status record whose text buffer grows through a callback. The
// callback casts the record back to its double, logs the size asked for, applies the refusal
// switches, and only then releases or replaces the buffer. A kept buffer holds text, a NUL, zeros
// and a final 'J', which statusKeepsContract() verifies for any record.
HostStatusRecord::HostStatusRecord(int32_t code) : status{code, 0, &HostStatusRecord::reallocJson, nullptr} {}

HostStatusRecord::HostStatusRecord(int32_t code, const std::string& text, uint32_t capacity)
    : HostStatusRecord(code)
{
    // The capacity must be at least text.size() + 2, for the NUL and the marker.
    status.json = new char[capacity]();
    status.jsonCapacity = capacity;
    std::memcpy(status.json, text.c_str(), text.size() + 1);
    status.json[capacity - 1] = 'J';
}

HostStatusRecord::~HostStatusRecord() { delete[] status.json; }

std::string HostStatusRecord::text() const { return statusText(status); }
bool HostStatusRecord::keepsContract() const { return statusKeepsContract(status); }

uint8_t HostStatusRecord::reallocJson(qxerr_Status* record, uint32_t newCapacity)
{
    auto* self = reinterpret_cast<HostStatusRecord*>(record);
    self->asked.push_back(newCapacity);
    if (self->refuseAll) return 0;
    // The current request is already in the list, so refuseAfter 2 refuses from the third call on.
    if (self->refuseAfter >= 0 && static_cast<int>(self->asked.size()) > self->refuseAfter) return 0;
    if (newCapacity == 0)
    {
        if (self->refuseRelease) return 0;
        delete[] record->json;
        record->json = nullptr;
        record->jsonCapacity = 0;
        return 1;
    }
    if (newCapacity <= record->jsonCapacity || self->claimWithoutGrowing) return 1;
    char* grown = new char[newCapacity]();
    // The terminator need not be copied because the new buffer is zero-filled.
    if (record->json != nullptr)
        std::memcpy(grown, record->json, std::strlen(record->json));
    grown[newCapacity - 1] = self->dropMarker ? '\0' : 'J';
    delete[] record->json;
    record->json = grown;
    record->jsonCapacity = newCapacity;
    return 1;
}

bool statusKeepsContract(const qxerr_Status& status)
{
    if (status.json == nullptr) return status.jsonCapacity == 0;
    if (status.jsonCapacity < 2 || status.json[status.jsonCapacity - 1] != 'J') return false;
    // The search leaves out the last byte, which belongs to the marker. With capacity 6, "ab",
    // three zeros and 'J' pass.
    const void* nul = std::memchr(status.json, 0, status.jsonCapacity - 1);
    if (nul == nullptr) return false;
    for (const char* p = static_cast<const char*>(nul); p < status.json + status.jsonCapacity - 1; ++p)
        if (*p != 0) return false;
    return true;
}

std::string statusText(const qxerr_Status& status)
{
    if (status.json == nullptr) return std::string();
    return std::string(status.json, strnlen(status.json, status.jsonCapacity));
}
}
