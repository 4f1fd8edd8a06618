// Stream form: the u32 item count, then per item its i32 usage and the item as an object.
#include "qxtrazu/tStatus2Description.h"

#include "qxkelu/tSafeObjectStream.h"
#include "qxqoru/memory.h"
#include "qxtrazu/streamErrors.h"
#include "raise.h"
#include "roomForOneMore.h"

#include <cstring>

namespace nQXTRAZ100
{
const nQXKEL100::tClassID tStatus2Description::___classID = {110, "nQXTRAZ100::tStatus2Description"};

namespace
{
const nQXKEL100::tClass descriptionClass(tStatus2Description::___classID,
                                         nQXKEL100::newInstanceOf<tStatus2Description>);
}

tStatus2Description::tStatus2Description(tStatus2&) {}

tStatus2Description::~tStatus2Description() { clearItems(); }

const nQXKEL100::tClass& tStatus2Description::staticGetClass() { return descriptionClass; }
const nQXKEL100::tClass& tStatus2Description::getClass() const { return descriptionClass; }

void* tStatus2Description::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<tStatus2Description, iStatus2Description>(this, id);
}

// Takes ownership of the item only when it returns true. On false the caller still owns it and has
// to delete it.
bool tStatus2Description::appendOwned(int32_t usage, iVariantReportable* item)
{
    if (!roomForOneMore(items_, count_, capacity_)) return false;
    items_[count_++] = tItem{usage, item};
    return true;
}

// The array holds plain pointers, so each item is deleted before the block. Resetting all three
// fields leaves an empty description that can be filled again, starting with room for 4.
void tStatus2Description::clearItems()
{
    for (uint32_t i = 0; i < count_; ++i) delete items_[i].item;
    _memDelete(items_);
    items_ = nullptr;
    count_ = 0;
    capacity_ = 0;
}

void tStatus2Description::addReportItem(int32_t usage, const iVariantReportable& item, tStatus2& status)
{
    // Once the status is fatal nothing more is added, so a run of calls can share one status and
    // be checked at the end.
    if (status.isFatal()) return;
    // The description keeps a clone, and the caller's item stays its own. cloneReportable is given
    // the status, so nothing further is raised here when it returns null.
    iVariantReportable* copy = cloneReportable(item, status);
    if (copy == nullptr) return;
    if (!appendOwned(usage, copy))
    {
        delete copy;
        raiseOnStatus(status, kErrorAllocationFailed, "tStatus2Description.cpp", __LINE__);
    }
}

// Looks from start onwards and returns 1 with the position in index, or 0 with index untouched.
// For usages 5, 7, 5, a search for 5 gives 0; searching again from 1 gives 2, so passing index + 1
// walks through all matches.
int32_t tStatus2Description::findMatchingUsageType(int32_t usage, uint32_t& index, tStatus2& status,
                                                   uint32_t start) const
{
    if (status.isFatal()) return 0;
    for (uint32_t i = start; i < count_; ++i)
    {
        if (items_[i].usage == usage)
        {
            index = i;
            return 1;
        }
    }
    return 0;
}

nQXKEL100::iCloneable* tStatus2Description::clone(int32_t& status) const
{
    const nQXKEL100::tClass& type = getClass();
    // Made through the class object, so on failure it has to go back through deleteInstance of the
    // same class rather than a plain delete.
    nQXKEL100::tObject* made = type.newInstance(status);
    if (made == nullptr) return nullptr;
    tStatus2Description* copy = nQXKEL100::kelCast<tStatus2Description>(made);
    if (copy == nullptr)
    {
        type.deleteInstance(made);
        nQXKEL100::mergeStatusCode(status, nQXKEL100::kErrorInterfaceNotSupported);
        return nullptr;
    }
    // The items are added under a separate status, because addReportItem does nothing on a fatal
    // one and needs the full status type, not just a code. Only its code is passed on, and any
    // implementation raised on it is released before each return.
    tStatus2 local;
    for (uint32_t i = 0; i < count_ && local.isNotFatal(); ++i)
        copy->addReportItem(items_[i].usage, *items_[i].item, local);
    if (local.isFatal())
    {
        nQXKEL100::mergeStatusCode(status, local.getCode());
        local.releaseImplementation();
        type.deleteInstance(made);
        return nullptr;
    }
    local.releaseImplementation();
    return copy;
}

void tStatus2Description::writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const
{
    writer.data().writeU32(count_, status);
    for (uint32_t i = 0; i < count_; ++i)
    {
        writer.data().writeI32(items_[i].usage, status);
        writer.writeObject(items_[i].item, status);
    }
}

// The old items are dropped before the first read, so a failed read leaves just the new items
// taken so far, never a mix with the old ones.
void tStatus2Description::readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status)
{
    clearItems();
    int32_t local = 0;
    const uint32_t count = reader.data().readU32(local);
    // Items are taken one at a time, so a forged count costs no more than the stream holds.
    for (uint32_t i = 0; i < count && local == 0; ++i)
    {
        const int32_t usage = reader.data().readI32(local);
        iVariantReportable* item = reader.readObjectOf<iVariantReportable>(local);
        if (local != 0) break;  // no item was made
        // A null object can be read without an error, but it is refused here, because the other
        // methods use every item without checking for null.
        if (item == nullptr)
        {
            nQXKEL100::mergeStatusCode(local, kErrorMalformedStream);
        }
        else if (!appendOwned(usage, item))
        {
            // appendOwned did not take the item, so it is still owned here.
            delete item;
            nQXKEL100::mergeStatusCode(local, kErrorAllocationFailed);
        }
    }
    nQXKEL100::mergeStatusCode(status, local);
}

