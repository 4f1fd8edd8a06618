// The double-byte code pages through glibc's iconv. A byte sequence or character without a
// mapping becomes '?'. Measuring converts into a small buffer on the stack, chunk by chunk.
#include "codecs.h"

#include <cerrno>
#include <iconv.h>

namespace nWIN32Codec
{
namespace
{
constexpr const char* kUtf16 = "UTF-16LE";

class tIconv
{
public:
    tIconv(const char* to, const char* from) : handle_(iconv_open(to, from)) {}
    ~tIconv()
    {
        if (valid()) iconv_close(handle_);
    }
    tIconv(const tIconv&) = delete;
    tIconv& operator=(const tIconv&) = delete;
    bool valid() const { return handle_ != (iconv_t)-1; }
    iconv_t get() const { return handle_; }

private:
    iconv_t handle_;
};

// Runs the conversion; `unitSize` is the size of one output unit, `skipUnit` the input bytes
// a character without a mapping takes when iconv stops at `in`.
template <typename Out, typename Skip>
int64_t run(const tIconv& converter, const char* source, std::size_t count, Out* target,
            std::size_t room, Skip skipUnit)
{
    if (!converter.valid()) return kUnsupported;
    char* in = const_cast<char*>(source);
    std::size_t inLeft = count;
    std::size_t out = 0;
    Out chunk[256];
    while (inLeft > 0)
    {
        Out* at = target != nullptr ? target + out : chunk;
        const std::size_t atRoom = (target != nullptr ? room - out : 256) * sizeof(Out);
        char* outPosition = reinterpret_cast<char*>(at);
        std::size_t outLeft = atRoom;
        const std::size_t result = iconv(converter.get(), &in, &inLeft, &outPosition, &outLeft);
        out += (atRoom - outLeft) / sizeof(Out);
        if (result != std::size_t(-1)) break;
        if (errno == E2BIG)
        {
            if (target != nullptr) return kTargetTooSmall;
            continue;
        }
        // EILSEQ or EINVAL: no mapping, or a sequence cut off at the end.
        if (target != nullptr)
        {
            if (out == room) return kTargetTooSmall;
            target[out] = Out('?');
        }
        ++out;
        const std::size_t skip = skipUnit(in, inLeft);
        in += skip;
        inLeft -= skip;
    }
    return int64_t(out);
}
}

int64_t doubleByteToUtf16(const char* charset, const unsigned char* source, std::size_t count,
                          char16_t* target, std::size_t room)
{
    const tIconv converter(kUtf16, charset);
    return run(converter, reinterpret_cast<const char*>(source), count, target, room,
               [](const char*, std::size_t) { return std::size_t(1); });
}

int64_t utf16ToDoubleByte(const char* charset, const char16_t* source, std::size_t count,
                          unsigned char* target, std::size_t room)
{
    const tIconv converter(charset, kUtf16);
    return run(converter, reinterpret_cast<const char*>(source), count * 2, target, room,
               [](const char* at, std::size_t left) {
                   // A surrogate pair is skipped whole.
                   char16_t unit = char16_t((unsigned char)at[0] | ((unsigned char)at[1] << 8));
                   if (unit >= 0xD800 && unit <= 0xDBFF && left >= 4)
                   {
                       char16_t next = char16_t((unsigned char)at[2] | ((unsigned char)at[3] << 8));
                       if (next >= 0xDC00 && next <= 0xDFFF) return std::size_t(4);
                   }
                   return std::size_t(2);
               });
}
}
