#include "qxtorvik/ulm/nString.h"

#include "qxerr/raise.h"
#include "qxqoru/memory.h"
#include "win32/codePages.h"

#include <cstring>

namespace nQXTORVIK
{
namespace
{
constexpr const char* kFile = "nString.cpp";
constexpr uint64_t kLengthLimit = uint64_t(1) << 31;
constexpr uint16_t kUtf8 = 65001;
constexpr uint16_t kRefusedCodePage = 0xFFFF;
constexpr uint64_t kStackUnits = 2048;

using qxerr::raise;
using qxerr::tStatusLocation;

bool holdsError(const qxerr::tLegacyStatus* status) { return status->code < 0; }

// What tells the two directions apart: the kernel function, how the source's NUL is found and
// the code of a failure that is not a short target.
template <typename Source>
struct tDirection;

template <>
struct tDirection<char>
{
    using Target = char16_t;
    static constexpr const qxerr::tErrorCode& kFailed = qxerr::kToWideFailed;
    static uint64_t lengthUpToNul(const char* text, uint64_t limit) { return strnlen(text, limit); }
    static int32_t convert(uint16_t codePage, const char* text, int32_t count, char16_t* target,
                           int32_t targetSize)
    {
        return MultiByteToWideChar(codePage, 0, text, count, target, targetSize);
    }
};

template <>
struct tDirection<char16_t>
{
    using Target = char;
    static constexpr const qxerr::tErrorCode& kFailed = qxerr::kToNarrowFailed;
    static uint64_t lengthUpToNul(const char16_t* text, uint64_t limit)
    {
        uint64_t n = 0;
        while (n < limit && text[n] != 0) ++n;
        return n;
    }
    static int32_t convert(uint16_t codePage, const char16_t* text, int32_t count, char* target,
                           int32_t targetSize)
    {
        return WideCharToMultiByte(codePage, 0, text, count, target, targetSize, nullptr, nullptr);
    }
};

// A failed kernel call, reported at `call`, the place of the call that failed: a short target
// is -52019, anything else the direction's own code. True when the target was too small.
template <typename Source>
bool raiseFailedCall(qxerr::tLegacyStatus* status, const tStatusLocation& call)
{
    const bool tooSmall = GetLastError() == ERROR_INSUFFICIENT_BUFFER;
    raise(status, tooSmall ? qxerr::kBufferTooSmall : tDirection<Source>::kFailed, call);
    return tooSmall;
}

// multiByteToWide and wideToMultiByte: sizes checked, then converted (or only measured when
// there is no target); in terminate mode the source ends at its NUL and the target gets one.
// A failed kernel call is reported at `call`, the caller's place.
template <typename Source>
uint64_t convertUnits(const Source* text, uint64_t count, typename tDirection<Source>::Target* target,
                      uint64_t targetSize, uint16_t codePage, qxerr::tLegacyStatus* status,
                      int32_t terminate, const tStatusLocation& call)
{
    if (holdsError(status)) return 0;
    if (count >= kLengthLimit || targetSize >= kLengthLimit)
    {
        raise(status, qxerr::kInvalidParameter, QX_HERE);
        return 0;
    }
    const bool terminated = terminate == 1;
    if (terminated && text != nullptr) count = tDirection<Source>::lengthUpToNul(text, count);
    if (count == 0)
    {
        if (terminated && target != nullptr)
        {
            if (targetSize == 0) raise(status, qxerr::kBufferTooSmall, QX_HERE);
            else target[0] = 0;
        }
        return 0;
    }
    if (target != nullptr && targetSize == 0)
    {
        raise(status, qxerr::kBufferTooSmall, QX_HERE);
        return 0;
    }
    const int32_t converted = tDirection<Source>::convert(codePage, text, int32_t(count), target,
                                                          target != nullptr ? int32_t(targetSize) : 0);
    if (converted == 0) return raiseFailedCall<Source>(status, call) ? targetSize : 0;
    const uint64_t result = uint64_t(converted);
    if (terminated && target != nullptr)
    {
        if (result >= targetSize)
        {
            raise(status, qxerr::kBufferTooSmall, QX_HERE);
            return result;
        }
        target[result] = 0;
    }
    return result;
}

// The prologue every string conversion shares: nothing over an error, a count of 0 empties
// `out`, a count of 2^31 or more is refused unread. True when there is text to convert.
template <typename Out>
bool hasTextToConvert(uint64_t count, Out& out, qxerr::tLegacyStatus* status)
{
    if (holdsError(status)) return false;
    if (count == 0)
    {
        out.clear();
        return false;
    }
    if (count >= kLengthLimit)
    {
        raise(status, qxerr::kInvalidParameter, QX_HERE);
        return false;
    }
    return true;
}

// The length of the converted text, without a target; 0 with an error set at `call` on failure.
template <typename Source>
uint64_t measure(const Source* text, uint64_t count, uint16_t codePage, qxerr::tLegacyStatus* status,
                 const tStatusLocation& call)
{
    const int32_t length = tDirection<Source>::convert(codePage, text, int32_t(count), nullptr, 0);
    if (length == 0) raiseFailedCall<Source>(status, call);
    return uint64_t(length);
}

// The places of the two kernel calls of a conversion into a string, given by its caller so
// that each direction's measuring and converting calls report lines of their own.
struct tConversionPlaces
{
    tStatusLocation measure;
    tStatusLocation convert;
};

// utf8ToWide and wideToUtf8: measure, resize `out`, convert into it.
template <typename Source, typename Out>
void convertToString(const Source* text, uint64_t count, Out& out, qxerr::tLegacyStatus* status,
                     const tConversionPlaces& calls)
{
    if (!hasTextToConvert(count, out, status)) return;
    const uint64_t length = measure(text, count, kUtf8, status, calls.measure);
    if (holdsError(status)) return;
    if (!out.resize(length) || out.allocationFailed())
    {
        raise(status, qxerr::kAllocationFailed, QX_HERE);
        return;
    }
    convertUnits(text, count, out.empty() ? nullptr : out.buffer(), length, kUtf8, status, 0,
                 calls.convert);
}
}

uint16_t codePageOfEncoding(int32_t encoding)
{
    switch (encoding)
    {
    case 0: return CP_ACP;
    case 1:
    case 2:
    case 3: return 1252;
    case 4: return 932;
    case 5: return 949;
    case 6: return 936;
    default: return kRefusedCodePage;
    }
}

uint64_t multiByteToWide(const char* text, uint64_t count, char16_t* target, uint64_t targetUnits,
                         uint16_t codePage, qxerr::tLegacyStatus* status, int32_t terminate)
{
    return convertUnits(text, count, target, targetUnits, codePage, status, terminate, QX_HERE);
}

uint64_t wideToMultiByte(const char16_t* text, uint64_t count, char* target, uint64_t targetBytes,
                         uint16_t codePage, qxerr::tLegacyStatus* status, int32_t terminate)
{
    return convertUnits(text, count, target, targetBytes, codePage, status, terminate, QX_HERE);
}

uint64_t wideToUtf8Units(const char16_t* text, uint64_t count, char* target, uint64_t targetBytes,
                         qxerr::tLegacyStatus* status)
{
    // The same call twice on purpose: the measuring call and the converting call each report
    // at a line of their own.
    if (target == nullptr)  // measuring
        return convertUnits(text, count, target, targetBytes, kUtf8, status, 0, QX_HERE);
    return convertUnits(text, count, target, targetBytes, kUtf8, status, 0, QX_HERE);
}

uint64_t wideToEncoding(const char16_t* text, uint64_t count, char* target, uint64_t targetBytes,
                        int32_t encoding, qxerr::tLegacyStatus* status, int32_t terminate)
{
    return convertUnits(text, count, target, targetBytes, codePageOfEncoding(encoding), status,
                        terminate, QX_HERE);
}

void utf8ToWide(const char* text, uint64_t count, nQXZRTS100::tString& out,
                qxerr::tLegacyStatus* status)
{
    static const tConversionPlaces calls{
        QX_HERE,  // measuring
        QX_HERE,  // converting
    };
    convertToString(text, count, out, status, calls);
}

void wideToUtf8(const char16_t* text, uint64_t count, tNarrowString& out,
                qxerr::tLegacyStatus* status)
{
    static const tConversionPlaces calls{
        QX_HERE,  // measuring
        QX_HERE,  // converting
    };
    convertToString(text, count, out, status, calls);
}

void utf8ToCodePage(const char* text, uint64_t count, tNarrowString& out,
                    qxerr::tLegacyStatus* status)
{
    if (!hasTextToConvert(count, out, status)) return;
    const uint64_t units = measure(text, count, kUtf8, status, QX_HERE);
    if (holdsError(status)) return;

    char16_t onStack[kStackUnits];
    char16_t* wide = onStack;
    if (units > kStackUnits)
    {
        wide = static_cast<char16_t*>(_memNewUsingCRT(units * sizeof(char16_t), 0, nullptr));
        if (wide == nullptr)
        {
            raise(status, qxerr::kMemoryFull, QX_HERE);
            return;
        }
    }

    convertUnits(text, count, wide, units, kUtf8, status, 0, QX_HERE);
    const uint64_t bytes =
        convertUnits(wide, units, static_cast<char*>(nullptr), 0, CP_ACP, status, 0, QX_HERE);
    if (!holdsError(status))
    {
        if (!out.resize(bytes) || out.allocationFailed())
            raise(status, qxerr::kAllocationFailed, QX_HERE);
        else
            convertUnits(wide, units, bytes != 0 ? out.buffer() : nullptr, bytes, CP_ACP, status, 0,
                         QX_HERE);
    }

    if (wide != onStack) _memDelete(wide);
}
}
