// The base64 form of a serialized framework status, as the host record carries it.
#pragma once
#include "qxkelu/tBuffer.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace qxerr
{
// Characters libb64 writes for `byteCount` bytes, its line feeds and final line feed and a
// terminating NUL included: 4 per 3 bytes rounded up, one line feed per 54 bytes, one more.
constexpr uint64_t base64TextCapacity(uint64_t byteCount)
{
    return 4 * ((byteCount + 2) / 3) + byteCount / 54 + 3;
}

// Serializes the whole status and encodes it as one line of base64 (no line feed). False
// on any error; the text is then empty.
bool encodeStatus2Base64(const nQXTRAZ100::tStatus2& status, nQXKEL100::tBuffer<char>& text);

// Decodes `count` characters (those outside the alphabet are skipped) and lets `status` read
// itself from the bytes, replacing what it held. True only when the whole status was read:
// no error and no end of data before its last value.
bool decodeStatus2Base64(const char* text, uint32_t count, nQXTRAZ100::tStatus2& status);
}
