// The simulation's reader and writer queries and its multi-device lookup: what a task without
// a reader or writer answers, nothing on an error, a test's answers per kind, the removal of a
// side, the answers the reader and writer objects give, and the one device attribute the names
// choose.
#include "attributes/attributeOwnersFixture.h"
#include "transferStrategy.h"

#include "qxzrtfu/attributeErrors.h"
#include "qxzrtfu/dataTransfer/dataTransferErrors.h"
#include "qxzrtfu/readerWriterQueries.h"

namespace
{
using namespace nQXZEB200;
using nQXTRAZ100::tStatus2;

using ReaderWriterQueries = AttributeOwners;

// Runs through the states a side can be in: absent, present with a set answer, asked with an error
// already in the status, and removed again.
TEST_F(ReaderWriterQueries, ASideTheTaskLacksIsAnErrorAndAnErrorOnEntryAsksNothing)
{
    tStatus2 status;
    EXPECT_EQ(nQXVUNA100::getReaderChannelCount(*task, 1, status), 0u);
    EXPECT_EQ(status._code, nQXZRTFU::kErrorNoReaderOrWriter);
    status.releaseImplementation();
    // A status of its own, because one that still carried the reader's error would make the query
    // return 0 without asking.
    tStatus2 writer;
    EXPECT_EQ(nQXVUNA100::getWriterMaximumScaledDataWidth(*task, 2, 17, writer), 0u);
    EXPECT_EQ(writer._code, nQXZRTFU::kErrorNoReaderOrWriter);
    writer.releaseImplementation();
    EXPECT_FALSE(nQXVUNA100::taskHasReader(*task));

    addOwner(tOwnerKind::reader, u"");
    // The answer is tied to one kind: kind 3 gives 12, while kind 2 gives 0 without an error,
    // since the reader now exists but has no channels.
    ASSERT_TRUE(nQXZRTFUControl::setQueryAnswer(u"t", "getReaderChannelCount", 3, 12));
    tStatus2 fresh;
    EXPECT_EQ(nQXVUNA100::getReaderChannelCount(*task, 3, fresh), 12u);
    EXPECT_EQ(nQXVUNA100::getReaderChannelCount(*task, 2, fresh), 0u);  // no channels
    EXPECT_EQ(fresh._code, 0);
    nQXZRTFUControl::clearCallLog();
    tStatus2 failed;
    // The answer 12 is still set for kind 3, so the 0 below can only come from the error on entry,
    // which must also keep its code of -1.
    failed._code = -1;
    EXPECT_EQ(nQXVUNA100::getReaderChannelCount(*task, 3, failed), 0u);
    EXPECT_EQ(failed._code, -1);

    EXPECT_TRUE(nQXVUNA100::taskHasReader(*task));
    // A device is no side of the task, so the removal is refused and the reader stays.
    EXPECT_FALSE(nQXZRTFUControl::removeReaderOrWriter(u"t", tOwnerKind::device));
    ASSERT_TRUE(nQXZRTFUControl::removeReaderOrWriter(u"t", tOwnerKind::reader));
    EXPECT_FALSE(nQXVUNA100::taskHasReader(*task));
}

TEST_F(ReaderWriterQueries, TheMultiDeviceLookupGivesTheFirstChosenDevicesAttribute)
{
    // The order of adding matters: it is the task's order, and the lookup follows it.
    for (const char16_t* device : {u"Dev1", u"Dev2", u"Dev3"}) addOwner(tOwnerKind::device, device);
    add<tF64Attribute>(tOwnerKind::device, u"Dev1", 0x305F, 1.0);
    // Kept by reference, so the test compares the attribute's address and not just its value.
    tF64Attribute& second = add<tF64Attribute>(tOwnerKind::device, u"Dev2", 0x305F, 2.0);
    add<tF64Attribute>(tOwnerKind::device, u"Dev3", 0x305F, 3.0);
    tStatus2 status;
    // The list names dev3 first, yet the result is Dev2's attribute: the first device in the
    // task's order that the list contains wins, and letter case does not count.
    EXPECT_EQ(nQXVUNA100::getDeviceMultiAttributePtr(*task, namesOf({u"dev3", u"DEV2"}), 0x305F, status),
              &second);
    EXPECT_EQ(status._code, 0);
    EXPECT_EQ(nQXVUNA100::getDeviceMultiAttributePtr(*task, namesOf({u"Dev4"}), 0x305F, status),
              nullptr);
    EXPECT_EQ(status._code, nQXZRTFU::kErrorNameNotInTask);
    status.releaseImplementation();
    tStatus2 missing;
    // Dev1 is in the task but has no attribute 0x3060, which is a different error from an unknown
    // name.
    EXPECT_EQ(nQXVUNA100::getDeviceMultiAttributePtr(*task, namesOf({u"Dev1"}), 0x3060, missing),
              nullptr);
    EXPECT_EQ(missing._code, nQXZRTFU::kErrorAttributeNotApplicable);
    missing.releaseImplementation();
}

using NamedQueries = transferTests::SimulatedTransfers;
using nQXDRAV100::iScaler;

// The named queries hear what the data path hears from the reader and writer objects: a raw
// sample holds a code of every channel, kinds beyond the side's last are refused.
TEST_F(NamedQueries, AnswerAsTheTasksReaderAndWriterObjectsDo)
{
    voltageInputs(u"Dev1/ai0:2", -10, 10);
    nQXVUNA100::iTaskReader* reader = task->reader();
    ASSERT_NE(reader, nullptr);
    // The size is the channel count times the bits of a code, with no rounding to whole bytes:
    // three channels give 48 bits at 16 and 36 bits at 12.
    for (uint32_t bits : {16u, 12u})
    {
        nQXZRTFUControl::tDeviceDataSettings settings;
        settings.rawBitsPerCode = bits;
        nQXZRTFUControl::setDeviceDataSettings(settings);
        tStatus2 status;
        EXPECT_EQ(nQXVUNA100::getReaderRawSampleSizeInBits(*task, status), 3 * bits);
        EXPECT_EQ(reader->getRawSampleSizeInBits(status), 3 * bits);
        EXPECT_EQ(codeOf(status), 0);
    }
    struct tCase
    {
        int32_t kind;
        uint32_t count;
        int32_t code;
    };
    // Kinds 1 and 4 are the ends of the range the reader accepts; 0 and 5 lie just outside, and
    // give a count of 0 along with the error.
    for (const tCase& c : {tCase{1, 3, 0}, tCase{4, 3, 0}, tCase{0, 0, nQXZRTFU::kErrorUnknownTransferKind},
                           tCase{5, 0, nQXZRTFU::kErrorUnknownTransferKind}})
    {
        SCOPED_TRACE(c.kind);
        tStatus2 status;
        EXPECT_EQ(nQXVUNA100::getReaderChannelCount(*task, c.kind, status), c.count);
        EXPECT_EQ(codeOf(status), c.code);
    }
    tStatus2 status;
    // A voltage channel holds one F64 value per sample. It has no form as line bytes, and that is
    // answered with a width of 0 and no error.
    EXPECT_EQ(nQXVUNA100::getReaderMaximumScaledDataWidth(*task, 2, iScaler::kScaledF64, status), 1u);
    EXPECT_EQ(nQXVUNA100::getReaderMaximumScaledDataWidth(*task, 2, iScaler::kLineU8, status), 0u);
    EXPECT_EQ(codeOf(status), 0);

    // Run again by hand so that the digital lines do not join the voltage inputs. The reader
    // pointer taken above is not used past this point; the reader is fetched from the task anew.
    SetUp();
    lineInputs(u"Dev1/port0/line0:2");
    // All three lines belong to one channel, so its width is 3, one byte for each line.
    EXPECT_EQ(nQXVUNA100::getReaderMaximumScaledDataWidth(*task, 2, iScaler::kLineU8, status), 3u);
    EXPECT_EQ(task->reader()->getMaximumScaledDataWidth(2, iScaler::kLineU8, status), 3u);
    EXPECT_EQ(codeOf(status), 0);

    SetUp();
    voltageOutputs(u"Dev1/ao0:1", -10, 10);
    // Two output channels at two bytes per code make 4 bytes.
    EXPECT_EQ(nQXVUNA100::getWriterRawBytesPerSample(*task, status), 4u);
    EXPECT_EQ(task->writer()->getRawBytesPerSample(status), 4u);
    EXPECT_EQ(nQXVUNA100::getWriterChannelCount(*task, 3, status), 2u);
    EXPECT_EQ(nQXVUNA100::getWriterMaximumScaledDataWidth(*task, 2, iScaler::kScaledF64, status), 1u);
    EXPECT_EQ(codeOf(status), 0);
    // The writer's last kind is 3, so kind 4, which the reader accepts, is refused here.
    EXPECT_EQ(nQXVUNA100::getWriterChannelCount(*task, 4, status), 0u);
    EXPECT_EQ(codeOf(status), nQXZRTFU::kErrorUnknownTransferKind);
}
}
