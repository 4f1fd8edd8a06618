// UTF-8 <-> UTF-16 without flags: nothing is refused. An ill-formed UTF-8 subsequence becomes
// one U+FFFD per maximal subpart (the longest prefix of a well-formed sequence, or one byte),
// and a UTF-16 unit that is not part of a surrogate pair becomes EF BF BD.
// The target is filled only when it is not null; `room` is its size.
#include "codecs.h"

#include <cstring>

namespace nWIN32Codec
{
namespace
{
constexpr char16_t kReplacement = 0xFFFD;
constexpr uint64_t kHighBits8 = 0x8080808080808080ull;
constexpr uint64_t kNonAscii4 = 0xFF80FF80FF80FF80ull;

template <bool kWrite>
int64_t decode(const unsigned char* source, std::size_t count, char16_t* target, std::size_t room)
{
    std::size_t in = 0;
    std::size_t out = 0;
    while (in < count)
    {
        const unsigned lead = source[in];
        if (lead < 0x80)
        {
            // ASCII runs go eight bytes at a time.
            while (in + 8 <= count && (!kWrite || out + 8 <= room))
            {
                uint64_t word;
                std::memcpy(&word, source + in, 8);
                if ((word & kHighBits8) != 0) break;
                if (kWrite)
                    for (int k = 0; k < 8; ++k) target[out + k] = source[in + k];
                in += 8;
                out += 8;
            }
            // One byte alone where fewer than eight remain or the run ends.
            if (in == count) break;
            const unsigned byte = source[in];
            if (byte >= 0x80) continue;
            if (kWrite)
            {
                if (out == room) return kTargetTooSmall;
                target[out] = char16_t(byte);
            }
            ++in;
            ++out;
            continue;
        }

        // The lead byte fixes how many continuation bytes follow and the range of the first.
        std::size_t trail;
        uint32_t point;
        unsigned low = 0x80;
        unsigned high = 0xBF;
        if (lead >= 0xC2 && lead <= 0xDF)
        {
            trail = 1;
            point = lead & 0x1F;
        }
        else if (lead >= 0xE0 && lead <= 0xEF)
        {
            trail = 2;
            point = lead & 0x0F;
            if (lead == 0xE0) low = 0xA0;        // no overlong forms
            else if (lead == 0xED) high = 0x9F;  // no surrogates
        }
        else if (lead >= 0xF0 && lead <= 0xF4)
        {
            trail = 3;
            point = lead & 0x07;
            if (lead == 0xF0) low = 0x90;        // no overlong forms
            else if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
        }
        else
        {
            trail = 0;  // a stray continuation byte, C0, C1 or F5..FF
            point = kReplacement;
        }

        std::size_t taken = 1;
        for (; taken <= trail; ++taken)
        {
            if (in + taken >= count) break;
            const unsigned next = source[in + taken];
            if (next < low || next > high) break;
            low = 0x80;
            high = 0xBF;
            point = (point << 6) | (next & 0x3F);
        }
        if (taken <= trail) point = kReplacement;  // a maximal subpart: `taken` bytes
        in += taken;

        if (point >= 0x10000)
        {
            if (kWrite)
            {
                if (room - out < 2) return kTargetTooSmall;
                target[out] = char16_t(0xD800 + ((point - 0x10000) >> 10));
                target[out + 1] = char16_t(0xDC00 + (point & 0x3FF));
            }
            out += 2;
        }
        else
        {
            if (kWrite)
            {
                if (out == room) return kTargetTooSmall;
                target[out] = char16_t(point);
            }
            ++out;
        }
    }
    return int64_t(out);
}

template <bool kWrite>
int64_t encode(const char16_t* source, std::size_t count, unsigned char* target, std::size_t room)
{
    std::size_t in = 0;
    std::size_t out = 0;
    while (in < count)
    {
        const uint32_t unit = source[in];
        if (unit < 0x80)
        {
            // ASCII runs go four units at a time.
            while (in + 4 <= count && (!kWrite || out + 4 <= room))
            {
                uint64_t word;
                std::memcpy(&word, source + in, 8);
                if ((word & kNonAscii4) != 0) break;
                if (kWrite)
                    for (int k = 0; k < 4; ++k) target[out + k] = (unsigned char)source[in + k];
                in += 4;
                out += 4;
            }
            if (in == count) break;
            const uint32_t single = source[in];
            if (single >= 0x80) continue;
            if (kWrite)
            {
                if (out == room) return kTargetTooSmall;
                target[out] = (unsigned char)single;
            }
            ++in;
            ++out;
            continue;
        }

        uint32_t point = unit;
        std::size_t length;
        if (unit < 0x800)
        {
            length = 2;
        }
        else if (unit >= 0xD800 && unit <= 0xDBFF && in + 1 < count && source[in + 1] >= 0xDC00 &&
                 source[in + 1] <= 0xDFFF)
        {
            point = 0x10000 + ((unit - 0xD800) << 10) + (source[in + 1] - 0xDC00u);
            length = 4;
            ++in;
        }
        else
        {
            if (unit >= 0xD800 && unit <= 0xDFFF) point = 0xFFFD;  // a lone surrogate
            length = 3;
        }
        ++in;

        if (kWrite)
        {
            if (room - out < length) return kTargetTooSmall;
            unsigned char* at = target + out;
            switch (length)
            {
            case 2:
                at[0] = (unsigned char)(0xC0 | (point >> 6));
                at[1] = (unsigned char)(0x80 | (point & 0x3F));
                break;
            case 3:
                at[0] = (unsigned char)(0xE0 | (point >> 12));
                at[1] = (unsigned char)(0x80 | ((point >> 6) & 0x3F));
                at[2] = (unsigned char)(0x80 | (point & 0x3F));
                break;
            default:
                at[0] = (unsigned char)(0xF0 | (point >> 18));
                at[1] = (unsigned char)(0x80 | ((point >> 12) & 0x3F));
                at[2] = (unsigned char)(0x80 | ((point >> 6) & 0x3F));
                at[3] = (unsigned char)(0x80 | (point & 0x3F));
                break;
            }
        }
        out += length;
    }
    return int64_t(out);
}
}

int64_t utf8ToUtf16(const unsigned char* source, std::size_t count, char16_t* target,
                    std::size_t room)
{
    return target != nullptr ? decode<true>(source, count, target, room)
                             : decode<false>(source, count, nullptr, 0);
}

int64_t utf16ToUtf8(const char16_t* source, std::size_t count, unsigned char* target,
                    std::size_t room)
{
    return target != nullptr ? encode<true>(source, count, target, room)
                             : encode<false>(source, count, nullptr, 0);
}
}
