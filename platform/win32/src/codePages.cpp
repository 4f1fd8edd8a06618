/*
 * Converts text between code pages and UTF-16 by checking the arguments, resolving the code page
 * and choosing a codec. Both conversion functions test for an injected failure first, then
 * lengths, code page 0 and flags, and let finish turn the codec's result into a count or a last
 * error. The control functions at the end steer them through shared atomics: the active code page
 * and the number and error of the call that is to fail.
 */
#include "win32/codePages.h"

#include "codecs.h"
#include "win32/codePageControl.h"

#include <atomic>
#include <cstring>

namespace
{
std::atomic<uint32_t> activeCodePageNow{CP_UTF8};
// Numbers the calls of both functions in one sequence. resetCodePages leaves it running, since
// failing calls are set relative to it.
std::atomic<uint64_t> callsMade{0};
// The absolute number of the call to fail. Calls are numbered from 1, so 0 matches none.
std::atomic<uint64_t> failingCall{0};
std::atomic<uint32_t> failingError{0};

// True when this call is the one a test asked to fail.
bool failureInjected()
{
    // fetch_add returns the old count, so adding 1 gives this call a number of its own even among
    // threads. After 5 calls, failCodePageCall(2, error) stores 7: call 6 passes and call 7 fails.
    const uint64_t number = callsMade.fetch_add(1, std::memory_order_relaxed) + 1;
    uint64_t failing = failingCall.load(std::memory_order_relaxed);
    // The exchange clears the request only while it still holds the number read above, so a newer
    // request from another thread is not wiped.
    if (failing == 0 || number != failing ||
        !failingCall.compare_exchange_strong(failing, 0, std::memory_order_relaxed))
        return false;
    SetLastError(failingError.load(std::memory_order_relaxed));
    return true;
}

int32_t fail(uint32_t error)
{
    SetLastError(error);
    return 0;
}

// The count or a failure, as the two functions return it.
int32_t finish(int64_t result)
{
    // Has to precede the range test: kTargetTooSmall is -1 and would be reported there as an
    // invalid parameter.
    if (result == nWIN32Codec::kTargetTooSmall) return fail(ERROR_INSUFFICIENT_BUFFER);
    if (result < 0 || result > INT32_MAX) return fail(ERROR_INVALID_PARAMETER);
    return int32_t(result);
}

// A null target passes only with size 0, which is a measuring call. A source length of 0 is
// refused; -1 is the one negative length allowed.
bool badLengths(const void* source, int32_t sourceLength, const void* target, int32_t targetLength)
{
    return source == nullptr || sourceLength == 0 || sourceLength < -1 || targetLength < 0 ||
           (target == nullptr && targetLength != 0);
}

std::size_t lengthOf(const char16_t* text)
{
    std::size_t n = 0;
    while (text[n] != 0) ++n;
    return n;
}
}

int32_t MultiByteToWideChar(uint32_t codePage, uint32_t flags, const char* source,
                            int32_t sourceLength, char16_t* target, int32_t targetLength)
{
    using namespace nWIN32Codec;
    // Comes before the argument checks, so a call with bad arguments uses up a number too.
    if (failureInjected()) return 0;
    if (badLengths(source, sourceLength, target, targetLength)) return fail(ERROR_INVALID_PARAMETER);
    if (codePage == CP_ACP) codePage = activeCodePageNow.load(std::memory_order_relaxed);
    // Tested before the code page is looked up, so flags with an unknown code page give
    // ERROR_INVALID_FLAGS.
    if (flags != 0) return fail(ERROR_INVALID_FLAGS);

    const auto* bytes = reinterpret_cast<const unsigned char*>(source);
    // With -1 the NUL is converted and counted as well: "ab" gives 3.
    const std::size_t count = sourceLength == -1 ? std::strlen(source) + 1 : std::size_t(sourceLength);
    // The codecs measure when the target is null, so size 0 measures even if the caller passed a
    // buffer.
    char16_t* to = targetLength == 0 ? nullptr : target;
    const std::size_t room = std::size_t(targetLength);
    switch (codePage)
    {
    case CP_UTF8: return finish(utf8ToUtf16(bytes, count, to, room));
    case 1252: return finish(cp1252ToUtf16(bytes, count, to, room));
    case 932: return finish(doubleByteToUtf16("CP932", bytes, count, to, room));
    case 949: return finish(doubleByteToUtf16("UHC", bytes, count, to, room));
    case 936: return finish(doubleByteToUtf16("GBK", bytes, count, to, room));
    default: return fail(ERROR_INVALID_PARAMETER);
    }
}

int32_t WideCharToMultiByte(uint32_t codePage, uint32_t flags, const char16_t* source,
                            int32_t sourceLength, char* target, int32_t targetLength,
                            const char* defaultChar, int32_t* usedDefaultChar)
{
    using namespace nWIN32Codec;
    if (failureInjected()) return 0;
    if (badLengths(source, sourceLength, target, targetLength)) return fail(ERROR_INVALID_PARAMETER);
    // This stand-in always replaces with '?' and takes no default character of the caller.
    if (defaultChar != nullptr || usedDefaultChar != nullptr) return fail(ERROR_INVALID_PARAMETER);
    if (codePage == CP_ACP) codePage = activeCodePageNow.load(std::memory_order_relaxed);
    if (flags != 0) return fail(ERROR_INVALID_FLAGS);

    const std::size_t count = sourceLength == -1 ? lengthOf(source) + 1 : std::size_t(sourceLength);
    auto* to = targetLength == 0 ? nullptr : reinterpret_cast<unsigned char*>(target);
    const std::size_t room = std::size_t(targetLength);
    switch (codePage)
    {
    case CP_UTF8: return finish(utf16ToUtf8(source, count, to, room));
    case 1252: return finish(utf16ToCp1252(source, count, to, room));
    case 932: return finish(utf16ToDoubleByte("CP932", source, count, to, room));
    case 949: return finish(utf16ToDoubleByte("UHC", source, count, to, room));
    case 936: return finish(utf16ToDoubleByte("GBK", source, count, to, room));
    default: return fail(ERROR_INVALID_PARAMETER);
    }
}

namespace nWIN32Control
{
void setActiveCodePage(uint32_t codePage) { activeCodePageNow = codePage; }
uint32_t activeCodePage() { return activeCodePageNow.load(); }

void failCodePageCall(uint32_t n, uint32_t error)
{
    failingError = error;
    failingCall = n == 0 ? 0 : callsMade.load() + n;
}

void resetCodePages()
{
    activeCodePageNow = CP_UTF8;
    failingCall = 0;
}
}
