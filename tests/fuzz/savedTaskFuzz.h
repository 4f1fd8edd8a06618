// The body of the saved-task fuzz target: the bytes as a task string, read by the simulation's
// saved-task reader and created through the checks of configuring and of channel creation.
#pragma once
#include <cstddef>
#include <cstdint>

namespace qxfuzz
{
// True when the text made a task; its own task string then reads back to the same text.
bool runSavedTask(const uint8_t* data, std::size_t size);
}
