/*
 * Builds one growing text out of strings and decimal numbers, kept null-terminated once it holds a
 * block.
 */
#include "qxtrazu/tReportText.h"

#include "qxqoru/memory.h"

#include <cstdio>
#include <cstring>

namespace nQXTRAZ100
{
tReportText::~tReportText() { _memDelete(data_); }

bool tReportText::append(const char* text) { return append(text, text == nullptr ? 0 : std::strlen(text)); }

bool tReportText::append(const char* text, std::size_t count)
{
    if (count == 0) return true;
    if (size_ + count + 1 > capacity_)
    {
        // An empty text given 40 characters needs 41 bytes, so 32 is doubled to 64.
        std::size_t wanted = capacity_ < 32 ? 32 : capacity_ * 2;
        while (wanted < size_ + count + 1) wanted *= 2;
        char* grown = static_cast<char*>(_memNewUsingCRT(wanted, 0, nullptr));
        if (grown == nullptr)
        {
            // Stays set, even through clear, so a caller can make many appends and check once.
            failed_ = true;
            return false;
        }
        if (size_ != 0) std::memcpy(grown, data_, size_);
        _memDelete(data_);
        data_ = grown;
        capacity_ = wanted;
    }
    std::memcpy(data_ + size_, text, count);
    size_ += count;
    data_[size_] = '\0';
    return true;
}

bool tReportText::appendDecimal(int64_t value)
{
    char digits[24];
    // The longest value, -9223372036854775808, takes 20 characters and a terminator.
    const int count = std::snprintf(digits, sizeof digits, "%lld", static_cast<long long>(value));
    return append(digits, static_cast<std::size_t>(count));
}

void tReportText::clear()
{
    size_ = 0;
    if (data_ != nullptr) data_[0] = '\0';
}
}
