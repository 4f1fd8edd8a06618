/*
 * Keeps custom attributes as a list of names and values, searched from the front; write replaces
 * the value of a matching name and appends a new entry otherwise.
 */
#include "qxzrtfu/customAttributes.h"

#include "qxzrtfu/tCaseForcer.h"

namespace nQXZRTFU
{
namespace
{
// Names match when the comparitor returns 0, which need not mean identical characters.
bool sameName(const std::u16string& a, const std::u16string& b)
{
    return nQXZRTS100::tLocaleConsideringWideStringComparitor::compare(a.data(), a.size(),
                                                                       b.data(), b.size()) == 0;
}
}

void tCustomAttributes::write(const std::u16string& name, const tCustomValue& value)
{
    for (tCustomAttribute& entry : entries_)
        if (sameName(entry.name, name))
        {
            entry.value = value;
            return;
        }
    entries_.push_back({name, value});
}

const tCustomAttribute* tCustomAttributes::find(const std::u16string& name) const
{
    // The pointer refers to the stored entry itself, and null means no match.
    for (const tCustomAttribute& entry : entries_)
        if (sameName(entry.name, name)) return &entry;
    return nullptr;
}
}
