// The simulated writer: each write lands, through the output scalers, in the buffers the test
// control hands out, one a channel, keeping the latest samples; a write may start its task.
#include "transferSteps.h"

#include "../taskSupport.h"
#include "qxzrtfu/dataTransfer/dataTransferErrors.h"
#include "qxzrtfu/taskOperations.h"

#include <algorithm>
#include <cstring>

namespace nQXZRTFU
{
namespace
{
using nQXTRAZ100::tStatus2;

constexpr const char* kFile = "taskWriter.cpp";
constexpr uint32_t kRawBytesPerCode = 2;

// Whether a write must start its task: its auto-start flag is non-zero and the task is not
// running. Called with the run lock, which the transfer takes once.
bool startsOnWrite(tTaskTransfers& transfers)
{
    nQXVUNA100::tTask& task = transfers.task;
    const nQXZEB200::tU32Attribute* flag = task.autoStartAttribute();
    return flag != nullptr && flag->actualValue != 0 && !isRunning(task);
}

// Starts the task for a write, without the run lock; false when that failed.
bool startForWrite(tTaskTransfers& transfers, tStatus2& status)
{
    uint32_t changed = 0;
    nQXVUNA100::MAPIControl130(&transfers.task, nQXVUNA100::kActionStart, changed, status);
    return status.isNotFatal();
}

uint64_t capped(uint64_t samples)
{
    const uint64_t cap = deviceData().writeCap;
    return samples < cap ? samples : cap;
}
}

nQXZEB200::iAttribute* tWriterSide::getAttribute(uint32_t id, tStatus2& status)
{
    tOperation operation("iTaskWriter::getAttribute", status, [&] {
        return tArguments{pointerArgument(&owner_.task), uint64_t{id}};
    });
    if (!operation.proceeds()) return nullptr;
    std::lock_guard<std::mutex> guard(owner_.task.run().lock);
    const tAttributeOwner* writer = owner_.task.run().attributes.writer.get();
    const tAttributeEntry* entry = writer == nullptr ? nullptr : writer->find(id);
    return entry == nullptr ? nullptr : entry->attribute.get();
}

uint32_t tWriterSide::getRawBytesPerSample(tStatus2& status)
{
    tOperation operation("iTaskWriter::getRawBytesPerSample", status,
                         // one argument: GCC misreads a braced list of one variant
                         [&] { return tArguments(1, pointerArgument(&owner_.task)); });
    if (!operation.proceeds()) return 0;
    std::lock_guard<std::mutex> guard(owner_.task.run().lock);
    owner_.refresh();
    // A device without a raw form (no raw bits) takes no raw samples.
    return deviceData().rawBitsPerCode == 0 ? 0 : uint32_t(owner_.channels.size()) * kRawBytesPerCode;
}

uint32_t tWriterSide::getChannelCount(int32_t writeKind, tStatus2& status)
{
    tOperation operation("iTaskWriter::getChannelCount", status, [&] {
        return tArguments{pointerArgument(&owner_.task), int64_t{writeKind}};
    });
    if (!operation.proceeds() || !checkKind(operation, writeKind, kLastWriteKind)) return 0;
    std::lock_guard<std::mutex> guard(owner_.task.run().lock);
    owner_.refresh();
    return uint32_t(owner_.channels.size());
}

uint32_t tWriterSide::getMaximumScaledDataWidth(int32_t writeKind, int32_t format,
                                                tStatus2& status)
{
    tOperation operation("iTaskWriter::getMaximumScaledDataWidth", status, [&] {
        return tArguments{pointerArgument(&owner_.task), int64_t{writeKind}, int64_t{format}};
    });
    if (!operation.proceeds() || !checkKind(operation, writeKind, kLastWriteKind)) return 0;
    std::lock_guard<std::mutex> guard(owner_.task.run().lock);
    owner_.refresh();
    return widestElements(owner_, format);
}

void tWriterSide::write(int32_t writeKind, uint64_t samplesPerChannel,
                        nQXDRAV100::iScalingStrategy* strategy, uint64_t* samplesWritten,
                        tStatus2& status)
{
    tOperation operation("iTaskWriter::write", status, [&] {
        return tArguments{pointerArgument(&owner_.task), int64_t{writeKind},
                          uint64_t{samplesPerChannel}, pointerArgument(strategy),
                          pointerArgument(samplesWritten)};
    });
    if (!operation.proceeds() || !checkKind(operation, writeKind, kLastWriteKind)) return;
    if (samplesWritten == nullptr)
    {
        operation.fail(kErrorInvalidTransferArgument, kFile, __LINE__);
        return;
    }
    bool starts = false;
    {
        std::lock_guard<std::mutex> guard(owner_.task.run().lock);
        owner_.refresh();
        if (!prepareTransfer(operation, owner_, strategy, samplesPerChannel)) return;
        starts = startsOnWrite(owner_);
    }
    if (starts && !startForWrite(owner_, status)) return;
    const uint64_t first = owner_.position;
    const uint64_t moved = moveBlocks(
        owner_, *strategy, samplesPerChannel, capped(samplesPerChannel), first, status,
        [](unsigned char*, uint64_t, uint64_t) {},
        [this](unsigned char* block, uint64_t length) {
            for (std::size_t c = 0; c < owner_.scalers.size(); ++c)
                keepWritten(owner_.scalers[c], block + owner_.scalers[c].slot, length,
                            owner_.written[c]);
        });
    *samplesWritten = moved;
    owner_.position = first + moved;
}

void tWriterSide::writeRaw(uint64_t samples, const void* data, uint64_t* samplesWritten,
                           tStatus2& status)
{
    tOperation operation("iTaskWriter::writeRaw", status, [&] {
        return tArguments{pointerArgument(&owner_.task), uint64_t{samples}, pointerArgument(data),
                          pointerArgument(samplesWritten)};
    });
    if (!operation.proceeds()) return;
    if (samplesWritten == nullptr || (data == nullptr && samples > 0))
    {
        operation.fail(kErrorInvalidTransferArgument, kFile, __LINE__);
        return;
    }
    bool starts = false;
    {
        std::lock_guard<std::mutex> guard(owner_.task.run().lock);
        owner_.refresh();
        starts = startsOnWrite(owner_);
    }
    if (starts && !startForWrite(owner_, status)) return;
    // A raw sample is one signed 16-bit code of each channel, in channel order. The codes are
    // kept a block of samples at a time, each channel's in one go, so the block stays in cache.
    constexpr uint64_t kBlockSamples = 512;
    const uint64_t count = capped(samples);
    const unsigned char* codes = static_cast<const unsigned char*>(data);
    const std::size_t n = owner_.channels.size();
    const std::size_t limit = std::size_t(deviceData().writtenLimit);
    double values[kBlockSamples];
    for (uint64_t first = 0; first < count; first += kBlockSamples)
    {
        const uint64_t run = std::min(kBlockSamples, count - first);
        for (std::size_t c = 0; c < n; ++c)
        {
            for (uint64_t s = 0; s < run; ++s)
            {
                int16_t code;
                std::memcpy(&code, codes + ((first + s) * n + c) * kRawBytesPerCode, sizeof code);
                values[s] = code;
            }
            owner_.written[c].add(values, std::size_t(run), limit);
        }
    }
    *samplesWritten = count;
    owner_.position += count;
}
}