// Items with usages 5 and 7 give "5: ...; 7: ...", each followed by the item's own report. The
// results of the appends are ignored in the loop because the text remembers a failure, which is
// checked once at the end.
void tStatus2Description::toString(tReportText& text, int32_t& status) const
{
    tPlainReportWriter writer;
    tStatus2 local;
    for (uint32_t i = 0; i < count_; ++i)
    {
        if (i != 0) text.append("; ");
        text.appendDecimal(items_[i].usage);
        text.append(": ");
        items_[i].item->reportTo(writer, text, local);
    }
    if (text.allocationFailed()) nQXKEL100::mergeStatusCode(status, kErrorAllocationFailed);
    nQXKEL100::mergeStatusCode(status, local.getCode());
    local.releaseImplementation();
}

bool tStatus2Description::isEqual(const iStatus2Description& other, int32_t& status) const
{
    // The classes must match exactly, so a description of another class is unequal even if it
    // could be cast to this one.
    if (other.getClass().getClassID() != getClass().getClassID()) return false;
    const tStatus2Description* same = nQXKEL100::kelCast<tStatus2Description>(&other);
    if (same == nullptr || same->count_ != count_) return false;
    tStatus2 local;
    bool equal = true;
    // Items are compared position by position, so the same items in another order are unequal. The
    // first difference ends the loop.
    for (uint32_t i = 0; i < count_ && equal; ++i)
        equal = same->items_[i].usage == items_[i].usage && items_[i].item->isEqual(*same->items_[i].item, local);
    nQXKEL100::mergeStatusCode(status, local.getCode());
    local.releaseImplementation();
    return equal;
}

// tJSONStatusDescription: stream form is the text.

const nQXKEL100::tClassID tJSONStatusDescription::___classID = {111, "nQXTRAZ100::tJSONStatusDescription"};

namespace
{
const nQXKEL100::tClass jsonDescriptionClass(tJSONStatusDescription::___classID,
                                             nQXKEL100::newInstanceOf<tJSONStatusDescription>);
}

tJSONStatusDescription::~tJSONStatusDescription() { _memDelete(text_); }

const nQXKEL100::tClass& tJSONStatusDescription::staticGetClass() { return jsonDescriptionClass; }
const nQXKEL100::tClass& tJSONStatusDescription::getClass() const { return jsonDescriptionClass; }

void* tJSONStatusDescription::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<tJSONStatusDescription, iStatus2Description>(this, id);
}

// The new text is complete before the old one is freed, so a failure keeps the old text. The count
// leaves out the terminator, which is added here, and the sum is done in size_t so that the
// largest u32 count does not wrap to 0.
bool tJSONStatusDescription::assign(const char* text, uint32_t count)
{
    char* copy = static_cast<char*>(_memNewUsingCRT(static_cast<std::size_t>(count) + 1, 0, nullptr));
    if (copy == nullptr) return false;
    if (count != 0) std::memcpy(copy, text, count);
    copy[count] = '\0';
    _memDelete(text_);
    text_ = copy;
    return true;
}

void tJSONStatusDescription::setJSON(const char* text, int32_t& status)
{
    // A status that is already negative leaves the text as it was.
    if (status < 0) return;
    if (text == nullptr) text = "";
    if (!assign(text, static_cast<uint32_t>(std::strlen(text))))
        nQXKEL100::mergeStatusCode(status, kErrorAllocationFailed);
}

nQXKEL100::iCloneable* tJSONStatusDescription::clone(int32_t& status) const
{
    tJSONStatusDescription* copy = new (status) tJSONStatusDescription();
    if (copy == nullptr) return nullptr;
    copy->setJSON(getJSON(), status);
    // This also catches a status that was negative on entry: setJSON then did nothing, and the
    // empty copy must not be returned as a clone.
    if (status < 0)
    {
        delete copy;
        return nullptr;
    }
    return copy;
}

void tJSONStatusDescription::writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const
{
    writeText(writer.data(), getJSON(), status);
}

void tJSONStatusDescription::readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status)
{
    int32_t local = 0;
    nQXKEL100::tBuffer<char> text;
    reader.data().readString(text, local);
    // The buffer reports a failed allocation apart from the read code, so both are checked before
    // the text is taken over. Otherwise the old text stays.
    if (text.allocationFailed()) nQXKEL100::mergeStatusCode(local, kErrorAllocationFailed);
    if (local == 0 && !assign(text.data(), text.size()))
        nQXKEL100::mergeStatusCode(local, kErrorAllocationFailed);
    nQXKEL100::mergeStatusCode(status, local);
}

void tJSONStatusDescription::toString(tReportText& text, int32_t& status) const
{
    if (!text.append(getJSON())) nQXKEL100::mergeStatusCode(status, kErrorAllocationFailed);
}

bool tJSONStatusDescription::isEqual(const iStatus2Description& other, int32_t&) const
{
    const tJSONStatusDescription* same = nQXKEL100::kelCast<tJSONStatusDescription>(&other);
    // Compares characters, not JSON meaning, so the same object with different spacing is unequal.
    return same != nullptr && std::strcmp(same->getJSON(), getJSON()) == 0;
}
}
