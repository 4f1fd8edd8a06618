// Report items: values tagged with a usage inside a description, rendered through a report
// writer. The writer's table is what the items call; the writer decides the texts.
#pragma once
#include "qxkelu/tObject.h"
#include "qxtrazu/api.h"
#include "qxtrazu/tReportText.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXTRAZ100
{
class QXTRAZU_API iReportWriter
{
public:
    virtual ~iReportWriter();
    // The translator this writer hands out for a translator class, or null.
    virtual nQXKEL100::tObject* getTranslator(const nQXKEL100::tClass& translatorClass) = 0;
    virtual const char* textOfWString(const char16_t* units, uint32_t count) = 0;
    virtual const char* textOfI32(int32_t value) = 0;
    // Put between two elements of one item.
    virtual const char* separator() = 0;
    // Put in front of an item.
    virtual const char* openingText() = 0;
    // Told the text an item is about to fill.
    virtual void takeText(tReportText& text) = 0;
};

class QXTRAZU_API iVariantReportable : public virtual nQXKEL100::iCloneableExternalizable
{
public:
    static const nQXKEL100::tClassID ___classID;
    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;

    virtual void reportTo(iReportWriter& writer, tReportText& text, tStatus2& status) const = 0;
    // Same class and same values.
    virtual bool isEqual(const iVariantReportable& other, tStatus2& status) const = 0;
};

// A copy of `item` made through the object model; null (with -50352 or -89000 in `status`)
// when it cannot be made.
QXTRAZU_API iVariantReportable* cloneReportable(const iVariantReportable& item, tStatus2& status);

// Renders 64-bit values for a writer that wants its own form of them.
class QXTRAZU_API iReportableTranslatorForI64 : public virtual nQXKEL100::tObject
{
public:
    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass();
    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;
    virtual const char* translate(const long long* value) = 0;
};

// Renders an item that holds no element.
class QXTRAZU_API iReportableTranslatorForEmptyContainers : public virtual nQXKEL100::tObject
{
public:
    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass();
    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;
    virtual const char* translate() = 0;
};

// The writer descriptions render with when no other is given: no opening text, ", " between
// elements, decimal numbers, wide text as UTF-8, no translators.
class QXTRAZU_API tPlainReportWriter : public iReportWriter
{
public:
    nQXKEL100::tObject* getTranslator(const nQXKEL100::tClass& translatorClass) override;
    const char* textOfWString(const char16_t* units, uint32_t count) override;
    const char* textOfI32(int32_t value) override;
    const char* separator() override;
    const char* openingText() override;
    void takeText(tReportText& text) override;

private:
    char number_[16] = {};
    tReportText wide_;
};
}
