// The framework's generic status description: one wide text per usage, each with the data
// type of the value it came from.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tVector.h"

#include "qxtrazu/iStatus2Description.h"

#include <cstddef>
#include <cstdint>

namespace nQXKWEN100
{
struct tUsageAndDataType
{
    int32_t usage;
    int32_t dataType;
};

class QXZRTFU_API tGenericStatusDescription final : public nQXTRAZ100::iStatus2Description
{
public:
    // The data type of a value given as a wide text.
    static constexpr int32_t kWideTextType = 1;

    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass();

    tGenericStatusDescription() = default;
    ~tGenericStatusDescription() override = default;

    const nQXZRTS100::vector<tUsageAndDataType>& getUsageAndDataTypeVector() const { return usages_; }
    // The text of `usage`, or null.
    const nQXZRTS100::tString* get(int32_t usage) const;
    // Sets the text of `usage`, adding the usage when it is new; false when it cannot be kept.
    bool set(int32_t usage, const nQXZRTS100::tString& text);

    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;
    const nQXKEL100::tClass& getClass() const override;
    nQXKEL100::iCloneable* clone(int32_t& status) const override;
    void writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const override;
    void readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status) override;
    void toString(nQXTRAZ100::tReportText& text, int32_t& status) const override;
    bool isEqual(const nQXTRAZ100::iStatus2Description& other, int32_t& status) const override;

private:
    // Adds an entry without looking for its usage; false, the description unchanged, when it
    // cannot be kept.
    bool append(int32_t usage, int32_t dataType, const char16_t* units, std::size_t count);
    // The index slot of `usage`: where its entry's place is kept, or the free slot it would
    // take. The index is not empty.
    std::size_t slotOf(int32_t usage) const;
    // The place + 1 of the entry of `usage`, or 0 when there is none.
    uint32_t entryOf(int32_t usage) const;
    // Enters the last entry into the index, growing it first; false when it cannot grow.
    bool indexLastEntry();

    nQXZRTS100::vector<tUsageAndDataType> usages_;
    nQXZRTS100::vector<nQXZRTS100::tString> texts_;
    // Open addressing over the usages: each slot holds an entry's place + 1, or 0 when free.
    nQXZRTS100::vector<uint32_t> slots_;
};
}
