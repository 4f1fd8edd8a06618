// What the attribute tests share: building values of every type, comparing them exactly
// (letter case included), and reading a framework status's code and place.
#pragma once
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxtrazu/tStatus2.h"

#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <type_traits>

namespace attributeTests
{
using namespace nQXZEB200;
using nQXTRAZ100::tStatus2;

inline tString text(const char16_t* units) { return tString(units); }

template <class E>
nQXZRTS100::vector<E> vectorOf(std::initializer_list<E> values)
{
    nQXZRTS100::vector<E> out;
    for (const E& value : values) out.push_back(value);
    return out;
}

inline tStringVector stringsOf(std::initializer_list<const char16_t*> values)
{
    tStringVector out;
    for (const char16_t* value : values) out.push_back(tString(value));
    return out;
}

// Exactly the same value: bits for numbers (so NaN is the same as NaN), units for strings.
template <class T>
bool same(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
inline bool same(const tString& a, const tString& b)
{
    return a.size() == b.size() && std::u16string(a.data(), a.size()) == std::u16string(b.data(), b.size());
}
template <class E>
bool same(const nQXZRTS100::vector<E>& a, const nQXZRTS100::vector<E>& b)
{
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (!same(a[i], b[i])) return false;
    return true;
}

// The fields a value operation may change, as they stand.
template <class A>
struct tFields
{
    using T = std::decay_t<decltype(A::desiredValue)>;
    uint32_t state;
    uint32_t flag;
    T desired;
    T actual;

    explicit tFields(const A& a)
        : state(a.state), flag(a.flag), desired(a.desiredValue), actual(a.actualValue)
    {
    }
    bool matches(const A& a) const
    {
        return state == a.state && flag == a.flag && same(desired, a.desiredValue) &&
               same(actual, a.actualValue);
    }
};

struct tPlace
{
    int32_t code;
    std::string component;
    std::string file;
    uint32_t line;
};

inline tPlace placeOf(const tStatus2& status)
{
    if (status._implementation == nullptr) return {status._code, "", "", 0};
    const char* component = status._implementation->getComponent();
    return {status._code, component != nullptr ? component : "", status._implementation->getFile(),
            status._implementation->getLine()};
}

// A status that holds `code` with a place of its own.
inline void give(tStatus2& status, int32_t code)
{
    status._allocateImplementationObject(code, "entry", "entry.cpp", 1, nullptr);
}
}
