/*
 * Clones report items through the object model and renders values as plain text. The two
 * translator interfaces get class objects so that a writer can be asked for them by class, but
 * making an instance of either fails. The plain writer offers no translators and formats numbers
 * and wide text in buffers of its own, so a returned text lasts only until the same method is
 * called again or the writer is gone.
 */
#include "qxtrazu/iVariantReportable.h"

#include "raise.h"

#include <cstdio>

namespace nQXTRAZ100
{
const nQXKEL100::tClassID iVariantReportable::___classID = {101, "nQXTRAZ100::iVariantReportable"};
const nQXKEL100::tClassID iReportableTranslatorForI64::___classID = {
    102, "nQXTRAZ100::iReportableTranslatorForI64"};
const nQXKEL100::tClassID iReportableTranslatorForEmptyContainers::___classID = {
    103, "nQXTRAZ100::iReportableTranslatorForEmptyContainers"};

namespace
{
// Interfaces have a class object of their own, to be asked for, but no instances.
nQXKEL100::tObject* noInstance(int32_t& status)
{
    nQXKEL100::mergeStatusCode(status, nQXKEL100::kErrorInterfaceNotSupported);
    return nullptr;
}

const nQXKEL100::tClass i64TranslatorClass(iReportableTranslatorForI64::___classID, noInstance);
const nQXKEL100::tClass emptyTranslatorClass(iReportableTranslatorForEmptyContainers::___classID,
                                             noInstance);
}

iReportWriter::~iReportWriter() = default;

void* iVariantReportable::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<iVariantReportable, nQXKEL100::iCloneableExternalizable>(this, id);
}

const nQXKEL100::tClass& iReportableTranslatorForI64::staticGetClass() { return i64TranslatorClass; }

void* iReportableTranslatorForI64::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<iReportableTranslatorForI64, nQXKEL100::tObject>(this, id);
}

const nQXKEL100::tClass& iReportableTranslatorForEmptyContainers::staticGetClass()
{
    return emptyTranslatorClass;
}

void* iReportableTranslatorForEmptyContainers::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<iReportableTranslatorForEmptyContainers, nQXKEL100::tObject>(this, id);
}

iVariantReportable* cloneReportable(const iVariantReportable& item, tStatus2& status)
{
    int32_t local = 0;
    nQXKEL100::iCloneable* copy = item.clone(local);
    iVariantReportable* result = nQXKEL100::kelCast<iVariantReportable>(copy);
    // A failed clone and a copy of the wrong type both give a null result, but only the second
    // leaves an object to delete.
    if (copy != nullptr && result == nullptr)
    {
        delete copy;
        nQXKEL100::mergeStatusCode(local, nQXKEL100::kErrorInterfaceNotSupported);
    }
    if (result == nullptr)
    {
        // This error is passed on as a bare code, and only if it outranks what the status holds;
        // other failures are raised with a file and line.
        if (local == nQXKEL100::kErrorInterfaceNotSupported)
        {
            if (codeTakesPrecedence(status._code, local)) status.setCodeOnly(local);
        }
        else
        {
            // A clone that fails without a negative code is taken for a failed allocation: local =
            // 0 raises -50352.
            raiseOnStatus(status, local < 0 ? local : kErrorAllocationFailed, "iVariantReportable.cpp",
                          __LINE__);
        }
    }
    return result;
}

nQXKEL100::tObject* tPlainReportWriter::getTranslator(const nQXKEL100::tClass&) { return nullptr; }

const char* tPlainReportWriter::textOfWString(const char16_t* units, uint32_t count)
{
    wide_.clear();
    for (uint32_t i = 0; i < count; ++i)
    {
        uint32_t point = units[i];
        // A high surrogate counts as half of a pair only if a low one follows; testing i + 1 <
        // count first keeps the look-ahead inside the input.
        if (point >= 0xD800 && point < 0xDC00 && i + 1 < count && units[i + 1] >= 0xDC00 &&
            units[i + 1] < 0xE000)
        {
            // For D83D DE00 this is 0x10000 + (0x3D << 10) + 0x200 = 0x1F600. The extra step of i
            // passes over the low unit, which would otherwise be taken for a lone one.
            point = 0x10000 + ((point - 0xD800) << 10) + (units[i + 1] - 0xDC00);
            ++i;
        }
        else if (point >= 0xD800 && point < 0xE000)
        {
            // A lone surrogate has no valid UTF-8 form, so U+FFFD takes its place.
            point = 0xFFFD;
        }
        char bytes[4];
        std::size_t n = 0;
        if (point < 0x80)
        {
            bytes[n++] = static_cast<char>(point);
        }
        else if (point < 0x800)
        {
            bytes[n++] = static_cast<char>(0xC0 | (point >> 6));
            bytes[n++] = static_cast<char>(0x80 | (point & 0x3F));
        }
        else if (point < 0x10000)
        {
            // U+20AC gives the bytes E2 82 AC.
            bytes[n++] = static_cast<char>(0xE0 | (point >> 12));
            bytes[n++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            bytes[n++] = static_cast<char>(0x80 | (point & 0x3F));
        }
        else
        {
            // Reached only through a surrogate pair; U+1F600 gives F0 9F 98 80.
            bytes[n++] = static_cast<char>(0xF0 | (point >> 18));
            bytes[n++] = static_cast<char>(0x80 | ((point >> 12) & 0x3F));
            bytes[n++] = static_cast<char>(0x80 | ((point >> 6) & 0x3F));
            bytes[n++] = static_cast<char>(0x80 | (point & 0x3F));
        }
        wide_.append(bytes, n);
    }
    return wide_.c_str();
}

const char* tPlainReportWriter::textOfI32(int32_t value)
{
    // The longest value, -2147483648, takes 11 characters and the NUL, which fits the 16 bytes.
    std::snprintf(number_, sizeof number_, "%d", value);
    return number_;
}

const char* tPlainReportWriter::separator() { return ", "; }
const char* tPlainReportWriter::openingText() { return ""; }
// Nothing to keep: this writer's texts do not depend on what the item has written so far.
void tPlainReportWriter::takeText(tReportText&) {}
}
