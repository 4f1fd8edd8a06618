// A channel's custom waveform attributes: named values of four types that the host writes
// through the task's custom-attributes writer and that the waveform reads hand on with the
// channel's samples. A channel keeps them in the order they were first written; writing a
// name again (letter case aside) replaces its value and type in place.
#pragma once
#include "qxzrtfu/api.h"

#include <cstdint>
#include <string>
#include <unordered_map>
#include <variant>
#include <vector>

namespace nQXZRTFU
{
// In the order of the alternatives: a one-byte flag as the host gave it, i32, f64, text.
using tCustomValue = std::variant<uint8_t, int32_t, double, std::u16string>;

struct tCustomAttribute
{
    std::u16string name;
    tCustomValue value;
};

class QXZRTFU_API tCustomAttributes
{
public:
    void write(const std::u16string& name, const tCustomValue& value);
    // Null when the channel has no attribute of that name.
    const tCustomAttribute* find(const std::u16string& name) const;
    const std::vector<tCustomAttribute>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

private:
    std::vector<tCustomAttribute> entries_;
    // Each entry's place under its name with letters lowered as names compare, so that a
    // look-up does not walk the entries.
    std::unordered_map<std::u16string, std::size_t> places_;
};
}
