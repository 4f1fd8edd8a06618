// The platform's version value. Versions are ordered as unsigned 32-bit numbers; the type stays
// trivial so that it crosses a call boundary like a plain 32-bit integer.
#pragma once
#include <cstdint>

// include/qxzertaQORVersion.h carries the same definition under the same guard, so that an
// installed host needs no platform header, and either may come first.
#ifndef QX_TKQVERSION_DEFINED
#define QX_TKQVERSION_DEFINED
class tKQVersion
{
public:
    uint32_t _value;

    // Size of the text toString writes, its NUL included; every value fits.
    static constexpr uint32_t kTextSize = 16;

    // "major.minor.update" followed by the stage letter (d, a, b, f) and the build number,
    // e.g. 0x1310C000 gives "19.1.0f0".
    void toString(char (&text)[kTextSize]) const;
};
#endif
