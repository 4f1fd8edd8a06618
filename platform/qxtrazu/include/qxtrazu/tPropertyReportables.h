// Report items naming a property: its identifier alone, or the property with one value or a
// list of values of it.
#pragma once
#include "qxtrazu/iVariantReportable.h"

#include <cstdint>

namespace nQXTRAZ100
{
// Carries nothing but the identifier, so unlike the item with values below it needs no destructor
// and no ban on copying.
class QXTRAZU_API tPropertyIDReportable final : public iVariantReportable
{
public:
    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass();

    // Leaves identifier 0 and has no status to check.
    tPropertyIDReportable() = default;
    tPropertyIDReportable(int32_t identifier, tStatus2& status);

    int32_t getIdentifier() const { return identifier_; }

    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    // Declaring this override alone would hide any other overload of the name in tObject, hence
    // the using declaration.
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;
    const nQXKEL100::tClass& getClass() const override;
    nQXKEL100::iCloneable* clone(int32_t& status) const override;
    void writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const override;
    void readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status) override;
    // Takes a tStatus2 where the clone and stream methods take a bare code, so an error set here
    // can also carry a file, a line and a description.
    void reportTo(iReportWriter& writer, tReportText& text, tStatus2& status) const override;
    bool isEqual(const iVariantReportable& other, tStatus2& status) const override;

private:
    int32_t identifier_ = 0;
};

// Copying is deleted because a member-wise copy would leave two objects pointing at the same
// values; clone is the way to get a second one.
class QXTRAZU_API tEnumPropertyReportable final : public iVariantReportable
{
public:
    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass();

    tEnumPropertyReportable() = default;
    tEnumPropertyReportable(int32_t property, int32_t value, tStatus2& status);
    tEnumPropertyReportable(int32_t property, const int32_t* values, uint32_t count, tStatus2& status);
    ~tEnumPropertyReportable() override;
    tEnumPropertyReportable(const tEnumPropertyReportable&) = delete;
    tEnumPropertyReportable& operator=(const tEnumPropertyReportable&) = delete;

    int32_t getProperty() const { return property_; }
    // Needed beside the count: a list may hold a single value, so a count of 1 does not tell the
    // two forms apart.
    bool isList() const { return isList_; }
    uint32_t getCount() const { return count_; }
    // Hands out the internal pointer, not a copy; it is null in a default-constructed object, so
    // go by getCount().
    const int32_t* getValues() const { return values_; }

    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;
    const nQXKEL100::tClass& getClass() const override;
    nQXKEL100::iCloneable* clone(int32_t& status) const override;
    void writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const override;
    void readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status) override;
    void reportTo(iReportWriter& writer, tReportText& text, tStatus2& status) const override;
    bool isEqual(const iVariantReportable& other, tStatus2& status) const override;

private:
    // Has no status to write to, so a caller that wants an error raised has to do so from the
    // result.
    bool assign(int32_t property, bool isList, const int32_t* values, uint32_t count);
    bool append(int32_t value);

    int32_t property_ = 0;
    bool isList_ = false;
    // Null with count and capacity 0 is the state a new object starts in; the three must change
    // together.
    int32_t* values_ = nullptr;
    uint32_t count_ = 0;
    uint32_t capacity_ = 0;
};
}
