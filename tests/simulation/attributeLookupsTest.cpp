// The simulation's attribute lookups: which owners a name list selects and in what order,
// the clock-master, trigger-master and all-timing lists, devices, reader and writer, the
// errors for names, identifiers and missing readers, and the operation frame (nothing on an
// error, scripted failures and empty answers, counts of verifications and marks).
#include "attributes/attributeOwnersFixture.h"

#include "qxzrtfu/attributeErrors.h"

namespace
{
using namespace nQXZEB200;
using nQXTRAZ100::tStatus2;
using nQXVUNA100::tAttributeList;
using tRole = nQXZRTFUControl::tTimingRole;

// The I32 values of the attributes in a list, in order; null entries as -1.
template <class Container>
std::vector<int32_t> valuesOf(const Container& attributes)
{
    std::vector<int32_t> values;
    for (iAttribute* attribute : attributes)
    {
        // A null entry skips the cast, and an attribute of another class answers the cast with
        // null, so both end up as -1 in the result.
        auto* typed = attribute == nullptr ? nullptr
                                           : static_cast<tI32Attribute*>(
                                                 attribute->dynamicCast(&tI32Attribute::___classID));
        values.push_back(typed != nullptr ? typed->actualValue : -1);
    }
    return values;
}

// Gives the task four channels whose attribute 100 holds the channel's own index, so a list of
// values shows at once which channels were selected and in what order.
class AttributeLookups : public AttributeOwners
{
protected:
    void SetUp() override
    {
        AttributeOwners::SetUp();
        const char16_t* channels[] = {u"Dev1/ai0", u"Dev1/ai1", u"Dev1/ai2", u"Dev1/ai3"};
        for (int32_t i = 0; i < 4; ++i)
        {
            addOwner(tOwnerKind::channel, channels[i]);
            add<tI32Attribute>(tOwnerKind::channel, channels[i], 100, i);
        }
        // Attribute 101 exists on one channel only, which lets a lookup over all channels succeed
        // with one value and a lookup on Dev1/ai0 fail.
        add<tI32Attribute>(tOwnerKind::channel, u"Dev1/ai1", 101, 11);
    }
};

TEST_F(AttributeLookups, NamesSelectChannelsInTheirOrderAndEmptyNamesSelectAll)
{
    // The names pick the channels but do not order them: asking for ai3 and then ai0 still gives
    // 0, 3. One unknown name fails the whole lookup, so the good Dev1/ai0 beside Dev1/ai9 yields
    // no value either.
    const struct
    {
        const char* name;
        nQXZRTS100::tStringList names;
        uint32_t id;
        int32_t code;
        std::vector<int32_t> values;
    } cases[] = {
        {"no names: every channel in task order", namesOf({}), 100, 0, {0, 1, 2, 3}},
        {"one name for three channels, letter case aside", namesOf({u"dev1/AI0:2"}), 100, 0, {0, 1, 2}},
        {"selected channels in task order", namesOf({u"Dev1/ai3", u"Dev1/ai0"}), 100, 0, {0, 3}},
        {"only the channels that have it", namesOf({}), 101, 0, {11}},
        {"a name of no channel", namesOf({u"Dev1/ai0", u"Dev1/ai9"}), 100, nQXZRTFU::kErrorNameNotInTask, {}},
        {"a name list that does not parse", namesOf({u"Dev1/ai0:"}), 100, -200019, {}},
        {"an identifier no selected channel has", namesOf({u"Dev1/ai0"}), 101,
         nQXZRTFU::kErrorAttributeNotApplicable, {}},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        tAttributeList attributes;
        tStatus2 status;
        nQXVUNA100::getChannelAttributeList(*task, c.id, c.names, attributes, status);
        EXPECT_EQ(status._code, c.code);
        EXPECT_EQ(valuesOf(attributes), c.values);
        // The one case with this code asks for identifier 101, and the description has to name it.
        if (c.code == nQXZRTFU::kErrorAttributeNotApplicable)
        {
            EXPECT_EQ(attributeNamed(status), 101);
        }
        // Released on each pass, after attributeNamed has read the description, because the next
        // case starts with a new status.
        status.releaseImplementation();
    }
}

TEST_F(AttributeLookups, TimingListsFollowTheRolesAndDevicesComeInOrder)
{
    // The three roles overlap on purpose: the object in the role both must appear in the
    // clock-master list and in the trigger-master list, but only once in the list of all timing
    // objects.
    addOwner(tOwnerKind::timingObject, u"clock", tRole::clockMaster);
    addOwner(tOwnerKind::timingObject, u"trigger", tRole::triggerMaster);
    addOwner(tOwnerKind::timingObject, u"both", tRole::both);
    add<tI32Attribute>(tOwnerKind::timingObject, u"clock", 5, 1);
    add<tI32Attribute>(tOwnerKind::timingObject, u"trigger", 5, 2);
    add<tI32Attribute>(tOwnerKind::timingObject, u"both", 5, 3);
    addOwner(tOwnerKind::device, u"Dev1");
    addOwner(tOwnerKind::device, u"Dev2");
    // The attributes are added to Dev2 first and Dev1 second, so the expected 10, 20 proves that
    // the order of the devices decides, not the order in which attributes were added.
    add<tI32Attribute>(tOwnerKind::device, u"Dev2", 7, 20);
    add<tI32Attribute>(tOwnerKind::device, u"Dev1", 7, 10);

    const auto& empty = nQXVUNA100::tConstCache::emptyListW;
    tStatus2 status;
    tAttributeList clock, trigger, all, named;
    nQXVUNA100::getClockMasterTimingAttributePtrList(*task, empty, 5, clock, status);
    nQXVUNA100::getTriggerMasterTimingAttributePtrList(*task, empty, 5, trigger, status);
    nQXVUNA100::getTimingAttributePtrList(*task, empty, 5, all, status);
    // Timing names match with letter case aside, as channel names do.
    nQXVUNA100::getTimingAttributePtrList(*task, namesOf({u"BOTH"}), 5, named, status);
    nQXVUNA100::tAttributeVector devices;
    nQXVUNA100::getDeviceAttributePtrVtr(*task, 7, devices, status);
    // One check serves all the lookups above, since they share the status and an error in one
    // would still be there.
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(valuesOf(clock), (std::vector<int32_t>{1, 3}));
    EXPECT_EQ(valuesOf(trigger), (std::vector<int32_t>{2, 3}));
    EXPECT_EQ(valuesOf(all), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(valuesOf(named), (std::vector<int32_t>{3}));
    EXPECT_EQ(valuesOf(devices), (std::vector<int32_t>{10, 20}));

    tAttributeList none;
    // The object named clock has attribute 5 but not the trigger-master role. The role filter and
    // the name filter apply together, so nothing is left and the lookup reports an error instead
    // of an empty success.
    nQXVUNA100::getTriggerMasterTimingAttributePtrList(*task, namesOf({u"clock"}), 5, none, status);
    EXPECT_EQ(status._code, nQXZRTFU::kErrorAttributeNotApplicable);
    EXPECT_TRUE(none.empty());
    status.releaseImplementation();
}

TEST_F(AttributeLookups, ReaderAndWriterAnswerTheirAttributeANullEntryOrAnError)
{
    tStatus2 status;
    // No reader or writer has been added yet, which is a different error from a reader or writer
    // that lacks the attribute.
    EXPECT_EQ(nQXVUNA100::getReadAttributePtr(*task, 4644, status), nullptr);
    EXPECT_EQ(status._code, nQXZRTFU::kErrorNoReaderOrWriter);
    status.releaseImplementation();
    // The code goes back to zero by hand because a lookup does nothing while the status holds an
    // error; the next call would otherwise just leave the old code in place.
    status._code = 0;
    EXPECT_EQ(nQXVUNA100::getWriteAttributePtr(*task, 5217, status), nullptr);
    EXPECT_EQ(status._code, nQXZRTFU::kErrorNoReaderOrWriter);
    status.releaseImplementation();
    status._code = 0;

    addOwner(tOwnerKind::reader, u"");
    addOwner(tOwnerKind::writer, u"");
    // The reference is kept so that the lookup can be checked for returning this very object, not
    // an equal one.
    tF64Attribute& timeout = add<tF64Attribute>(tOwnerKind::reader, u"", 4644, 10.0);
    addNull(tOwnerKind::writer, u"", 5217);
    EXPECT_EQ(nQXVUNA100::getReadAttributePtr(*task, 4644, status), &timeout);
    EXPECT_EQ(nQXVUNA100::getWriteAttributePtr(*task, 5217, status), nullptr);
    EXPECT_EQ(status._code, 0);  // a null entry is no error
    // Attribute 4644 belongs to the reader only. The writer exists by now, so the error is about
    // the attribute and names it.
    EXPECT_EQ(nQXVUNA100::getWriteAttributePtr(*task, 4644, status), nullptr);
    EXPECT_EQ(status._code, nQXZRTFU::kErrorAttributeNotApplicable);
    EXPECT_EQ(attributeNamed(status), 4644);
    status.releaseImplementation();
}

TEST_F(AttributeLookups, EveryOperationDoesNothingOnAnErrorAndFailsWhenScripted)
{
    const char* operations[] = {"verifyAttributes", "setAttributeStateNotVerified",
                                "getChannelAttributeList", "getReadAttributePtr"};
    addOwner(tOwnerKind::reader, u"");
    add<tI32Attribute>(tOwnerKind::reader, u"", 100, 0);
    // Runs the four operations in a fixed order on one status, so a failure in one keeps the later
    // ones from doing anything. The counts at the end of the test depend on this order.
    auto callAll = [&](tStatus2& status, tAttributeList& list) {
        nQXVUNA100::verifyAttributes(*task, status);
        nQXVUNA100::setAttributeStateNotVerified(*task, status);
        nQXVUNA100::getChannelAttributeList(*task, 100, namesOf({}), list, status);
        return nQXVUNA100::getReadAttributePtr(*task, 100, status);
    };
    {
        tStatus2 status;
        // With an error already present, neither the list, the code nor the two counters may
        // change.
        status._code = -1;
        tAttributeList list;
        EXPECT_EQ(callAll(status, list), nullptr);
        EXPECT_EQ(status._code, -1);
        EXPECT_TRUE(list.empty());
        EXPECT_EQ(nQXZRTFUControl::attributeVerifications(u"t"), 0u);
        EXPECT_EQ(nQXZRTFUControl::attributeStateMarks(u"t"), 0u);
    }
    for (const char* operation : operations)
    {
        SCOPED_TRACE(operation);
        nQXZRTFUControl::tFailure failure;
        failure.code = -200321;
        // The scripted failure is used up by one call, so each pass fails in exactly one operation
        // and the pass after the loop succeeds.
        nQXZRTFUControl::failCall(operation, failure);
        tStatus2 status;
        tAttributeList list;
        callAll(status, list);
        EXPECT_EQ(status._code, -200321);
        status.releaseImplementation();
    }
    tStatus2 status;
    tAttributeList list;
    callAll(status, list);
    EXPECT_EQ(status._code, 0);
    // One clean call each after the scripted ones: verify failed once, mark once.
    EXPECT_EQ(nQXZRTFUControl::attributeVerifications(u"t"), 4u);
    // Five passes ran after the error block. Verification fails in the first and counts in the
    // other four. Marking is blocked in the first by that failure, fails itself in the second, and
    // counts in the remaining three.
    EXPECT_EQ(nQXZRTFUControl::attributeStateMarks(u"t"), 3u);
}

TEST_F(AttributeLookups, AScriptedEmptyAnswerComesOnceAndListsKeepNullAndForeignEntries)
{
    // Puts a null entry in place of the I32 attribute that SetUp gave this channel.
    addNull(tOwnerKind::channel, u"Dev1/ai2", 100);
    add<tF64Attribute>(tOwnerKind::channel, u"Dev1/ai3", 100, 3.0);  // replaces the I32 one
    // The empty answer is scripted for task t and this operation, and the first lookup uses it up;
    // the second sees the real entries again. An empty answer is no error.
    ASSERT_TRUE(nQXZRTFUControl::answerNextLookupWithNoEntries(u"t", "getChannelAttributeList"));
    tStatus2 status;
    tAttributeList first, second;
    nQXVUNA100::getChannelAttributeList(*task, 100, namesOf({}), first, status);
    nQXVUNA100::getChannelAttributeList(*task, 100, namesOf({}), second, status);
    EXPECT_EQ(status._code, 0);
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(valuesOf(second), (std::vector<int32_t>{0, 1, -1, -1}));
    // In the values above, null and foreign entries both read as -1. These two casts show that the
    // last entry is a real F64 attribute, handed out without a check of its type.
    EXPECT_EQ(second.back()->dynamicCast(&tI32Attribute::___classID), nullptr);
    EXPECT_NE(second.back()->dynamicCast(&tF64Attribute::___classID), nullptr);
}
}
