#include "qxzrtfu/customAttributes.h"

#include "nameKeys.h"

namespace nQXZRTFU
{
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
