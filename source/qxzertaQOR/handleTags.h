// The tags of the records behind the host's opaque handles, and the check every handle
// passes before use. A tag is one 32-bit value written when its record is built; stored
// little-endian, kTaskTag ('QORT') shows in memory as the bytes "TROQ".
#pragma once
#include "qxerr/raise.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace qxzertaQOR
{
constexpr uint32_t makeHandleTag(char a, char b, char c, char d)
{
    return uint32_t(uint8_t(a)) << 24 | uint32_t(uint8_t(b)) << 16 | uint32_t(uint8_t(c)) << 8 |
           uint32_t(uint8_t(d));
}

constexpr uint32_t kTaskTag = makeHandleTag('Q', 'O', 'R', 'T');          // after the framework task
constexpr uint32_t kContextTag = makeHandleTag('Q', 'O', 'R', 'C');       // after the context's name
constexpr uint32_t kTimingSourceTag = makeHandleTag('Q', 'O', 'R', 'S');  // after observer and action
static_assert(kTaskTag == 0x514F5254, "tags are compared as one 32-bit value");

// Where a record kind reports a bad handle: its file and the lines of its two checks.
struct tHandleCheckPlace
{
    const char* file;
    uint32_t nullLine;
    uint32_t tagLine;
};

// The rule for every record kind: nothing when the status already holds an error; a null
// handle or a record whose tag (at `tagOffset`) is not `tag` reports and gives null. The tag is
// read by bytes, since a handle of the wrong kind points at another record type; every record
// type is therefore at least as large as any other type's tag offset + 4.
template <typename Record>
Record* checkHandle(void* handle, std::size_t tagOffset, uint32_t tag, qxerr_Status* status,
                    const tHandleCheckPlace& place)
{
    if (status->code < 0) return nullptr;
    if (handle == nullptr)
    {
        qxerr::raise(status, qxerr::kInvalidParameter, qxerr::placeAt(place.file, place.nullLine));
        return nullptr;
    }
    uint32_t stored;
    std::memcpy(&stored, static_cast<const char*>(handle) + tagOffset, sizeof stored);
    if (stored != tag)
    {
        qxerr::raise(status, qxerr::kInvalidHandle, qxerr::placeAt(place.file, place.tagLine));
        return nullptr;
    }
    return static_cast<Record*>(handle);
}
}
