#include "taskText.h"

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

namespace
{
using nQXVUNA100::tSampleMode;
using nQXVUNA100::tTaskKind;

const char* const kTaskHeader = "qxzrtfu-task 1";
const char* const kChannelHeader = "qxzrtfu-channel 1";

const char* const kKinds[] = {"measurement", "watchdogTimer", "switchScanlist"};
const char* const kModes[] = {"onDemand", "finite", "continuous", "hardwareTimedSinglePoint"};

// Printable ASCII but space and '%' stands as it is, every other unit as %XXXX; an empty
// text is a lone '%', which no escaped text can be.
std::string escaped(const std::u16string& text)
{
    static const char hex[] = "0123456789ABCDEF";
    if (text.empty()) return "%";
    std::string out;
    for (char16_t c : text)
    {
        if (c > 0x20 && c < 0x7F && c != u'%')
        {
            out += static_cast<char>(c);
            continue;
        }
        out += '%';
        for (int shift = 12; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
    }
    return out;
}

int hexDigit(char c)
{
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool unescaped(const std::string& field, std::u16string& text)
{
    text.clear();
    if (field.empty()) return false;  // an empty text is written as "%"
    if (field == "%") return true;
    for (std::size_t i = 0; i < field.size();)
    {
        const char c = field[i];
        if (c != '%')
        {
            if (c <= 0x20 || c >= 0x7F) return false;
            text += static_cast<char16_t>(c);
            ++i;
            continue;
        }
        if (field.size() - i < 5) return false;
        unsigned value = 0;
        for (std::size_t k = 1; k <= 4; ++k)
        {
            const int digit = hexDigit(field[i + k]);
            if (digit < 0) return false;
            value = value * 16 + static_cast<unsigned>(digit);
        }
        text += static_cast<char16_t>(value);
        i += 5;
    }
    return true;
}

std::string number(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", value);
    return text;
}

// Splits the text into lines, each into fields at single spaces. Every line, the last too,
// ends with '\n'.
bool split(const std::string& text, std::vector<std::vector<std::string>>& lines)
{
    if (text.empty() || text.back() != '\n') return false;
    std::vector<std::string> fields(1);
    for (char c : text)
    {
        if (c == '\n')
        {
            lines.push_back(std::move(fields));
            fields.assign(1, std::string());
        }
        else if (c == ' ')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    return true;
}

bool unsignedOf(const std::string& field, uint64_t limit, uint64_t& value)
{
    if (field.empty() || field.size() > 20) return false;
    value = 0;
    for (char c : field)
    {
        if (c < '0' || c > '9') return false;
        const uint64_t digit = static_cast<uint64_t>(c - '0');
        if (value > (limit - digit) / 10) return false;
        value = value * 10 + digit;
    }
    return true;
}

bool signedOf(const std::string& field, int32_t& value)
{
    const bool negative = !field.empty() && field[0] == '-';
    uint64_t magnitude = 0;
    if (!unsignedOf(negative ? field.substr(1) : field, negative ? 2147483648u : 2147483647u,
                    magnitude))
        return false;
    value = static_cast<int32_t>(negative ? -static_cast<int64_t>(magnitude)
                                          : static_cast<int64_t>(magnitude));
    return true;
}

bool rateOf(const std::string& field, double& value)
{
    if (field.empty() || field.size() > 32) return false;
    errno = 0;
    char* end = nullptr;
    value = std::strtod(field.c_str(), &end);
    return errno == 0 && end == field.c_str() + field.size() && std::isfinite(value) &&
           value >= 0;
}

template <std::size_t N>
bool oneOf(const std::string& field, const char* const (&names)[N], std::size_t& index)
{
    for (index = 0; index < N; ++index)
        if (field == names[index]) return true;
    return false;
}

bool is(const std::vector<std::string>& line, const char* key, std::size_t fields)
{
    return line.size() == fields && line[0] == key;
}
}

namespace nQXZRTFU
{
std::string writeTaskText(const tSavedTask& task)
{
    std::string out = std::string(kTaskHeader) + "\n";
    out += "name " + escaped(task.name) + "\n";
    out += std::string("kind ") + kKinds[static_cast<int>(task.kind)] + "\n";
    out += std::string("timing ") + kModes[static_cast<int>(task.timing.mode)] + " " +
           number(task.timing.rate) + " " + std::to_string(task.timing.samplesPerChannel) + "\n";
    out += "logging " + std::to_string(task.logging.mode) + " " +
           std::to_string(task.logging.operation) + " " + escaped(task.logging.filePath) + " " +
           escaped(task.logging.groupName) + "\n";
    out += "saved " + escaped(task.author);
    for (uint32_t option : task.options) out += " " + std::to_string(option);
    out += "\nend\n";
    return out;
}

bool readTaskText(const std::string& text, tSavedTask& task)
{
    std::vector<std::vector<std::string>> lines;
    if (!split(text, lines) || lines.size() != 7) return false;
    if (lines[0].size() != 2 || lines[0][0] + " " + lines[0][1] != kTaskHeader) return false;
    if (!is(lines[1], "name", 2) || !unescaped(lines[1][1], task.name) || task.name.empty())
        return false;

    std::size_t index = 0;
    if (!is(lines[2], "kind", 2) || !oneOf(lines[2][1], kKinds, index)) return false;
    task.kind = static_cast<tTaskKind>(index);

    const auto& timing = lines[3];
    if (!is(timing, "timing", 4) || !oneOf(timing[1], kModes, index) ||
        !rateOf(timing[2], task.timing.rate) ||
        !unsignedOf(timing[3], UINT64_MAX, task.timing.samplesPerChannel))
        return false;
    task.timing.mode = static_cast<tSampleMode>(index);

    const auto& logging = lines[4];
    if (!is(logging, "logging", 5) || !signedOf(logging[1], task.logging.mode) ||
        !signedOf(logging[2], task.logging.operation) ||
        !unescaped(logging[3], task.logging.filePath) ||
        !unescaped(logging[4], task.logging.groupName))
        return false;

    const auto& saved = lines[5];
    if (!is(saved, "saved", 6) || !unescaped(saved[1], task.author)) return false;
    for (std::size_t i = 0; i < 4; ++i)
    {
        uint64_t option = 0;
        if (!unsignedOf(saved[2 + i], UINT32_MAX, option)) return false;
        task.options[i] = static_cast<uint32_t>(option);
    }
    return is(lines[6], "end", 1);
}

std::string writeChannelText(const std::u16string& channel, const std::u16string& task,
                             const std::u16string& author, const uint32_t options[4])
{
    std::string out = std::string(kChannelHeader) + "\n";
    out += "name " + escaped(channel) + "\n";
    out += "task " + escaped(task) + "\n";
    out += "saved " + escaped(author);
    for (std::size_t i = 0; i < 4; ++i) out += " " + std::to_string(options[i]);
    out += "\nend\n";
    return out;
}

bool asciiOf(const char16_t* units, std::size_t count, std::string& text)
{
    text.clear();
    text.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
    {
        if (units[i] >= 0x80) return false;
        text += static_cast<char>(units[i]);
    }
    return true;
}
}
