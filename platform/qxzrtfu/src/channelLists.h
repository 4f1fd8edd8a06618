// Expanding a list of names in the framework's colon syntax, for the parse operation and for
// every operation that takes such a list.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace nQXZRTFU
{
// 0 with `names` the names `list` denotes, or kErrorMalformedChannelList or
// kErrorChannelListTooLong (then `names` is left alone).
int32_t expandChannelList(const std::u16string& list, std::vector<std::u16string>& names);

constexpr const char16_t* kListSeparator = u", ";
}
