#include "qxtorvik/ulm/nString.h"

#include "qxerr/statusRecord.h"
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

constexpr int32_t kInvalidParameter = -52005;
constexpr int32_t kBufferTooSmall = -52019;
constexpr int32_t kToWideFailed = -200811;
constexpr int32_t kToNarrowFailed = -200810;
constexpr int32_t kStringMemory = -50352;
constexpr int32_t kMemoryFull = -52000;

void raise(qxerr::tLegacyStatus* status, int32_t code, uint32_t line)
{
    qxerr::setLegacyStatus(status, code, qxerr::kComponent, kFile, line);
}

bool holdsError(const qxerr::tLegacyStatus* status) { return status->code < 0; }

uint64_t wideLength(const char16_t* text, uint64_t limit)
{
    uint64_t n = 0;
    while (n < limit && text[n] != 0) ++n;
    return n;
}

// The UTF-16 length of a UTF-8 text below the length limit; 0 with an error set on failure.
uint64_t measureUtf8(const char* text, uint64_t count, qxerr::tLegacyStatus* status)
{
    const int32_t units = MultiByteToWideChar(kUtf8, 0, text, int32_t(count), nullptr, 0);
    if (units == 0)
    {
        if (GetLastError() == ERROR_INSUFFICIENT_BUFFER) raise(status, kBufferTooSmall, __LINE__);
        else raise(status, kToWideFailed, __LINE__);
    }
    return uint64_t(units);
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
    if (holdsError(status)) return 0;
    if (count >= kLengthLimit || targetUnits >= kLengthLimit)
    {
        raise(status, kInvalidParameter, __LINE__);
        return 0;
    }
    const bool terminated = terminate == 1;
    if (terminated && text != nullptr) count = strnlen(text, count);
    if (count == 0)
    {
        if (terminated && target != nullptr)
        {
            if (targetUnits == 0) raise(status, kBufferTooSmall, __LINE__);
            else target[0] = 0;
        }
        return 0;
    }
    if (target != nullptr && targetUnits == 0)
    {
        raise(status, kBufferTooSmall, __LINE__);
        return 0;
    }
    const int32_t units = MultiByteToWideChar(codePage, 0, text, int32_t(count), target,
                                              target != nullptr ? int32_t(targetUnits) : 0);
    if (units == 0)
    {
        if (GetLastError() == ERROR_INSUFFICIENT_BUFFER)
        {
            raise(status, kBufferTooSmall, __LINE__);
            return targetUnits;
        }
        raise(status, kToWideFailed, __LINE__);
        return 0;
    }
    const uint64_t result = uint64_t(units);
    if (terminated && target != nullptr)
    {
        if (result >= targetUnits)
        {
            raise(status, kBufferTooSmall, __LINE__);
            return result;
        }
        target[result] = 0;
    }
    return result;
}

uint64_t wideToMultiByte(const char16_t* text, uint64_t count, char* target, uint64_t targetBytes,
                         uint16_t codePage, qxerr::tLegacyStatus* status, int32_t terminate)
{
    if (holdsError(status)) return 0;
    if (count >= kLengthLimit || targetBytes >= kLengthLimit)
    {
        raise(status, kInvalidParameter, __LINE__);
        return 0;
    }
    const bool terminated = terminate == 1;
    if (terminated && text != nullptr) count = wideLength(text, count);
    if (count == 0)
    {
        if (terminated && target != nullptr)
        {
            if (targetBytes == 0) raise(status, kBufferTooSmall, __LINE__);
            else target[0] = 0;
        }
        return 0;
    }
    if (target != nullptr && targetBytes == 0)
    {
        raise(status, kBufferTooSmall, __LINE__);
        return 0;
    }
    const int32_t bytes = WideCharToMultiByte(codePage, 0, text, int32_t(count), target,
                                              target != nullptr ? int32_t(targetBytes) : 0,
                                              nullptr, nullptr);
    if (bytes == 0)
    {
        if (GetLastError() == ERROR_INSUFFICIENT_BUFFER)
        {
            raise(status, kBufferTooSmall, __LINE__);
            return targetBytes;
        }
        raise(status, kToNarrowFailed, __LINE__);
        return 0;
    }
    const uint64_t result = uint64_t(bytes);
    if (terminated && target != nullptr)
    {
        if (result >= targetBytes)
        {
            raise(status, kBufferTooSmall, __LINE__);
            return result;
        }
        target[result] = 0;
    }
    return result;
}

