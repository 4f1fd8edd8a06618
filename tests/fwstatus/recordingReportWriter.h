// A report writer that records what items ask of it and can hand out translators.
#pragma once
#include "qxtrazu/iVariantReportable.h"

#include <string>
#include <vector>

namespace qxtest
{
// Logs the requests report items make of a writer, in order, so that a test can compare the whole
// sequence in `calls`. The number and string hooks still take their text from the base class,
// while the separator and opening text are fixed markers that are easy to spot in the output.
// Translators are handed out only when handOutTranslators is set; the 64-bit one also keeps the
// values it was given.
class RecordingReportWriter : public nQXTRAZ100::tPlainReportWriter
{
public:
    struct I64Translator : nQXTRAZ100::iReportableTranslatorForI64
    {
        const nQXKEL100::tClass& getClass() const override { return staticGetClass(); }
        const char* translate(const long long* value) override
        {
            seen.push_back(*value);
            return "<i64>";
        }
        std::vector<long long> seen;
    };

    struct EmptyTranslator : nQXTRAZ100::iReportableTranslatorForEmptyContainers
    {
        const nQXKEL100::tClass& getClass() const override { return staticGetClass(); }
        const char* translate() override { return "<empty>"; }
    };

    bool handOutTranslators = false;
    std::vector<std::string> calls;
    I64Translator i64;
    EmptyTranslator empty;

    // The request is logged before the decision, so refused ones show up too. Classes are matched
    // by address, and the returned objects are members of this writer, so a caller must not delete
    // them or use them after it is gone.
    nQXKEL100::tObject* getTranslator(const nQXKEL100::tClass& type) override
    {
        calls.push_back(std::string("translator ") + type.getClassID().name);
        if (!handOutTranslators) return nullptr;
        if (&type == &nQXTRAZ100::iReportableTranslatorForI64::staticGetClass()) return &i64;
        if (&type == &nQXTRAZ100::iReportableTranslatorForEmptyContainers::staticGetClass()) return &empty;
        return nullptr;
    }
    const char* textOfWString(const char16_t* units, uint32_t count) override
    {
        calls.push_back("wstring");
        return tPlainReportWriter::textOfWString(units, count);
    }
    const char* textOfI32(int32_t value) override
    {
        calls.push_back("i32");
        return tPlainReportWriter::textOfI32(value);
    }
    const char* separator() override
    {
        calls.push_back("separator");
        return "|";
    }
    const char* openingText() override
    {
        calls.push_back("opening");
        return "[";
    }
    void takeText(nQXTRAZ100::tReportText&) override { calls.push_back("take"); }
};
}
