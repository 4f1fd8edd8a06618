// Stream form: the u32 entry count, then per entry its i32 usage, i32 data type and wide text.
#include "qxzrtfu/tGenericStatusDescription.h"

#include "qxkelu/tSafeObjectStream.h"
#include "qxtrazu/iVariantReportable.h"

namespace nQXKWEN100
{
const nQXKEL100::tClassID tGenericStatusDescription::___classID = {300, "nQXKWEN100::tGenericStatusDescription"};

namespace
{
constexpr int32_t kAllocationFailed = -50352;
constexpr int32_t kMalformedStream = -89004;

const nQXKEL100::tClass genericClass(tGenericStatusDescription::___classID,
                                     nQXKEL100::newInstanceOf<tGenericStatusDescription>);
}

const nQXKEL100::tClass& tGenericStatusDescription::staticGetClass() { return genericClass; }
const nQXKEL100::tClass& tGenericStatusDescription::getClass() const { return genericClass; }

void* tGenericStatusDescription::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<tGenericStatusDescription, nQXTRAZ100::iStatus2Description>(this, id);
}

namespace
{
constexpr uint32_t kNoSlot = 0;              // a slot holds an entry's index + 1, or this
// The table starts at 16 slots and only doubles, so its size stays a power of two, which the mask
// in slotOf relies on.
constexpr std::size_t kFewestSlots = 16;

// The first slot to probe for `usage` in a table of 2^k slots: the top bits of a
// multiplicative hash, so that sequential and strided usages both spread.
std::size_t firstSlot(int32_t usage, std::size_t slotCount)
{
    const uint32_t mixed = static_cast<uint32_t>(usage) * 2654435761u;
    // Scaling the 32-bit hash by the slot count and dropping 32 bits gives a slot below slotCount.
    // With 16 slots, usages 1, 2 and 3 start at slots 9, 3 and 13. The product needs more than 32
    // bits, hence the widening before the multiplication.
    return (static_cast<std::size_t>(mixed) * slotCount) >> 32;
}
}

// Probes one slot after another, wrapping from the last to the first, and returns either the slot
// that holds the usage or the free slot where it belongs. The table must not be empty and must
// have a free slot, or the search could not end; the half-full limit in indexLastEntry provides
// one.
std::size_t tGenericStatusDescription::slotOf(int32_t usage) const
{
    const std::size_t mask = slots_.size() - 1;
    std::size_t slot = firstSlot(usage, slots_.size());
    while (slots_[slot] != kNoSlot && usages_[slots_[slot] - 1].usage != usage) slot = (slot + 1) & mask;
    return slot;
}

// Expects the new entry to be in usages_ already. The first entry creates 16 slots, and the ninth
// (18 > 16) moves the index to 32.
bool tGenericStatusDescription::indexLastEntry()
{
    // At most half the slots are used; beyond that the table doubles and is filled anew.
    if (usages_.size() * 2 > slots_.size())
    {
        nQXZRTS100::vector<uint32_t> grown;
        // The larger table is built aside, so a failed allocation leaves the old index whole and
        // append has only the entry itself to take back.
        if (!grown.resize(slots_.size() < kFewestSlots ? kFewestSlots : slots_.size() * 2, kNoSlot))
            return false;
        slots_ = std::move(grown);
        // The refill stops before the last entry, because the line after this block places that
        // one whether or not the table grew.
        for (std::size_t i = 0; i + 1 < usages_.size(); ++i)
            slots_[slotOf(usages_[i].usage)] = static_cast<uint32_t>(i + 1);
    }
    slots_[slotOf(usages_.back().usage)] = static_cast<uint32_t>(usages_.size());
    return true;
}

uint32_t tGenericStatusDescription::entryOf(int32_t usage) const
{
    // slotOf cannot probe an empty table, so a description without entries is answered here.
    return slots_.empty() ? kNoSlot : slots_[slotOf(usage)];
}

// The pointer leads into texts_, so it must not be kept across a call that adds or clears entries.
const nQXZRTS100::tString* tGenericStatusDescription::get(int32_t usage) const
{
    const uint32_t entry = entryOf(usage);
    return entry == kNoSlot ? nullptr : &texts_[entry - 1];
}

bool tGenericStatusDescription::set(int32_t usage, const nQXZRTS100::tString& text)
{
    const uint32_t entry = entryOf(usage);
    // An entry that exists keeps its place and its data type; only its text is replaced.
    if (entry != kNoSlot) return texts_[entry - 1].assign(text.data(), text.size());
    return append(usage, kWideTextType, text.data(), text.size());
}

