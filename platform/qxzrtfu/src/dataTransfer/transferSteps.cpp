#include "transferSteps.h"

#include "qxzrtfu/dataTransfer/dataTransferErrors.h"

namespace nQXZRTFU
{
namespace
{
constexpr const char* kFile = "transferSteps.cpp";
// What one block may take of the caller's memory, so that the passes of an interleaved
// layout over a block meet in the core's cache.
constexpr uint64_t kBlockFootprint = 256 * 1024;

bool isLineFormat(int32_t format)
{
    return format == nQXDRAV100::iScaler::kLineU8 ||
           format == nQXDRAV100::iScaler::kDigitalWaveformU8;
}
}

void refuseKind(tOperation& operation)
{
    operation.fail(kErrorUnknownTransferKind, kFile, __LINE__);
}

uint32_t elementsOf(const tEngineChannel& channel, int32_t format)
{
    const uint32_t width = scaledWidth(channel, format);
    return isLineFormat(format) || width == 0 ? width : 1;
}

uint32_t widestElements(const tTaskTransfers& transfers, int32_t format)
{
    uint32_t widest = 0;
    for (const tEngineChannel& channel : transfers.channels)
        widest = std::max(widest, elementsOf(channel, format));
    return widest;
}

bool prepareTransfer(tOperation& operation, tTaskTransfers& transfers,
                     nQXDRAV100::iScalingStrategy* strategy, uint64_t samplesPerChannel)
{
    if (strategy == nullptr)
    {
        operation.fail(kErrorInvalidTransferArgument, kFile, __LINE__);
        return false;
    }
    // Every strategy derives from the framework's base, whose fields the framework reads.
    auto& fields = static_cast<nQXDRAV100::tScalingStrategy&>(*strategy);
    if (logsCalls()) noteStrategy(fields);
    const std::size_t n = transfers.channels.size();
    if (transfers.ids.size() != n || transfers.scalerVector.size() != n)
    {
        operation.fail(kErrorAllocationFailed, kFile, __LINE__);
        return false;
    }
    const int32_t format = strategy->getScaledDataFormat(operation.status());
    const bool scalar = fields.channelCount == 1 && samplesPerChannel == 1;
    if (scalar && n > 1)
    {
        operation.fail(kErrorScalarOnSeveralChannels, kFile, __LINE__);
        return false;
    }
    if (fields.channelCount != 0 && fields.channelCount != n)
    {
        operation.fail(kErrorChannelCountMismatch, kFile, __LINE__);
        return false;
    }
    const uint64_t generation = deviceDataGeneration();
    tTaskTransfers::tPrepared& prepared = transfers.prepared;
    // Nothing below would change: no scaler to prepare again, no line mask to set, no scalar
    // line transfer to refuse.
    if (prepared.valid && prepared.format == format && prepared.generation == generation &&
        fields.lineMask == nullptr && !(scalar && isLineFormat(format)))
        return true;
    prepared.valid = false;
    uint32_t formBytes = 0, widest = 1;
    for (std::size_t i = 0; i < n; ++i)
    {
        tChannelScaler& scaler = transfers.scalers[i];
        // A scaler prepared for this format under these device settings stays as it is.
        uint32_t bytes = scaler.setup.formBytes;
        if (scaler.preparedWith != generation || scaler.format != format)
        {
            scaler.preparedWith = 0;
            if (!prepareScaler(scaler, format, bytes, transfers.ramps))
            {
                operation.fail(kErrorFormatNotSupported, kFile, __LINE__);
                return false;
            }
            scaler.setup.formBytes = bytes;
            scaler.preparedWith = generation;
        }
        if (scalar && isLineFormat(format) && fields.lineCount == 1 && scaler.setup.lines > 1)
        {
            operation.fail(kErrorScalarOnSeveralLines, kFile, __LINE__);
            return false;
        }
        scaler.setup.lineMask =
            fields.lineMask != nullptr && i < fields.lineMask->size() ? (*fields.lineMask)[i] : ~0u;
        formBytes = std::max(formBytes, bytes);
        widest = std::max(widest, scaler.setup.width);
    }
    // Slots of whole 16-byte units, so that every form stays aligned in every slot.
    const uint64_t channels = n == 0 ? 1 : n;
    uint64_t length = kBlockFootprint / (channels * widest);
    if (length == 0) length = 1;
    const uint64_t slot = (length * formBytes + 15) / 16 * 16;
    transfers.blockLength = length;
    for (std::size_t i = 0; i < n; ++i) transfers.scalers[i].slot = i * slot;
    const std::size_t doubles = std::size_t(channels * slot / 8);
    if (transfers.block.size() < doubles) transfers.block.resize(doubles);
    prepared = {fields.lineMask == nullptr, format, generation};
    return true;
}
}
