// Codes and helpers shared by the status library's stream code.
#pragma once
#include "qxkelu/iDataWriter.h"

#include <cstdint>
#include <cstring>

namespace nQXTRAZ100
{
// A stream whose values cannot belong to what is being read.
constexpr int32_t kErrorMalformedStream = -89004;

inline void writeText(nQXKEL100::iDataWriter& data, const char* text, int32_t& status)
{
    data.writeString(text, static_cast<uint32_t>(std::strlen(text)), status);
}
}
