// The fixed-size status record that the string conversions report into, and the two bridges
// that bracket them: beginLocalStatusScope copies a host record's state into a fresh legacy
// record, endLocalStatusScope merges the legacy record back under the rule of precedence.
#pragma once
#include "qxzertaQOR.h"

#include <cstddef>
#include <cstdint>

namespace qxerr
{
constexpr uint32_t kLegacyStatusSize = 208;
constexpr std::size_t kLegacyComponentLength = 9;
constexpr std::size_t kLegacyFileLength = 100;
// A path longer than kLegacyFileLength keeps this much of its start and of its end.
constexpr std::size_t kLegacyFileHalf = 49;
// The host buffer a merge makes sure of before writing its items.
constexpr uint32_t kLegacyMergeBufferSize = 258;

// A plain C structure; callers build a fresh one with freshLegacyStatus().
struct tLegacyStatus
{
    uint32_t structSize;  // text fields are written only when >= 208
    int32_t code;
    char component[kLegacyComponentLength + 1];
    char file[kLegacyFileLength + 1];
    uint32_t line;
    uint64_t reserved;
    uint8_t unused[72];  // never read nor written by the library
};
static_assert(sizeof(tLegacyStatus) == kLegacyStatusSize, "tLegacyStatus is 208 bytes");
static_assert(offsetof(tLegacyStatus, component) == 8, "tLegacyStatus layout");
static_assert(offsetof(tLegacyStatus, file) == 18, "tLegacyStatus layout");
static_assert(offsetof(tLegacyStatus, line) == 120, "tLegacyStatus layout");
static_assert(offsetof(tLegacyStatus, reserved) == 128, "tLegacyStatus layout");

// {208, 0, empty, empty, 0, 0}.
inline tLegacyStatus freshLegacyStatus()
{
    tLegacyStatus status{};
    status.structSize = kLegacyStatusSize;
    return status;
}

// Takes the code under the rule of precedence, then (structSize permitting) the component cut
// to 9 bytes and the file, a longer path as its first and last 49 bytes around "..". Cuts fall
// on UTF-8 character boundaries, so the texts can be shorter. True when the code was taken.
bool setLegacyStatus(tLegacyStatus* status, int32_t code, const char* component, const char* file,
                     uint32_t line);

// Copies a host error or warning, with its component, file and line, into `legacy`. Always true.
bool beginLocalStatusScope(const qxerr_Status* host, tLegacyStatus* legacy);

// Merges `legacy` into `host`: the code, then "file", "line" and "component" without growth
// beyond 258 bytes. False when an item did not fit.
bool endLocalStatusScope(const tLegacyStatus* legacy, qxerr_Status* host);
}
