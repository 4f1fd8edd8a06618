// The narrow UTF-8 text that descriptions and report items are rendered into. It grows on the
// platform allocator and never throws: a failed append leaves the text as it was and sets
// the allocation-failed flag.
#pragma once
#include "qxtrazu/api.h"

#include <cstddef>
#include <cstdint>

namespace nQXTRAZ100
{
class QXTRAZU_API tReportText
{
public:
    tReportText() = default;
    ~tReportText();
    tReportText(const tReportText&) = delete;
    tReportText& operator=(const tReportText&) = delete;

    const char* c_str() const { return data_ != nullptr ? data_ : ""; }
    std::size_t size() const { return size_; }
    bool allocationFailed() const { return failed_; }

    bool append(const char* text);
    bool append(const char* text, std::size_t count);
    bool appendDecimal(int64_t value);
    void clear();

private:
    char* data_ = nullptr;
    std::size_t size_ = 0;
    std::size_t capacity_ = 0;
    bool failed_ = false;
};
}
