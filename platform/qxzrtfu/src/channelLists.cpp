/*
 * Turns a comma-separated list into the names it stands for, in the order written. Each entry is
 * trimmed, split by entryOf into a prefix and an optional range, and counted towards the limit.
 * Only when the whole list has passed does a second loop build the names, with numbered() adding
 * the index to the prefix.
 */
#include "channelLists.h"

#include "qxzrtfu/simulationErrors.h"

namespace
{
bool isBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

std::u16string trimmed(const std::u16string& text)
{
    std::size_t first = 0, last = text.size();
    while (first < last && isBlank(text[first])) ++first;
    while (last > first && isBlank(text[last - 1])) --last;
    return text.substr(first, last - first);
}

// One entry of a list: a plain name, or a prefix followed by the range first:last.
struct tEntry
{
    std::u16string prefix;
    bool ranged = false;
    uint32_t first = 0;
    uint32_t last = 0;

    uint64_t count() const { return ranged ? (first > last ? first - last : last - first) + 1 : 1; }
};

// Up to nine digits, so that no index overflows.
bool numberOf(const std::u16string& digits, uint32_t& value)
{
    if (digits.empty() || digits.size() > 9) return false;
    value = 0;
    for (char16_t c : digits)
    {
        if (!isDigit(c)) return false;
        value = value * 10 + uint32_t(c - u'0');
    }
    return true;
}

bool entryOf(const std::u16string& text, tEntry& entry)
{
    // A missing entry makes the whole list malformed, so "a,,b" and "a," are refused.
    if (text.empty()) return false;
    const std::size_t colon = text.find(u':');
    if (colon == std::u16string::npos)
    {
        entry.prefix = text;
        return true;
    }
    // Steps back over the digits before the colon: "ai0:3" gives the prefix "ai", first 0 and last
    // 3.
    std::size_t digits = colon;
    while (digits > 0 && isDigit(text[digits - 1])) --digits;
    entry.ranged = true;
    entry.prefix = text.substr(0, digits);
    // Refuses "0:3" for its missing prefix, "ai:3" for its missing start and "ai0:3:5" because a
    // second colon is no digit.
    return !entry.prefix.empty() && numberOf(text.substr(digits, colon - digits), entry.first) &&
           numberOf(text.substr(colon + 1), entry.last);
}

std::u16string numbered(const std::u16string& prefix, uint32_t index)
{
    const std::string digits = std::to_string(index);
    return prefix + std::u16string(digits.begin(), digits.end());
}
}

namespace nQXZRTFU
{
int32_t expandChannelList(const std::u16string& list, std::vector<std::u16string>& names)
{
    // First the entries and how many names they give, so that a list too long is refused
    // before any name is built.
    std::vector<tEntry> entries;
    uint64_t total = 0;
    if (!trimmed(list).empty())
    {
        for (std::size_t start = 0;;)
        {
            const std::size_t comma = list.find(u',', start);
            tEntry entry;
            // Without a further comma the length is npos less start, which substr cuts to the end
            // of the text.
            if (!entryOf(trimmed(list.substr(start, comma - start)), entry))
                return kErrorMalformedChannelList;
            total += entry.count();
            if (total > kMaxExpandedNames) return kErrorChannelListTooLong;
            entries.push_back(std::move(entry));
            if (comma == std::u16string::npos) break;
            start = comma + 1;
        }
    }
    std::vector<std::u16string> expanded;
    expanded.reserve(total);
    for (const tEntry& entry : entries)
    {
        if (!entry.ranged)
        {
            expanded.push_back(entry.prefix);
            continue;
        }
        // A range may run downwards: "ai3:0" gives ai3, ai2, ai1, ai0.
        const int step = entry.first <= entry.last ? 1 : -1;
        for (uint32_t i = entry.first;; i += step)
        {
            expanded.push_back(numbered(entry.prefix, i));
            // Tested after the push, so that the last index is included and a downward range
            // ending at 0 stops before the unsigned index wraps.
            if (i == entry.last) break;
        }
    }
    names.swap(expanded);
    return 0;
}
}