// Does not look for duplicates: callers make sure the usage is new, since a second entry would
// take over the first one's slot. texts_, usages_ and the index grow together or, on failure, go
// back to what they were.
bool tGenericStatusDescription::append(int32_t usage, int32_t dataType, const char16_t* units, std::size_t count)
{
    // Everything grows geometrically and a usage is found through the index, so n entries
    // cost n amortised steps, never n squared.
    nQXZRTS100::tString text;
    if (!text.assign(units, count) || !texts_.push_back(std::move(text))) return false;
    if (!usages_.push_back(tUsageAndDataType{usage, dataType}))
    {
        // The text goes again, so that index i keeps naming the same entry in both vectors.
        texts_.pop_back();
        return false;
    }
    if (!indexLastEntry())
    {
        usages_.pop_back();
        texts_.pop_back();
        return false;
    }
    return true;
}

nQXKEL100::iCloneable* tGenericStatusDescription::clone(int32_t& status) const
{
    tGenericStatusDescription* copy = new (status) tGenericStatusDescription();
    if (copy == nullptr) return nullptr;
    for (std::size_t i = 0; i < usages_.size(); ++i)
    {
        // Copies through append rather than set, because set would give each entry the wide text
        // type in place of its own. The copy builds its own index on the way.
        if (!copy->append(usages_[i].usage, usages_[i].dataType, texts_[i].data(), texts_[i].size()))
        {
            delete copy;
            nQXKEL100::mergeStatusCode(status, kAllocationFailed);
            return nullptr;
        }
    }
    return copy;
}

void tGenericStatusDescription::writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const
{
    nQXKEL100::iDataWriter& data = writer.data();
    data.writeU32(static_cast<uint32_t>(usages_.size()), status);
    for (std::size_t i = 0; i < usages_.size(); ++i)
    {
        data.writeI32(usages_[i].usage, status);
        data.writeI32(usages_[i].dataType, status);
        data.writeWString(texts_[i].data(), static_cast<uint32_t>(texts_[i].size()), status);
    }
}

void tGenericStatusDescription::readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status)
{
    usages_.clear();
    texts_.clear();
    slots_.clear();
    nQXKEL100::iDataReader& data = reader.data();
    // Reading runs on a local status, so a code the caller already holds does not stop it. The
    // first nonzero code ends the loop, and the entries read before it stay in the object.
    int32_t local = 0;
    const uint32_t count = data.readU32(local);
    // One entry at a time, so a forged count costs no more than the stream holds.
    for (uint32_t i = 0; i < count && local == 0; ++i)
    {
        const int32_t usage = data.readI32(local);
        const int32_t dataType = data.readI32(local);
        nQXKEL100::tBuffer<char16_t> units;
        data.readWString(units, local);
        // Leaves before the values are used, as a failed read may not have filled them.
        if (local != 0) break;
        // A usage may occur once in a stream. A repeat marks the stream malformed, which also
        // keeps append's condition that the usage is new.
        if (entryOf(usage) != kNoSlot)
            nQXKEL100::mergeStatusCode(local, kMalformedStream);
        else if (units.allocationFailed() || !append(usage, dataType, units.data(), units.size()))
            nQXKEL100::mergeStatusCode(local, kAllocationFailed);
    }
    nQXKEL100::mergeStatusCode(status, local);
}

// Entries come out in the order they were added: usages 7 and 9 with texts a and b give "7: a; 9:
// b".
void tGenericStatusDescription::toString(nQXTRAZ100::tReportText& text, int32_t& status) const
{
    nQXTRAZ100::tPlainReportWriter writer;
    for (std::size_t i = 0; i < usages_.size(); ++i)
    {
        if (i != 0) text.append("; ");
        text.appendDecimal(usages_[i].usage);
        text.append(": ");
        text.append(writer.textOfWString(texts_[i].data(), static_cast<uint32_t>(texts_[i].size())));
    }
    if (text.allocationFailed()) nQXKEL100::mergeStatusCode(status, kAllocationFailed);
}

// Order counts: the same entries added in another order compare unequal. Sizes are compared before
// the bytes, so memcmp stays within both texts.
bool tGenericStatusDescription::isEqual(const nQXTRAZ100::iStatus2Description& other, int32_t&) const
{
    const tGenericStatusDescription* same = nQXKEL100::kelCast<tGenericStatusDescription>(&other);
    if (same == nullptr || same->usages_.size() != usages_.size()) return false;
    for (std::size_t i = 0; i < usages_.size(); ++i)
    {
        const nQXZRTS100::tString& a = texts_[i];
        const nQXZRTS100::tString& b = same->texts_[i];
        if (usages_[i].usage != same->usages_[i].usage || usages_[i].dataType != same->usages_[i].dataType ||
            a.size() != b.size() || std::memcmp(a.data(), b.data(), a.size() * sizeof(char16_t)) != 0)
            return false;
    }
    return true;
}
}
