#include "qxkavoru/cpp/utf8StringConversion.h"

#include "qxerr/raise.h"
#include "qxerr/tools/trazStatus_errStatus.h"
#include "qxkavoru/cpp/ItemAdderProxy.h"
#include "qxkavoru/cpp/StringProxy.h"
#include "qxtorvik/ulm/nString.h"

#include <cstring>

namespace qxkavoru
{
namespace
{
constexpr const char* kFile = "utf8StringConversion.cpp";

// A conversion inside a legacy status scope: the host record's state goes in, the
// conversion's outcome comes back under the rule of precedence.
class tConversionScope
{
public:
    explicit tConversionScope(qxerr_Status* host) : host_(host), legacy_(qxerr::freshLegacyStatus())
    {
        qxerr::beginLocalStatusScope(host_, &legacy_);
    }
    ~tConversionScope() { qxerr::endLocalStatusScope(&legacy_, host_); }
    // A copy would end the same scope a second time and report into the host record twice.
    tConversionScope(const tConversionScope&) = delete;
    tConversionScope& operator=(const tConversionScope&) = delete;

    qxerr::tLegacyStatus* legacy() { return &legacy_; }
    bool failed() const { return legacy_.code < 0; }

private:
    // Borrowed: the record must outlive the scope, since the destructor writes to it.
    qxerr_Status* host_;
    qxerr::tLegacyStatus legacy_;
};

// Null entries and a null data pointer with a count are refused before anything is read.
bool readableNameList(const ArrayView<const char*>* names, qxerr_Status* status)
{
    if (names == nullptr)
    {
        qxerr::raise(status, qxerr::kInvalidParameter, QX_HERE);
        return false;
    }
    if (names->count != 0 && names->data == nullptr)
    {
        qxerr::raise(status, qxerr::kInvalidParameter, QX_HERE);
        return false;
    }
    // The whole list is checked before the first conversion, so a null in the last entry leaves
    // the caller's container untouched.
    for (uint64_t i = 0; i < names->count; ++i)
    {
        if (names->data[i] == nullptr)
        {
            qxerr::raise(status, qxerr::kInvalidParameter, QX_HERE);
            return false;
        }
    }
    return true;
}

// An empty entry has length 0, which clears the scratch, so no text of the entry before it is left
// over and an empty string is appended.
void utf8EntryToWide(const char* entry, nQXZRTS100::tString& scratch, qxerr_Status* status)
{
    tConversionScope scope(status);
    nQXTORVIK::utf8ToWide(entry, std::strlen(entry), scratch, scope.legacy());
}

// Both hand-overs of a container: reserve, then each string converted and added in order.
template <class Container>
void copyToItemAdder(const Container& strings, ItemAdder<const char*>* adder, qxerr_Status* status)
{
    // Built even for an empty container, so a null adder is reported there too.
    ItemAdderProxy<const char*> proxy(adder, status);
    if (status->code >= 0 && !strings.empty()) proxy.reserve(strings.size(), status);
    // One buffer serves all strings; the pointer given to the adder holds only until the next
    // conversion overwrites it.
    nQXTORVIK::tNarrowString scratch;
    for (const nQXZRTS100::tString& text : strings)
    {
        if (status->code < 0) break;
        {
            // The inner block ends the scope before the add: only then does status show a failed
            // conversion, and the proxy skips the call.
            tConversionScope scope(status);
            nQXTORVIK::wideToUtf8(text.data(), text.size(), scratch, scope.legacy());
        }
        ItemAdderProxy<const char*> checked(adder, status);
        checked.add(scratch.c_str(), status);
    }
}
}

void copyStringVectorToItemAdder(const nQXZRTS100::tStringVector& strings,
                                 ItemAdder<const char*>* adder, qxerr_Status* status)
{
    copyToItemAdder(strings, adder, status);
}

void copyStringListToItemAdder(const nQXZRTS100::tStringList& strings,
                               ItemAdder<const char*>* adder, qxerr_Status* status)
{
    copyToItemAdder(strings, adder, status);
}

uint64_t wideToUtf8Buffer(const char16_t* text, uint64_t count, char* target, uint64_t size,
                          qxerr_Status* status)
{
    if (status->code < 0) return 0;
    tConversionScope scope(status);
    if (scope.failed()) return 0;
    return nQXTORVIK::wideToUtf8Units(text, count, target, size, scope.legacy());
}

void setStringProxyFromWide(const char16_t* text, uint64_t count, StringObject* object,
                            qxerr_Status* status)
{
    if (status->code < 0) return;
    // One unit U+00E9 measures 2 bytes, so the host string is resized to 2 and filled with exactly
    // 2. If measuring fails, status holds the error and both proxy calls below do nothing.
    const uint64_t length = wideToUtf8Buffer(text, count, nullptr, 0, status);
    StringProxy(object, status).resize(length, status);
    char* data = StringProxy(object, status).data(status);
    if (status->code < 0) return;
    // Converting into null would only measure again: the text would be lost without a word.
    if (data == nullptr && length != 0)
    {
        qxerr::raise(status, qxerr::kInvalidParameter, QX_HERE);
        return;
    }
    wideToUtf8Buffer(text, count, data, length, status);
}

// Entries appended before a failure stay in the list; nothing is rolled back.
void utf8ArrayToStringList(const ArrayView<const char*>* names, nQXZRTS100::tStringList& list,
                           qxerr_Status* status)
{
    if (status->code < 0 || !readableNameList(names, status)) return;
    nQXZRTS100::tString scratch;
    for (uint64_t i = 0; i < names->count && status->code >= 0; ++i)
    {
        utf8EntryToWide(names->data[i], scratch, status);
        if (status->code < 0) break;  // a text that did not convert is not appended
        // The copy in the new node has a buffer of its own, which can fail as well.
        if (!list.push_back(scratch) || list.allocationFailed() || list.back().allocationFailed())
            qxerr::raise(status, qxerr::kAllocationFailed, QX_HERE);
    }
}

void utf8ArrayToStringVector(const ArrayView<const char*>* names,
                             nQXZRTS100::tStringVector& vector, qxerr_Status* status)
{
    if (status->code < 0 || !readableNameList(names, status)) return;
    // Existing elements are kept and counted in: a vector of 3 given 2 names reserves 5.
    if (!vector.reserve(vector.size() + names->count) || vector.allocationFailed())
    {
        qxerr::raise(status, qxerr::kAllocationFailed, QX_HERE);
        return;
    }
    nQXZRTS100::tString scratch;
    for (uint64_t i = 0; i < names->count && status->code >= 0; ++i)
    {
        utf8EntryToWide(names->data[i], scratch, status);
        if (status->code < 0) break;
        // Checked even after the reserve, because each element's text needs a buffer of its own.
        if (!vector.push_back(scratch) || vector.allocationFailed() || vector.back().allocationFailed())
            qxerr::raise(status, qxerr::kAllocationFailed, QX_HERE);
    }
}
}
