#include "qxzrtfu/customAttributes.h"

#include "qxzrtfu/tCaseForcer.h"

namespace nQXZRTFU
{
namespace
{
// Two names are the same when their lowered forms are (tLocaleConsideringWideStringComparitor).
std::u16string lowered(const std::u16string& name)
{
    std::u16string folded(name);
    for (char16_t& c : folded) c = nQXZRTS100::tLocaleConsideringWideStringCaseForcer::toLower(c);
    return folded;
}
}

void tCustomAttributes::write(const std::u16string& name, const tCustomValue& value)
{
    const auto placed = places_.emplace(lowered(name), entries_.size());
    if (!placed.second)
    {
        entries_[placed.first->second].value = value;
        return;
    }
    entries_.push_back({name, value});
}

const tCustomAttribute* tCustomAttributes::find(const std::u16string& name) const
{
    const auto found = places_.find(lowered(name));
    return found == places_.end() ? nullptr : &entries_[found->second];
}
}
