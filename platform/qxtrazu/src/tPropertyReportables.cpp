// Stream forms: tPropertyIDReportable writes its i32 identifier; tEnumPropertyReportable
// writes the i32 property, u8 1 for a list or 0 for one value, the u32 count and the i32
// values.
#include "qxtrazu/tPropertyReportables.h"

#include "qxkelu/tSafeObjectStream.h"
#include "qxqoru/memory.h"
#include "qxtrazu/streamErrors.h"
#include "raise.h"
#include "roomForOneMore.h"

#include <cstring>

namespace nQXTRAZ100
{
const nQXKEL100::tClassID tPropertyIDReportable::___classID = {120, "nQXTRAZ100::tPropertyIDReportable"};
const nQXKEL100::tClassID tEnumPropertyReportable::___classID = {121, "nQXTRAZ100::tEnumPropertyReportable"};

namespace
{
// Defined below the class identifiers it is built from, because objects in one source file are
// initialised in order of definition. The factory beside the identifier is what lets an instance
// be made from the class object alone.
const nQXKEL100::tClass propertyIDClass(tPropertyIDReportable::___classID,
                                        nQXKEL100::newInstanceOf<tPropertyIDReportable>);
const nQXKEL100::tClass enumPropertyClass(tEnumPropertyReportable::___classID,
                                          nQXKEL100::newInstanceOf<tEnumPropertyReportable>);

// The caller passes its own line, so an error recorded here points at the call that failed and not
// at this helper. A failed append is only recorded; the caller carries on with the rest of its
// report.
void reportI32(iReportWriter& writer, int32_t value, tReportText& text, tStatus2& status,
               uint32_t line)
{
    if (!text.append(writer.textOfI32(value)))
        raiseOnStatus(status, kErrorAllocationFailed, "tPropertyReportables.cpp", line);
}
}

// tPropertyIDReportable

tPropertyIDReportable::tPropertyIDReportable(int32_t identifier, tStatus2&) : identifier_(identifier) {}

const nQXKEL100::tClass& tPropertyIDReportable::staticGetClass() { return propertyIDClass; }
const nQXKEL100::tClass& tPropertyIDReportable::getClass() const { return propertyIDClass; }

void* tPropertyIDReportable::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<tPropertyIDReportable, iVariantReportable>(this, id);
}

nQXKEL100::iCloneable* tPropertyIDReportable::clone(int32_t& status) const
{
    // The copy is made empty and then filled, so a failed allocation shows up as a null copy,
    // which is returned as it is with the outcome in status.
    tPropertyIDReportable* copy = new (status) tPropertyIDReportable();
    if (copy != nullptr) copy->identifier_ = identifier_;
    return copy;
}

void tPropertyIDReportable::writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const
{
    writer.data().writeI32(identifier_, status);
}

void tPropertyIDReportable::readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status)
{
    // The field is overwritten whatever the read reports, so the identifier means something only
    // when status comes back without an error.
    identifier_ = reader.data().readI32(status);
}

// Each step runs even after an earlier one failed. When both appends fail with the same code, the
// rule of precedence keeps the first record, so the status names the first failing line.
void tPropertyIDReportable::reportTo(iReportWriter& writer, tReportText& text, tStatus2& status) const
{
    if (!text.append(writer.openingText()))
        raiseOnStatus(status, kErrorAllocationFailed, "tPropertyReportables.cpp", __LINE__);
    writer.takeText(text);
    reportI32(writer, identifier_, text, status, __LINE__);
}

bool tPropertyIDReportable::isEqual(const iVariantReportable& other, tStatus2&) const
{
    const tPropertyIDReportable* same = nQXKEL100::kelCast<tPropertyIDReportable>(&other);
    return same != nullptr && same->identifier_ == identifier_;
}

// tEnumPropertyReportable

tEnumPropertyReportable::tEnumPropertyReportable(int32_t property, int32_t value, tStatus2& status)
{
    // The address of the parameter is enough here, because assign copies the value before the
    // constructor returns.
    if (!assign(property, false, &value, 1))
        raiseOnStatus(status, kErrorAllocationFailed, "tPropertyReportables.cpp", __LINE__);
}

tEnumPropertyReportable::tEnumPropertyReportable(int32_t property, const int32_t* values,
                                                 uint32_t count, tStatus2& status)
{
    // A list stays a list even with one value: property 7 with the list {3} differs from property
    // 7 with the single value 3, both in the stream and in isEqual.
    if (!assign(property, true, values, count))
        raiseOnStatus(status, kErrorAllocationFailed, "tPropertyReportables.cpp", __LINE__);
}

tEnumPropertyReportable::~tEnumPropertyReportable() { _memDelete(values_); }

