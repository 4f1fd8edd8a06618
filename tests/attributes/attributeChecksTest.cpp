// The allocation checks after a copy of a string or vector value (each type at its line, only
// while the status holds no error, a vector of strings once at its first failure) and the two
// typed casts.
#include "attributeTestSupport.h"

#include "qxzeb/attributeCasts.h"
#include "qxzeb/attributeChecks.h"

#include <functional>

namespace
{
using namespace attributeTests;

// Puts each allocation check behind one call shape, so a table can drive checks on differently
// typed values. A case copies its value, sets the copy's failure flag if asked, and hands the copy
// and a status to the check. The tests then read the code and place the status holds. The typed
// casts at the end report through a plain integer code instead.
struct tCheckCase
{
    const char* name;
    uint32_t line;
    std::function<void(bool failed, tStatus2&)> check;
};

// The lambda's captured value is const, so every call marks a fresh local copy. One case can
// therefore run first without and then with the failure flag.
template <class V, void (*Check)(const V&, tStatus2&)>
std::function<void(bool, tStatus2&)> checkOf(V value)
{
    return [value](bool failed, tStatus2& status) {
        V copy(value);
        if (failed) copy.setAllocationFailed();
        Check(copy, status);
    };
}

TEST(AllocationChecks, SetFlagReportsAtTheTypesLineOnlyWhileNoError)
{
    const tCheckCase cases[] = {
        {"String", 445, checkOf<tString, checkStringAttributeAllocation>(text(u"x"))},
        {"ChannelName", 454, checkOf<tString, checkChannelNameAttributeAllocation>(text(u"x"))},
        {"ScaleName", 463, checkOf<tString, checkScaleNameAttributeAllocation>(text(u"x"))},
        {"I32Vtr", 471, checkOf<tI32Vector, checkI32VectorAttributeAllocation>(vectorOf<int32_t>({1}))},
        {"U32Vtr", 479, checkOf<tU32Vector, checkU32VectorAttributeAllocation>(vectorOf<uint32_t>({1}))},
        {"F64Vtr", 503, checkOf<tF64Vector, checkF64VectorAttributeAllocation>(vectorOf<double>({1}))},
        {"StringVtr", 515, checkOf<tStringVector, checkStringVectorAttributeAllocation>(stringsOf({u"a"}))},
    };
    for (const tCheckCase& c : cases)
    {
        SCOPED_TRACE(c.name);
        for (int32_t entry : {0, 7, -1})
        {
            tStatus2 clear;
            // The code is written directly, with no implementation object, so the null check below
            // shows that an unfailed value creates none.
            clear._code = entry;
            c.check(false, clear);
            EXPECT_EQ(clear._code, entry);
            EXPECT_EQ(clear._implementation, nullptr);

            tStatus2 status;
            if (entry != 0) give(status, entry);
            c.check(true, status);
            // placeOf copies the strings into the result, so the place stays readable after the
            // release below.
            const tPlace place = placeOf(status);
            // An entry of -1 keeps its own code and place, while 0 and the warning 7 are both
            // replaced by -50352.
            if (entry < 0)
            {
                EXPECT_EQ(place.code, entry);
                EXPECT_EQ(place.file, "entry.cpp");
            }
            else
            {
                EXPECT_EQ(place.code, -50352);
                EXPECT_EQ(place.file, "tAttribute.cpp");
                EXPECT_EQ(place.line, c.line);
                EXPECT_EQ(place.component, "qxzertaQOR");
                EXPECT_EQ(status.getDescription(), nullptr);
            }
            status.releaseImplementation();
        }
    }
}

TEST(AllocationChecks, StringVectorReportsItsFirstFailedElementOnce)
{
    tStringVector names = stringsOf({u"a", u"b", u"c"});
    names[1].setAllocationFailed();
    names[2].setAllocationFailed();
    names.setAllocationFailed();
    tStatus2 status;
    checkStringVectorAttributeAllocation(names, status);
    EXPECT_EQ(placeOf(status).line, 513u);
    EXPECT_EQ(status._code, -50352);
    status.releaseImplementation();

    // With no elements and no flag set there is nothing to report, and the code stays 0.
    tStringVector empty;
    tStatus2 fresh;
    checkStringVectorAttributeAllocation(empty, fresh);
    EXPECT_EQ(fresh._code, 0);
}

TEST(AttributeCasts, TypedOrNullWithABareCode)
{
    tF64Attribute f64(4932, 1.0);
    tU64Attribute u64(4880, 1);
    tI32Attribute i32(4935, 1);
    tAttributeObservable<double, tAttributeSerializationStrategy> observable(4932, 1.0);
    const struct
    {
        int32_t code;
        iAttribute* attribute;
        bool found;
        // The code expected after the cast: -5 stops the cast even for a fitting attribute, 7
        // survives a match but gives way to -89000 on a null.
        int32_t after;
    } f64Cases[] = {
        {-5, &f64, false, -5}, {0, nullptr, false, -89000}, {7, nullptr, false, -89000},
        {0, &i32, false, -89000}, {0, &u64, false, -89000}, {0, &f64, true, 0},
        {7, &f64, true, 7}, {0, &observable, true, 0},
    };
    for (const auto& c : f64Cases)
    {
        int32_t code = c.code;
        tF64Attribute* typed = attributeCastF64(c.attribute, code);
        EXPECT_EQ(typed, c.found ? c.attribute : nullptr);
        EXPECT_EQ(code, c.after);
    }
    int32_t code = 0;
    // Success leaves the code at 0, which the next cast needs in order to run and report its
    // mismatch.
    EXPECT_EQ(attributeCastU64(&u64, code), &u64);
    EXPECT_EQ(attributeCastU64(&f64, code), nullptr);
    EXPECT_EQ(code, -89000);
}
}
