// The scalar reads: one sample of the task's one channel straight into one host variable,
// through the read frame's status pair and common operations, without an adapter or layout.
#pragma once
#include "readFrame.h"
#include "dataAccessUtilities.h"

namespace qxzertaQOR
{
// A read of one sample of the task's one channel straight into the host's variable, through an
// interleaved strategy that declares one channel (and one line for the line state, whose byte
// is normalised afterwards, whatever the read reported).
template <class T, int32_t Format, class Host>
void readScalar(Task* task, int32_t readMode, double timeout, Host* value, qxerr_Status* status,
                const ScalarReadPlaces& places)
{
    static_assert(sizeof(Host) == sizeof(T), "the host's variable holds exactly one sample");
    constexpr bool kLineState = Format == nQXDRAV100::iScaler::kLineU8;
    {
        StatusPair pair(status);
        nQXVUNA100::tTask& framework = *task->frameworkTask;
        nQXVUNA100::iTaskReader* found = nQXVUNA100::findReader(framework, pair.framework());
        if (found == nullptr || pair.failed()) return;
        nQXVUNA100::iTaskReader& reader = *found;
        // An unlisted selector stays in the framework status: the steps below then do nothing.
        const int32_t kind =
            convertReadModeSelector(static_cast<uint32_t>(readMode), pair.framework(), places.readMode);
        nQXDRAV100::tInterleavedInputScalingStrategy<T> strategy(Format);
        strategy.data = reinterpret_cast<T*>(value);
        strategy.channelCount = 1;
        if (kLineState) strategy.lineCount = 1;
        nQXVUNA100::updateReadTimeoutAttribute(timeout, framework, reader, framework.readCache,
                                               pair.framework());
        uint64_t samplesRead = 0;
        reader.readSamples(kind, 1, &strategy, &samplesRead, nullptr, pair.framework());
    }
    if constexpr (kLineState) *value = normalizeLineState(*value);
}
}