bool tEnumPropertyReportable::append(int32_t value)
{
    // Room is made before anything is stored, so a failure leaves the count and the values as they
    // were. With 4 of 4 places used, the fifth value first moves the array to a block of 8.
    if (!roomForOneMore(values_, count_, capacity_)) return false;
    values_[count_++] = value;
    return true;
}

// Replaces the whole content but keeps the block for reuse. On false the object holds the new
// property and the values appended so far, so callers must treat it as incomplete. With a count of
// 0, values is not read and may be null.
bool tEnumPropertyReportable::assign(int32_t property, bool isList, const int32_t* values,
                                     uint32_t count)
{
    property_ = property;
    isList_ = isList;
    count_ = 0;
    for (uint32_t i = 0; i < count; ++i)
    {
        if (!append(values[i])) return false;
    }
    return true;
}

const nQXKEL100::tClass& tEnumPropertyReportable::staticGetClass() { return enumPropertyClass; }
const nQXKEL100::tClass& tEnumPropertyReportable::getClass() const { return enumPropertyClass; }

void* tEnumPropertyReportable::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<tEnumPropertyReportable, iVariantReportable>(this, id);
}

nQXKEL100::iCloneable* tEnumPropertyReportable::clone(int32_t& status) const
{
    tEnumPropertyReportable* copy = new (status) tEnumPropertyReportable();
    if (copy == nullptr) return nullptr;
    if (!copy->assign(property_, isList_, values_, count_))
    {
        // A partly filled copy must not get out, so it is destroyed and the caller sees null
        // together with the error.
        delete copy;
        nQXKEL100::mergeStatusCode(status, kErrorAllocationFailed);
        return nullptr;
    }
    return copy;
}

// A single value 3 of property 7 is written as 7, 0, 1, 3. The count is written for single values
// too, because readExternal expects it in both forms.
void tEnumPropertyReportable::writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const
{
    nQXKEL100::iDataWriter& data = writer.data();
    data.writeI32(property_, status);
    data.writeU8(isList_ ? 1 : 0, status);
    data.writeU32(count_, status);
    for (uint32_t i = 0; i < count_; ++i) data.writeI32(values_[i], status);
}

void tEnumPropertyReportable::readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status)
{
    nQXKEL100::iDataReader& data = reader.data();
    // The read keeps its own code, so an error or warning already in status neither stops it nor
    // is taken for a fault of this stream. The two are merged at the end.
    int32_t local = 0;
    property_ = data.readI32(local);
    const uint8_t list = data.readU8(local);
    const uint32_t count = data.readU32(local);
    // The flags are judged only when all three reads succeeded. Flag 0 with count 2 is malformed,
    // while flag 1 with count 0 is a valid empty list.
    if (local == 0 && (list > 1 || (list == 0 && count != 1)))
        nQXKEL100::mergeStatusCode(local, kErrorMalformedStream);
    isList_ = list == 1;
    count_ = 0;
    // Values are taken one at a time, so a forged count costs no more than the stream holds.
    for (uint32_t i = 0; i < count && local == 0; ++i)
    {
        const int32_t value = data.readI32(local);
        // A value is kept only if its own read succeeded. The first nonzero code ends the loop,
        // leaving the values read up to then in the object.
        if (local == 0 && !append(value)) nQXKEL100::mergeStatusCode(local, kErrorAllocationFailed);
    }
    nQXKEL100::mergeStatusCode(status, local);
}

void tEnumPropertyReportable::reportTo(iReportWriter& writer, tReportText& text, tStatus2& status) const
{
    if (!text.append(writer.openingText()))
        raiseOnStatus(status, kErrorAllocationFailed, "tPropertyReportables.cpp", __LINE__);
    writer.takeText(text);
    for (uint32_t i = 0; i < count_; ++i)
    {
        // The separator goes before every value but the first: three values get two separators,
        // and an empty list gets none.
        if (i != 0 && !text.append(writer.separator()))
            raiseOnStatus(status, kErrorAllocationFailed, "tPropertyReportables.cpp", __LINE__);
        reportI32(writer, values_[i], text, status, __LINE__);
    }
}

bool tEnumPropertyReportable::isEqual(const iVariantReportable& other, tStatus2&) const
{
    const tEnumPropertyReportable* same = nQXKEL100::kelCast<tEnumPropertyReportable>(&other);
    // The counts are compared before the bytes, so the memcmp below stays inside both arrays. Two
    // empty lists skip it, as their arrays may never have been allocated.
    if (same == nullptr || same->property_ != property_ || same->isList_ != isList_ ||
        same->count_ != count_)
        return false;
    return count_ == 0 || std::memcmp(same->values_, values_, count_ * sizeof(int32_t)) == 0;
}
}
