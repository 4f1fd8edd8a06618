// The simulation's level observer: a trigger level that a channel of the task cannot reach is
// refused and put back, one within every channel's range is kept, and a reset to a default
// outside a range is refused as well.
#include "attributes/attributeOwnersFixture.h"

#include "qxvuna/resetTemplates.h"
#include "qxzeb/tAttributeObservable.h"
#include "qxzrtfu/channelSettings.h"

namespace
{
using namespace nQXZEB200;
using namespace attributeTests;

constexpr uint32_t kLevel = 0x1368;  // a start trigger level the framework keeps observable

class LevelObserver : public AttributeOwners
{
protected:
    void SetUp() override
    {
        AttributeOwners::SetUp();
        for (const char16_t* name : {u"ai0", u"ai1"}) addOwner(tOwnerKind::channel, name);
        add<tF64Attribute>(tOwnerKind::channel, u"ai0", nQXZRTFU::kChannelMin, -10.0);
        add<tF64Attribute>(tOwnerKind::channel, u"ai0", nQXZRTFU::kChannelMax, 10.0);
        add<tF64Attribute>(tOwnerKind::channel, u"ai1", nQXZRTFU::kChannelMin, -1.0);
        add<tF64Attribute>(tOwnerKind::channel, u"ai1", nQXZRTFU::kChannelMax, 5.0);
        addOwner(tOwnerKind::timingObject, u"start");
        level = &add<tObservableF64Attribute>(tOwnerKind::timingObject, u"start", kLevel, 8.0);
        ASSERT_TRUE(nQXZRTFUControl::watchLevelAgainstChannelRanges(u"t", tOwnerKind::timingObject,
                                                                    u"start", kLevel));
    }
    tObservableF64Attribute* level = nullptr;
};

TEST_F(LevelObserver, ALevelOutsideAChannelsRangeIsRefused)
{
    const struct
    {
        double value;
        int32_t code;
        double kept;
    } cases[] = {{2.5, 0, 2.5}, {-1.0, 0, -1.0}, {7.0, -200265, -1.0}, {-3.0, -200265, -1.0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.value);
        tStatus2 status;
        setObservableF64Attribute(*level, c.value, status);
        EXPECT_EQ(status._code, c.code);
        if (c.code != 0)
        {
            EXPECT_EQ(attributeNamed(status), static_cast<int32_t>(kLevel));
        }
        EXPECT_EQ(level->desiredValue, c.kept);
        status.releaseImplementation();
    }

    // Its default of 8 is out of reach of ai1: the reset is refused and the level stays.
    tStatus2 status;
    nQXVUNA100::resetTimingObservableAttributeValue<tF64Attribute>(*task, namesOf({}), kLevel, status);
    EXPECT_EQ(status._code, -200265);
    EXPECT_EQ(level->desiredValue, -1.0);
    EXPECT_EQ(nQXZRTFUControl::attributeStateMarks(u"t"), 0u);
    status.releaseImplementation();

    // Only an observable F64 attribute takes the observer.
    add<tF64Attribute>(tOwnerKind::timingObject, u"start", kLevel + 1, 0.0);
    EXPECT_FALSE(nQXZRTFUControl::watchLevelAgainstChannelRanges(u"t", tOwnerKind::timingObject,
                                                                 u"start", kLevel + 1));
}
}
