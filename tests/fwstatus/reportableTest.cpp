// The 64-bit integer reportable and the framework raise helper's handling of a bare code.
#include "recordingReportWriter.h"

#include "qxkelu/classControl.h"
#include "qxqoru/allocatorControl.h"
#include "qxtraz/frameworkRaise.h"
#include "qxtraz/tIntrinsicTypeReportable.h"
#include "qxtrazu/tPropertyReportables.h"

#include <gtest/gtest.h>

using namespace nQXTRAZ100;
using qxtest::RecordingReportWriter;

namespace
{
// Covers how a 64-bit integer item renders, compares, clones and reports a failed allocation, and
// how raiseBare treats a status that is already set. Rendering tests go through this helper, which
// expects reportTo to leave the status at 0 and returns the text; the writer's call log then shows
// which route produced it. Failures are provoked by arming a control just before the step under
// test.
std::string render(const iVariantReportable& item, RecordingReportWriter& writer)
{
    tReportText text;
    tStatus2 status;
    item.reportTo(writer, text, status);
    EXPECT_EQ(status.getCode(), 0);
    return text.c_str();
}

// Matches the log entry getTranslator makes: the word "translator", a space and the class name.
const std::string kI64Translator = "translator nQXTRAZ100::iReportableTranslatorForI64";
}

TEST(I64Reportable, RendersThroughTheWritersTranslator)
{
    tStatus2 status;
    tI64Reportable item(5000000000LL, status);
    RecordingReportWriter writer;
    writer.handOutTranslators = true;
    EXPECT_EQ(render(item, writer), "[<i64>");
    // The opening text is fetched and taken before a translator is asked for, which is why "["
    // leads the result.
    EXPECT_EQ(writer.calls, (std::vector<std::string>{"opening", "take", kI64Translator}));
    EXPECT_EQ(writer.i64.seen, (std::vector<long long>{5000000000LL}));
}

TEST(I64Reportable, RendersTheFullValueWithoutATranslator)
{
    // The slot depends on whether the value fits in 32 bits: -2147483648 is the smallest that does
    // and goes to textOfI32, while 5000000000 is above 2147483647 and goes out as a string. The
    // last row is written as a subtraction because 9223372036854775808 does not fit in a long long
    // literal.
    const struct
    {
        long long value;
        const char* text;
        const char* slot;
    } cases[] = {
        {42, "[42", "i32"},
        {-2147483648LL, "[-2147483648", "i32"},
        {5000000000LL, "[5000000000", "wstring"},  // its low 32 bits would read 705032704
        {-9223372036854775807LL - 1, "[-9223372036854775808", "wstring"},
    };
    for (const auto& c : cases)
    {
        tStatus2 status;
        tI64Reportable item(c.value, status);
        RecordingReportWriter writer;
        EXPECT_EQ(render(item, writer), c.text);
        EXPECT_EQ(writer.calls, (std::vector<std::string>{"opening", "take", kI64Translator, c.slot}));
    }
}

TEST(I64Reportable, EmptyItemRendersAsTheEmptyContainersText)
{
    tI64Reportable empty;
    RecordingReportWriter writer;
    writer.handOutTranslators = true;
    EXPECT_EQ(render(empty, writer), "[<empty>");
    RecordingReportWriter plain;
    // With no translator for empty containers, just the opening text remains.
    EXPECT_EQ(render(empty, plain), "[");
}

TEST(I64Reportable, ComparesValuesWithinItsClassOnly)
{
    tStatus2 status;
    tI64Reportable a(7, status);
    tI64Reportable b(7, status);
    tI64Reportable c(8, status);
    tI64Reportable none;
    EXPECT_TRUE(a.isEqual(b, status));
    EXPECT_FALSE(a.isEqual(c, status));
    EXPECT_FALSE(a.isEqual(none, status));
    // The number is 7 on both sides, so only the class can make them differ; the mismatch counts
    // as unequal, not as an error in status.
    EXPECT_FALSE(a.isEqual(tPropertyIDReportable(7, status), status));
    EXPECT_EQ(status.getCode(), 0);
}

TEST(I64Reportable, CloneIsEqualAndRefusesAnInstanceOfAnotherClass)
{
    // Taken before the item exists, so the block holding the item's value counts as one extra at
    // the end.
    const int64_t before = nQXQORUControl::liveBlocks();
    tStatus2 status;
    tI64Reportable item(-3, status);
    int32_t result = 0;
    nQXKEL100::iCloneable* copy = item.clone(result);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(item.isEqual(*nQXKEL100::kelCast<iVariantReportable>(copy), status));
    // The clone belongs to the caller.
    delete copy;

    // Makes the next instance created by class one of the wrong type. clone must notice, return
    // null with -89000 and free the stray instance, or the block count below would be off.
    nQXKELUControl::substituteNextInstance(&tPropertyIDReportable::staticGetClass());
    EXPECT_EQ(item.clone(result), nullptr);
    EXPECT_EQ(result, -89000);
    EXPECT_EQ(nQXQORUControl::liveBlocks(), before + 1);  // the item's own values
}

TEST(I64Reportable, FailureToStoreTheValueIsReportedAtItsFixedPlace)
{
    tStatus2 status;
    nQXQORUControl::resetAllocator();
    nQXQORUControl::failAllocationNumber(1);
    tI64Reportable item(1, status);
    nQXQORUControl::resetAllocator();
    // A constructor cannot return an error, so the failure goes to the status and the item stays
    // empty but usable.
    EXPECT_EQ(item.getCount(), 0u);
    EXPECT_EQ(status.getCode(), -50352);
    ASSERT_NE(status._implementation, nullptr);
    EXPECT_STREQ(status._implementation->getFile(), "tIntrinsicTypeReportable.h");
    EXPECT_EQ(status._implementation->getLine(), 71u);
    EXPECT_STREQ(status._implementation->getComponent(), "qxzertaQOR");
    status.releaseImplementation();
}

// 200 is a warning, so the bare error replaces it and drops its implementation along with the
// place "warning.cpp"; the later -1 then meets an error and changes nothing.
TEST(FrameworkRaise, BareCodeOverAWarningKeepsNothingOfTheWarning)
{
    tStatus2 status;
    qxerr::raise(status, qxerr::tErrorCode{200, nullptr}, qxerr::placeAt("warning.cpp", 5));
    qxerr::raiseBare(status, qxerr::kInterfaceNotSupported);
    EXPECT_EQ(status.getCode(), -89000);
    EXPECT_EQ(status._implementation, nullptr);
    qxerr::raiseBare(status, qxerr::tErrorCode{-1, nullptr});  // an error stays
    EXPECT_EQ(status.getCode(), -89000);
}
