// The simulation's own text form of a saved task and of a saved channel: ASCII lines, one
// setting a line, in a fixed order, every text field escaped so that it holds no space.
//
//     qxzrtfu-task 1
//     name myTask
//     kind measurement
//     timing finite 1000 500
//     logging 0 0 % %
//     saved author 1 0 0 0
//     end
//
// A saved file is outside input: the reader accepts exactly this form and nothing else.
#pragma once
#include "qxzrtfu/tTaskRun.h"

#include <cstdint>
#include <string>

namespace nQXZRTFU
{
struct tSavedTask
{
    std::u16string name;
    nQXVUNA100::tTaskKind kind = nQXVUNA100::tTaskKind::measurement;
    nQXVUNA100::tTiming timing;
    nQXVUNA100::tLogging logging;
    std::u16string author;
    uint32_t options[4] = {0, 0, 0, 0};
};

std::string writeTaskText(const tSavedTask& task);
// False when `text` is not a saved task; `task` may then hold part of it.
bool readTaskText(const std::string& text, tSavedTask& task);

std::string writeChannelText(const std::u16string& channel, const std::u16string& task,
                             const std::u16string& author, const uint32_t options[4]);

// The text's units as bytes, or false when one is not ASCII.
bool asciiOf(const char16_t* units, std::size_t count, std::string& text);
}