uint64_t wideToEncoding(const char16_t* text, uint64_t count, char* target, uint64_t targetBytes,
                        int32_t encoding, qxerr::tLegacyStatus* status, int32_t terminate)
{
    return wideToMultiByte(text, count, target, targetBytes, codePageOfEncoding(encoding), status,
                           terminate);
}

void utf8ToWide(const char* text, uint64_t count, nQXZRTS100::tString& out,
                qxerr::tLegacyStatus* status)
{
    if (holdsError(status)) return;
    if (count == 0)
    {
        out.clear();
        return;
    }
    if (count >= kLengthLimit)
    {
        raise(status, kInvalidParameter, __LINE__);
        return;
    }
    const uint64_t units = measureUtf8(text, count, status);
    if (holdsError(status)) return;
    if (!out.resize(units) || out.allocationFailed())
    {
        raise(status, kStringMemory, __LINE__);
        return;
    }
    multiByteToWide(text, count, out.empty() ? nullptr : out.buffer(), units, kUtf8, status, 0);
}

void wideToUtf8(const char16_t* text, uint64_t count, tNarrowString& out,
                qxerr::tLegacyStatus* status)
{
    if (holdsError(status)) return;
    if (count == 0)
    {
        out.clear();
        return;
    }
    if (count >= kLengthLimit)
    {
        raise(status, kInvalidParameter, __LINE__);
        return;
    }
    const int32_t bytes = WideCharToMultiByte(kUtf8, 0, text, int32_t(count), nullptr, 0, nullptr, nullptr);
    if (bytes == 0)
    {
        if (GetLastError() == ERROR_INSUFFICIENT_BUFFER) raise(status, kBufferTooSmall, __LINE__);
        else raise(status, kToNarrowFailed, __LINE__);
        return;
    }
    if (!out.resize(uint64_t(bytes)) || out.allocationFailed())
    {
        raise(status, kStringMemory, __LINE__);
        return;
    }
    wideToMultiByte(text, count, out.empty() ? nullptr : out.buffer(), uint64_t(bytes), kUtf8, status, 0);
}

void utf8ToCodePage(const char* text, uint64_t count, tNarrowString& out,
                    qxerr::tLegacyStatus* status)
{
    if (holdsError(status)) return;
    if (count == 0)
    {
        out.clear();
        return;
    }
    if (count >= kLengthLimit)
    {
        raise(status, kInvalidParameter, __LINE__);
        return;
    }
    const uint64_t units = measureUtf8(text, count, status);
    if (holdsError(status)) return;

    char16_t onStack[kStackUnits];
    char16_t* wide = onStack;
    if (units > kStackUnits)
    {
        wide = static_cast<char16_t*>(_memNewUsingCRT(units * sizeof(char16_t), 0, nullptr));
        if (wide == nullptr)
        {
            raise(status, kMemoryFull, __LINE__);
            return;
        }
    }

    multiByteToWide(text, count, wide, units, kUtf8, status, 0);
    const uint64_t bytes = wideToEncoding(wide, units, nullptr, 0, 0, status, 0);
    if (!holdsError(status))
    {
        if (!out.resize(bytes) || out.allocationFailed())
            raise(status, kStringMemory, __LINE__);
        else
            wideToEncoding(wide, units, bytes != 0 ? out.buffer() : nullptr, bytes, 0, status, 0);
    }

    if (wide != onStack) _memDelete(wide);
}
}
