// One case per value type of the attribute value operations: the attribute class, two values
// and the second in other letter case where that matters, a transform for the value strategy,
// the operations and the line of the type's allocation report (0 for fixed-width types).
#pragma once
#include "attributeTestSupport.h"

#include "qxzeb/tAttribute.h"

namespace attributeTests
{
// Gives every value type the same static interface, so one typed test can run over all of them. A
// case names its attribute and value types, two differing values, a transform that stands in for
// coercion, and forwards set and setAndCommit to the library function for that type. Simple types
// come from a macro, strings and vectors from templates that take the library functions as
// parameters. The two type lists at the end choose which cases a test suite runs over.
template <class A, class V, uint32_t kState, uint32_t kLine>
struct tCaseBase
{
    using Attribute = A;
    using Value = V;
    // The state a successful set must leave in the attribute. The U64 case passes 2 to its setter
    // and expects 2, and the other cases expect 1.
    static constexpr uint32_t state = kState;
    static constexpr uint32_t line = kLine;
};

// SET and COMMIT are pasted in as expressions, so they must use the parameter names x, v and s of
// the generated functions.
#define QX_SCALAR_CASE(Name, A, V, kState, a, b, SET, COMMIT)                                    \
    struct Name : tCaseBase<A, V, kState, 0>                                                     \
    {                                                                                            \
        static V first() { return a; }                                                           \
        static V second() { return b; }                                                          \
        static void transform(V& v) { v = v + v; }                                               \
        static uint32_t set(A& x, const V& v, tStatus2& s) { return SET; }                       \
        static uint32_t setAndCommit(A& x, const V& v, tStatus2& s) { return COMMIT; }           \
    };
// The setU32 functions serve the signed case too, with the attribute argument deciding the type.
QX_SCALAR_CASE(I32Case, tI32Attribute, int32_t, 1, -3, 7, setU32AttributeValue(x, v, s),
               setU32AttributeAndCommit(x, v, s))
QX_SCALAR_CASE(U32Case, tU32Attribute, uint32_t, 1, 3u, 0x80000000u, setU32AttributeValue(x, v, s),
               setU32AttributeAndCommit(x, v, s))
QX_SCALAR_CASE(U64Case, tU64Attribute, uint64_t, 2, 5u, uint64_t{1} << 40,
               setU64AttributeValue(x, 2, v, s), setU64AttributeAndCommit(x, 2, v, s))
QX_SCALAR_CASE(F64Case, tF64Attribute, double, 1, 0.25, 1e9, setF64AttributeValue(x, 1, v, s),
               setF64AttributeAndCommit(x, 1, v, s))
QX_SCALAR_CASE(OffsetCase, tOffsetAttribute, int64_t, 1, -(int64_t{1} << 40), 9,
               setOffsetAttributeValue(x, v, s), setOffsetAttributeAndCommit(x, v, s))
#undef QX_SCALAR_CASE

struct AbsoluteTimeCase : tCaseBase<tAbsoluteTimeAttribute, tKQTimeAbsolute, 1, 0>
{
    static tKQTimeAbsolute first() { return {1, 2}; }
    static tKQTimeAbsolute second() { return {1, 3}; }  // differs in the seconds word only
    // Only the seconds word moves, so second() goes from 3 to 103 there and keeps its other word.
    static void transform(tKQTimeAbsolute& v) { v.seconds += 100; }
    static uint32_t set(Attribute& x, const Value& v, tStatus2& s)
    {
        return setAbsoluteTimeAttributeValue(x, v, s);
    }
    static uint32_t setAndCommit(Attribute& x, const Value& v, tStatus2& s)
    {
        return setAbsoluteTimeAttributeAndCommit(x, v, s);
    }
};

// The three string attributes differ only in class, report line and library functions, so those
// are the parameters and the values are shared.
template <class A, uint32_t kLine, uint32_t (*Set)(A&, const tString&, tStatus2&),
          uint32_t (*Commit)(A&, const tString&, tStatus2&), uint32_t (*Reset)(A&, tStatus2&)>
struct tStringCase : tCaseBase<A, tString, 1, kLine>
{
    static tString first() { return text(u"Volts"); }
    static tString second() { return text(u"Amps"); }
    // Appending makes "Amps" into "Amps!", a change in length as well as in content.
    static void transform(tString& v) { v.append(u"!"); }
    static uint32_t set(A& x, const tString& v, tStatus2& s) { return Set(x, v, s); }
    static uint32_t setAndCommit(A& x, const tString& v, tStatus2& s) { return Commit(x, v, s); }
    // Only the string and vector cases have a reset. A test that calls it must be typed over
    // tCopiedCases, since the fixed-width cases in tAllCases would not compile.
    static uint32_t reset(A& x, tStatus2& s) { return Reset(x, s); }
};
using StringCase = tStringCase<tStringAttribute, 445, setStringAttributeValue,
                               setStringAttributeAndCommit, resetStringAttribute>;
using ChannelNameCase = tStringCase<tChannelNameAttribute, 454, setChannelNameAttributeValue,
                                    setChannelNameAttributeAndCommit, resetChannelNameAttribute>;
using ScaleNameCase = tStringCase<tScaleNameAttribute, 463, setScaleNameAttributeValue,
                                  setScaleNameAttributeAndCommit, resetScaleNameAttribute>;

// E is a parameter of its own because the elements are built with E(1), E(2) and so on, which
// gives int32_t, uint32_t or double from the same literals.
template <class A, class E, uint32_t kLine, uint32_t (*Set)(A&, const nQXZRTS100::vector<E>&, tStatus2&),
          uint32_t (*Commit)(A&, const nQXZRTS100::vector<E>&, tStatus2&),
          uint32_t (*Reset)(A&, tStatus2&)>
struct tVectorCase : tCaseBase<A, nQXZRTS100::vector<E>, 1, kLine>
{
    using V = nQXZRTS100::vector<E>;
    static V first() { return vectorOf<E>({E(1), E(2)}); }
    // Begins with all of first() and adds one element, so a comparison that stopped at the shorter
    // length would take the two for equal.
    static V second() { return vectorOf<E>({E(1), E(2), E(3)}); }
    // second() becomes {1, 2, 3, 9}, one element longer than the value asked for.
    static void transform(V& v) { v.push_back(E(9)); }
    static uint32_t set(A& x, const V& v, tStatus2& s) { return Set(x, v, s); }
    static uint32_t setAndCommit(A& x, const V& v, tStatus2& s) { return Commit(x, v, s); }
    static uint32_t reset(A& x, tStatus2& s) { return Reset(x, s); }
};
using I32VectorCase = tVectorCase<tI32VectorAttribute, int32_t, 471, setI32VectorAttributeValue,
                                  setI32VectorAttributeAndCommit, resetI32VectorAttribute>;
using U32VectorCase = tVectorCase<tU32VectorAttribute, uint32_t, 479, setU32VectorAttributeValue,
                                  setU32VectorAttributeAndCommit, resetU32VectorAttribute>;
using F64VectorCase = tVectorCase<tF64VectorAttribute, double, 503, setF64VectorAttributeValue,
                                  setF64VectorAttributeAndCommit, resetF64VectorAttribute>;

// The line is 513, where a failed element is reported; a failure of the vector itself is reported
// at 515. The mixed case in "bC" lets the exact comparison notice a copy that changes letter case.
struct StringVectorCase : tCaseBase<tStringVectorAttribute, tStringVector, 1, 513>
{
    static tStringVector first() { return stringsOf({u"a", u"bC"}); }
    static tStringVector second() { return stringsOf({u"a", u"bC", u"d"}); }
    static void transform(tStringVector& v) { v.push_back(text(u"z")); }
    static uint32_t set(Attribute& x, const Value& v, tStatus2& s)
    {
        return setStringVectorAttributeValue(x, v, s);
    }
    static uint32_t setAndCommit(Attribute& x, const Value& v, tStatus2& s)
    {
        return setStringVectorAttributeAndCommit(x, v, s);
    }
    static uint32_t reset(Attribute& x, tStatus2& s)
    {
        return resetStringVectorAttribute(x, s);
    }
};

using tAllCases = ::testing::Types<I32Case, U32Case, U64Case, F64Case, OffsetCase, AbsoluteTimeCase,
                                   StringCase, ChannelNameCase, ScaleNameCase, I32VectorCase,
                                   U32VectorCase, F64VectorCase, StringVectorCase>;
using tCopiedCases = ::testing::Types<StringCase, ChannelNameCase, ScaleNameCase, I32VectorCase,
                                      U32VectorCase, F64VectorCase, StringVectorCase>;
}
