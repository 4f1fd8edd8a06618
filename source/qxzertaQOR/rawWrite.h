// The raw writes: one row of the host's elements handed to the writer unconverted, as whole
// raw samples of the writer's size, through the write frame's status pair, mode check,
// auto-start and timeout, with no strategy and no layout.
#pragma once
#include "qxzertaQOR.h"
#include "qxvuna/tTask.h"
#include "qxvuna/write.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/statusPair.h"
#include "qxzertaQOR/writeFunctionsPlaces.h"
#include "qxzertaQOR/writeModes.h"

#include <cstdint>

namespace qxzertaQOR
{
// The raw samples in `elements` elements of `elementBytes` bytes at `sampleBytes` bytes a
// sample. Data that is not a whole number of samples, a sample size of 0 or a byte count past
// 64 bits gives 0 samples and -200103 at `place` unless the status holds an error; no data
// is 0 samples and no error.
uint64_t rawSampleCount(uint64_t elements, uint64_t elementBytes, uint64_t sampleBytes,
                        nQXTRAZ100::tStatus2& status, const qxerr::tStatusLocation& place);

// A raw write of the row of channel 0 in elements of T. The samples the writer reports
// written; 0 when the frame stops before the write.
template <class T>
uint64_t writeRaw(Task* task, int32_t mode, DataAdapter* data, uint32_t autoStart,
                  double timeout, qxerr_Status* status, const RawWritePlaces& places)
{
    nQXVUNA100::tTask& framework = *task->frameworkTask;
    StatusPair pair(status);
    if (!nQXVUNA100::requireWriter(framework, pair.framework()) || pair.failed()) return 0;
    nQXVUNA100::iTaskWriter& writer = *framework.writer();
    // The write kind is not used: a refused mode leaves its error, and the write does nothing.
    convertWriteModeSelector(mode, pair.framework());
    const uint64_t sampleBytes = writer.getRawBytesPerSample(pair.framework());
    const DataAdapterOutputNumericTable& table = *data->table.outputNumeric;
    const uint64_t length = table.getChannelLength(data, 0, pair.host());
    const uint64_t samples =
        rawSampleCount(length, sizeof(T), sampleBytes, pair.framework(), places.sampleCount);
    nQXVUNA100::setWriteAutoStartAndTimeout(framework, autoStart, timeout, pair.framework());
    const void* row = table.getConstChannelData(data, 0, pair.host());
    // A null row that holds samples is refused: the writer would read through it.
    if (row == nullptr && samples != 0 && !holdsError(pair.host()))
        qxerr::raise(pair.host(), qxerr::kBadPointer, places.missingData);
    uint64_t written = 0;
    writer.writeRaw(samples, row, &written, pair.framework());
    return written;
}
}
