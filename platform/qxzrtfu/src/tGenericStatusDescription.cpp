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

const nQXZRTS100::tString* tGenericStatusDescription::get(int32_t usage) const
{
    for (std::size_t i = 0; i < usages_.size(); ++i)
    {
        if (usages_[i].usage == usage) return &texts_[i];
    }
    return nullptr;
}

bool tGenericStatusDescription::set(int32_t usage, const nQXZRTS100::tString& text)
{
    for (std::size_t i = 0; i < usages_.size(); ++i)
    {
        if (usages_[i].usage == usage)
            return texts_[i].assign(text.data(), text.size());
    }
    if (!usages_.reserve(usages_.size() + 1) || !texts_.reserve(texts_.size() + 1)) return false;
    if (!texts_.push_back(nQXZRTS100::tString())) return false;
    if (!texts_.back().assign(text.data(), text.size()))
    {
        texts_.pop_back();
        return false;
    }
    usages_.push_back(tUsageAndDataType{usage, kWideTextType});
    return true;
}

nQXKEL100::iCloneable* tGenericStatusDescription::clone(int32_t& status) const
{
    tGenericStatusDescription* copy = new (status) tGenericStatusDescription();
    if (copy == nullptr) return nullptr;
    for (std::size_t i = 0; i < usages_.size(); ++i)
    {
        if (!copy->set(usages_[i].usage, texts_[i]))
        {
            delete copy;
            nQXKEL100::mergeStatusCode(status, kAllocationFailed);
            return nullptr;
        }
        copy->usages_[i].dataType = usages_[i].dataType;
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
    nQXKEL100::iDataReader& data = reader.data();
    int32_t local = 0;
    const uint32_t count = data.readU32(local);
    // One entry at a time, so a forged count costs no more than the stream holds.
    for (uint32_t i = 0; i < count && local == 0; ++i)
    {
        const int32_t usage = data.readI32(local);
        const int32_t dataType = data.readI32(local);
        nQXKEL100::tBuffer<char16_t> units;
        data.readWString(units, local);
        if (local != 0) break;
        if (get(usage) != nullptr)
        {
            nQXKEL100::mergeStatusCode(local, kMalformedStream);
            break;
        }
        nQXZRTS100::tString text;
        if (units.allocationFailed() || !text.assign(units.data(), units.size()) || !set(usage, text))
        {
            nQXKEL100::mergeStatusCode(local, kAllocationFailed);
            break;
        }
        usages_.back().dataType = dataType;
    }
    nQXKEL100::mergeStatusCode(status, local);
}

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
