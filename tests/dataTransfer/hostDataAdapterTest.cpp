// The host-side doubles the data path is tested with: resize caps, storage shapes, 0xCC
// pre-fill, canaries, failure injection and error records, through their C tables.
#include "host/hostDataAdapter.h"
#include "host/hostStatusRecord.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
using qxhost::AdapterKind;
using qxhost::AdapterStorage;
using qxhost::HostStatusRecord;
using qxhost::RecordingDataAdapter;

// Three channels of 100 samples are asked for and the cap grants 60. At 8 bytes a sample that is
// 480 bytes a channel, all still holding the fill byte.
TEST(HostDataAdapter, AResizeGrantsAtMostItsCapInFreshBytesBetweenCanaries)
{
    for (AdapterStorage storage : {AdapterStorage::oneBlock, AdapterStorage::arrayPerChannel})
    {
        // The 8 is the width of a sample in bytes; the byte offsets below are built from it.
        RecordingDataAdapter host(AdapterKind::inputNumeric, 8, storage);
        host.grantCap = 60;
        DataAdapter* adapter = host.get();
        HostStatusRecord status;
        adapter->table.inputNumeric->resize(adapter, 3, 100, status);
        EXPECT_EQ(adapter->table.inputNumeric->getChannelLength(adapter, 2, status), 60u);
        auto* first = static_cast<unsigned char*>(
            adapter->table.inputNumeric->getChannelData(adapter, 0, status));
        auto* second = static_cast<unsigned char*>(
            adapter->table.inputNumeric->getChannelData(adapter, 1, status));
        // In one block, channel 1 starts exactly where channel 0's 480 bytes end. With an array
        // per channel the two must not touch, since each array has canaries of its own.
        EXPECT_EQ(second == first + 60 * 8, storage == AdapterStorage::oneBlock);
        EXPECT_EQ(host.bytes(1), std::vector<unsigned char>(480, RecordingDataAdapter::kFill));
        EXPECT_TRUE(host.canariesIntact());
        // In one block this byte is the first of channel 2, so no canary changes. With an array
        // per channel it lies in the canary behind channel 1, and the check must notice it.
        second[480] = 0;  // one byte past channel 1
        EXPECT_EQ(host.canariesIntact(), storage == AdapterStorage::oneBlock);
        EXPECT_EQ(status.status.code, 0);
        // Only calls made through the C table are logged; bytes() and canariesIntact() leave no
        // entry, although they ran in between.
        EXPECT_EQ(host.calls(), (std::vector<std::string>{"resize 3 100", "getChannelLength 2",
                                                             "getChannelData 0", "getChannelData 1"}));
    }
}

// A digital sample takes one byte per line here, so 4 samples take 5 * 4 = 20 bytes on the first
// channel and 3 * 4 = 12 on the second.
TEST(HostDataAdapter, DigitalChannelsHoldSamplesOfTheirLineCount)
{
    RecordingDataAdapter host(AdapterKind::inputDigital, 1);
    DataAdapter* adapter = host.get();
    HostStatusRecord status;
    const uint32_t lines[] = {5, 3};
    const ArrayViewU32 view{lines, 2};
    adapter->table.inputDigital->resizeLines(adapter, &view, 4, status);
    EXPECT_EQ(adapter->table.inputDigital->getChannelCount(adapter, status), 2u);
    // The length counts samples, not bytes: 4 for the channel that holds 12 bytes.
    EXPECT_EQ(adapter->table.inputDigital->getChannelLength(adapter, 1, status), 4u);
    EXPECT_EQ(host.bytes(0).size(), 20u);
    EXPECT_EQ(host.bytes(1).size(), 12u);
    EXPECT_EQ(host.calls().front(), "resizeLines {5,3} 4");
}

// A resize must change nothing in two cases: when its record already holds an error, and when the
// call itself is made to fail.
TEST(HostDataAdapter, AnErrorRecordAndTheFailingCallLeaveTheDataAlone)
{
    RecordingDataAdapter host(AdapterKind::inputNumeric, 2);
    host.shape(1, 4);
    // One channel of 4 samples at 2 bytes each is 8 bytes. The value 7 differs from the fill byte,
    // so a fresh allocation would show.
    std::memset(host.channelData(0), 7, 8);
    DataAdapter* adapter = host.get();
    HostStatusRecord earlier(-9);
    adapter->table.inputNumeric->resize(adapter, 1, 2, earlier);
    // Armed after the refused resize. That call is in the log but does not use up the count, so
    // failure number 1 falls on the next resize.
    host.recorder.failOnCall = 1;
    host.recorder.failCode = -44;
    HostStatusRecord clean;
    adapter->table.inputNumeric->resize(adapter, 1, 2, clean);
    EXPECT_EQ(earlier.status.code, -9);
    EXPECT_EQ(clean.status.code, -44);
    // A resize to 2 samples would have left 4 freshly filled bytes; 8 bytes of 7 show that neither
    // call touched the storage.
    EXPECT_EQ(host.bytes(0), std::vector<unsigned char>(8, 7));
    EXPECT_EQ(host.calls(), (std::vector<std::string>{"resize 1 2", "resize 1 2"}));
}

// The record holds 7, a warning, which must not stop an entry: all four calls are logged, each
// with the 7 it received.
TEST(HostAccessor, EntriesAreLoggedWithTheCodeTheyReceiveAndGetDtAnswersPerChannel)
{
    qxhost::RecordingAccessorUtf8 accessor;
    // One interval per channel, fraction first and seconds second, as the logged "f=5 s=2" for {5,
    // 2} shows. Channel 1 therefore answers 2 seconds.
    accessor.intervals = {{1, 0}, {0, 2}};
    auto* object = accessor.get();
    HostStatusRecord warned(7);
    const qxzertaQOR_AbsoluteTime t0{5, 2};
    object->table->setT0(object, 1, &t0, warned);
    object->table->setAttributeBool(object, 0, "name", 1, warned);
    object->table->setAttributeString(object, 0, "name", "value", warned);
    const qxzertaQOR_AbsoluteTime dt = object->table->getDt(object, 1, warned);
    EXPECT_EQ(dt.seconds, 2);
    EXPECT_EQ(accessor.calls(),
              (std::vector<std::string>{"setT0 1 f=5 s=2", "setAttributeBool 0 name 1",
                                        "setAttributeString 0 name value", "getDt 1"}));
    EXPECT_EQ(accessor.codesReceived, (std::vector<int32_t>{7, 7, 7, 7}));

    // The multibyte accessor has the same recorder, so its first call can be made to fail and must
    // put the code into a clean record.
    qxhost::RecordingAccessorMbcs multibyte;
    multibyte.recorder.failOnCall = 1;
    multibyte.recorder.failCode = -3;
    HostStatusRecord clean;
    multibyte.get()->table->setAttributeI32(multibyte.get(), 2, "n", -1, clean);
    EXPECT_EQ(clean.status.code, -3);
}
}
