// One run of the status-text fuzz target: the input as the JSON text of a host record that
// holds an error, made into a framework status and merged back; and the input as base64
// text, decoded and, when it reads whole, encoded and decoded again. Any broken property
// aborts the process, as a fuzzer expects.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qxfuzz
{
constexpr int32_t kHostCode = -200077;

struct tStatusTextOutcome
{
    bool carriedStatusTaken;  // the text carried a whole framework status of the record's code
    bool decodedWhole;        // the input itself decoded to a whole status
};

tStatusTextOutcome runStatusText(const uint8_t* data, std::size_t size);
}
