// Channel context added to report items and descriptions, and the wide-string reportable.
#include "recordingReportWriter.h"
#include "streamHelpers.h"

#include "qxtraz/statusDescriptions.h"
#include "qxtraz/tIntrinsicTypeReportable.h"
#include "qxtrazu/tPropertyReportables.h"
#include "qxzrtfu/tGenericStatusDescription.h"

#include <gtest/gtest.h>

#include <string>

using namespace nQXTRAZ100;

namespace
{
// Adds the channel name "Dev1/ai0" to three kinds of status description and checks where it lands:
// as a new item at the end, as a text under usage 0, or nowhere. Usages 0 and 1 both count as a
// context that is already there and must not be overwritten or doubled. The last test renders the
// wide-string item that carries such a context, then sends both kinds of holder through serialize
// and deserialize inside an error.
const nQXZRTS100::tString kContext(u"Dev1/ai0");

std::u16string contextOf(const tStatus2Description& description, uint32_t index)
{
    const tWideStringReportable* item = nQXKEL100::kelCast<tWideStringReportable>(&description.getItem(index));
    if (item == nullptr || item->getCount() != 1) return u"<none>";
    return std::u16string(item->getValue(0).data(), item->getValue(0).size());
}
}

TEST(ChannelContext, ItemDescriptionGainsTheContextUnlessItHasOne)
{
    const struct
    {
        const char* name;
        int32_t existingUsage;  // -1: none
        // The expected total, with the item of usage 19 that each case starts with. For an
        // existing usage 43 that is 19, 43 and the new 0, so 3.
        uint32_t items;
    } cases[] = {
        {"no context yet", -1, 2},
        {"usage 0 present", 0, 2},
        {"usage 1 present", 1, 2},
        {"another usage only", 43, 3},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        tStatus2 status;
        tStatus2Description description;
        description.addReportItem(19, tPropertyIDReportable(1, status), status);
        if (c.existingUsage >= 0) description.addReportItem(c.existingUsage, tPropertyIDReportable(2, status), status);
        qxtraz::addChannelContextToDescription(&description, kContext);
        ASSERT_EQ(description.getItemCount(), c.items);
        // Where a context was already present the unchanged count is the whole check. In the other
        // cases the new item must come last, under usage 0, so the earlier items keep their
        // places.
        if (c.existingUsage != 0 && c.existingUsage != 1)
        {
            EXPECT_EQ(description.getUsage(c.items - 1), 0);
            EXPECT_EQ(contextOf(description, c.items - 1), u"Dev1/ai0");
        }
    }
}

TEST(ChannelContext, FrameworkDescriptionIsSetOnlyWithoutUsageZeroOrOne)
{
    const struct
    {
        int32_t existing;  // -1: none
        const char16_t* usageZero;  // null: absent
        // The number of usages afterwards. An existing usage 5 stays beside the new 0, which gives
        // 2, while an existing 0 or 1 leaves 1.
        std::size_t usages;
    } cases[] = {
        {-1, u"Dev1/ai0", 1},
        {0, u"old", 1},
        {1, nullptr, 1},
        {5, u"Dev1/ai0", 2},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.existing);
        nQXKWEN100::tGenericStatusDescription description;
        // The old text differs from the context, so an overwritten usage 0 would be seen.
        if (c.existing >= 0) description.set(c.existing, nQXZRTS100::tString(u"old"));
        qxtraz::addChannelContextToDescription(&description, kContext);
        const nQXZRTS100::tString* text = description.get(0);
        // With usage 1 present, usage 0 must stay absent and not be filled as a second context.
        if (c.usageZero == nullptr)
        {
            EXPECT_EQ(text, nullptr);
        }
        else
        {
            ASSERT_NE(text, nullptr);
            EXPECT_EQ(std::u16string(text->data(), text->size()), c.usageZero);
        }
        EXPECT_EQ(description.getUsageAndDataTypeVector().size(), c.usages);
    }
}

TEST(ChannelContext, OtherDescriptionsAreLeftAlone)
{
    tJSONStatusDescription json;
    int32_t status = 0;
    json.setJSON("{\"a\":1}", status);
    qxtraz::addChannelContextToDescription(&json, kContext);
    EXPECT_STREQ(json.getJSON(), "{\"a\":1}");
    // Null is accepted as a description; the check is that the call returns.
    qxtraz::addChannelContextToDescription(nullptr, kContext);
}

TEST(WideStringReportable, RendersThroughTheWideTextSlotAndTravelsWithTheStatus)
{
    tStatus2 status;
    tWideStringReportable item(nQXZRTS100::tString(u"\u00e9t\u00e9"), status);
    qxtest::RecordingReportWriter writer;
    tReportText text;
    item.reportTo(writer, text, status);
    EXPECT_STREQ(text.c_str(), "[\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(writer.calls, (std::vector<std::string>{"opening", "take", "wstring"}));

    tStatus2Description description;
    description.addReportItem(0, item, status);
    nQXKWEN100::tGenericStatusDescription framework;
    framework.set(0, kContext);
    // Both descriptions go through their common base, so the same steps cover an item list and a
    // generic description. The error must come back equal, which needs the concrete class of the
    // description to be restored from the bytes.
    for (const iStatus2Description* held : {static_cast<const iStatus2Description*>(&description),
                                            static_cast<const iStatus2Description*>(&framework)})
    {
        tStatus2 error;
        ASSERT_NE(error._allocateImplementationObject(-1, "c", "f", 2, held), 0);
        int32_t written = 0;
        const std::vector<uint8_t> bytes = qxtest::serialize(error, written);
        tStatus2 copy;
        EXPECT_EQ(qxtest::deserialize(bytes, copy), 0);
        EXPECT_TRUE(statusesEqual(error, copy));
        copy.releaseImplementation();
        error.releaseImplementation();
    }
}
