// The body of the saved-task fuzz target: the bytes as a task string, read by the simulation's
// saved-task reader and created through the checks of configuring and of channel creation.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

namespace qxfuzz
{
// What one text makes of the round trip: a text the reader takes saves to a text that loads,
// and that saves to itself.
enum class tRoundTrip
{
    refused,           // the text made no task
    fixedPoint,        // it made one, and the round trip holds
    savedTextRefused,  // its task's string made no task
    savedTextChanged,  // that task's string is another text
};

// The round trip of the text; `saved`, when given, gets its task's string.
tRoundTrip runSavedTask(const uint8_t* data, std::size_t size, std::u16string* saved = nullptr);
}
