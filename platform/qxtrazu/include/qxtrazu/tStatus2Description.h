// The descriptions of the status library: a list of report items tagged with usages, and a
// JSON text that stands for the whole report.
#pragma once
#include "qxtrazu/iStatus2Description.h"
#include "qxtrazu/iVariantReportable.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXTRAZ100
{
class QXTRAZU_API tStatus2Description : public iStatus2Description
{
public:
    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass();

    tStatus2Description() = default;
    // The status receives the errors of building the description.
    explicit tStatus2Description(tStatus2& status);
    ~tStatus2Description() override;
    tStatus2Description(const tStatus2Description&) = delete;
    tStatus2Description& operator=(const tStatus2Description&) = delete;

    // Adds a clone of `item` (the caller keeps its own) under `usage`.
    void addReportItem(int32_t usage, const iVariantReportable& item, tStatus2& status);
    // Non-zero when an item of `usage` stands at `start` or later; `index` receives its place.
    int32_t findMatchingUsageType(int32_t usage, uint32_t& index, tStatus2& status,
                                  uint32_t start) const;
    uint32_t getItemCount() const { return count_; }
    int32_t getUsage(uint32_t index) const { return items_[index].usage; }
    const iVariantReportable& getItem(uint32_t index) const { return *items_[index].item; }

    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;
    const nQXKEL100::tClass& getClass() const override;
    // A new instance of this object's own class (descriptions built on this one included)
    // holding clones of the items.
    nQXKEL100::iCloneable* clone(int32_t& status) const override;
    void writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const override;
    void readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status) override;
    void toString(tReportText& text, int32_t& status) const override;
    bool isEqual(const iStatus2Description& other, int32_t& status) const override;

private:
    struct tItem
    {
        int32_t usage;
        iVariantReportable* item;
    };

    bool appendOwned(int32_t usage, iVariantReportable* item);
    void clearItems();

    tItem* items_ = nullptr;
    uint32_t count_ = 0;
    uint32_t capacity_ = 0;
};

class QXTRAZU_API tJSONStatusDescription final : public iStatus2Description
{
public:
    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass();

    tJSONStatusDescription() = default;
    ~tJSONStatusDescription() override;
    tJSONStatusDescription(const tJSONStatusDescription&) = delete;
    tJSONStatusDescription& operator=(const tJSONStatusDescription&) = delete;

    // Copies the text (null: empty); -50352 when the copy cannot be made.
    void setJSON(const char* text, int32_t& status);
    const char* getJSON() const { return text_ != nullptr ? text_ : ""; }

    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;
    const nQXKEL100::tClass& getClass() const override;
    nQXKEL100::iCloneable* clone(int32_t& status) const override;
    void writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const override;
    void readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status) override;
    void toString(tReportText& text, int32_t& status) const override;
    bool isEqual(const iStatus2Description& other, int32_t& status) const override;

private:
    bool assign(const char* text, uint32_t count);
    char* text_ = nullptr;
};
}
