// The simulation's level observer: a trigger level that a channel of the task cannot reach is
// refused and put back, one within every channel's range is kept, and a reset to a default
// outside a range is refused as well; the attributes a task keeps observable are told to it
// from the start.
#include "attributes/attributeOwnersFixture.h"
#include "transferStrategy.h"

#include "qxvuna/resetTemplates.h"
#include "qxzeb/tAttributeObservable.h"
#include "qxzrtfu/channelSettings.h"
#include "qxzrtfu/observableAttributes.h"

#include <variant>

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

using DefaultObservers = transferTests::SimulatedTransfers;

// The observable class of a record's value type, or null when the record is of another class.
template <class T, class S = tAttributeSerializationStrategy>
const tAttributeObservable<T, S>* observable(const nQXZRTFU::tAttributeEntry* entry)
{
    if (entry == nullptr || entry->attribute == nullptr) return nullptr;
    return static_cast<const tAttributeObservable<T, S>*>(
        entry->attribute->dynamicCast(&tAttributeObservable<T, S>::___classID));
}

// Every observable identifier of the timing object, and the two of each channel, is an
// observable record of its type told to the one level observer (no trigger setting of another
// type holds one); the channel's range settings stay plain.
TEST_F(DefaultObservers, TheObservableIdentifiersAreToldToTheLevelObserverFromTheStart)
{
    voltageInputs(u"Dev1/ai0:1", -10, 10);
    const nQXZRTFU::tAttributeOwners& owners = task->run().attributes;
    const nQXZEB200::iAttributeObserver* observer = owners.levelObserver.get();
    ASSERT_NE(observer, nullptr);
    ASSERT_EQ(owners.timingObjects.size(), 1u);
    const nQXZRTFU::tTimingObject& timing = owners.timingObjects.front();
    for (const nQXZRTFU::tObservableAttribute& row : nQXZRTFU::kObservableTimingAttributes)
    {
        SCOPED_TRACE(row.id);
        const nQXZRTFU::tAttributeEntry* entry = timing.find(row.id);
        ASSERT_NE(entry, nullptr);
        const iAttributeObserver* told = nullptr;
        switch (row.value)
        {
        case nQXZRTFU::tObservableValue::f64:
            if (auto* record = observable<double>(entry)) told = record->observer;
            break;
        case nQXZRTFU::tObservableValue::i32:
            if (auto* record = observable<int32_t>(entry)) told = record->observer;
            break;
        case nQXZRTFU::tObservableValue::channelName:
            if (auto* record = observable<tString, tChannelNameAttributeSerializationStrategy>(entry))
                told = record->observer;
            break;
        case nQXZRTFU::tObservableValue::text:
            if (auto* record = observable<tString>(entry)) told = record->observer;
            break;
        }
        EXPECT_EQ(told, observer);
    }
    ASSERT_EQ(owners.channels.size(), 2u);
    for (const nQXZRTFU::tAttributeOwner& channel : owners.channels)
    {
        for (uint32_t id : nQXZRTFU::kObservableChannelI32)
        {
            const auto* record = observable<int32_t>(channel.find(id));
            ASSERT_NE(record, nullptr) << id;
            EXPECT_EQ(record->observer, observer);
            EXPECT_EQ(record->actualValue, 0);
        }
        EXPECT_EQ(observable<double>(channel.find(nQXZRTFU::kChannelMin)), nullptr);
    }
}
}
