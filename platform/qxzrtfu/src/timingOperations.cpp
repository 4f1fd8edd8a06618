/*
 * Turns each typed timing call into one configureTask call with the operation's name, the task,
 * its values and the caller's status. The name must match a row of the timing table letter for
 * letter, and the values must stand in that row's parameter order, because position alone links a
 * value to its setting and check. No value is checked or stored here.
 */
#include "qxzrtfu/timingOperations.h"

#include "configuring.h"

namespace nQXVUNA100
{
using nQXZRTFU::configureTask;
using nQXZRTFU::valueOf;

void MAPICfgBurstHandshakingTimingImportClock(tTask* task, tAcquisitionType acquisitionType,
                                              uint64_t samplesPerChannel, double rate,
                                              const tString& clockSource, tEdge clockEdge,
                                              tLevel pauseLevel, tPolarity readyPolarity,
                                              nQXTRAZ100::tStatus2& status)
{
    // The enums are converted explicitly because the table declares these parameters as i32 and
    // the checks read them as int32_t. The brace form turns a narrowing conversion into a build
    // error.
    configureTask("MAPICfgBurstHandshakingTimingImportClock", task,
                  {int32_t{acquisitionType}, samplesPerChannel, rate, valueOf(clockSource),
                   int32_t{clockEdge}, int32_t{pauseLevel}, int32_t{readyPolarity}},
                  status);
}

void MAPICfgBurstHandshakingTimingExportClock(tTask* task, tAcquisitionType acquisitionType,
                                              uint64_t samplesPerChannel, double rate,
                                              const tStringVector& clockOutputs,
                                              tPolarity clockPolarity, tLevel pauseLevel,
                                              tPolarity readyPolarity,
                                              nQXTRAZ100::tStatus2& status)
{
    // The fourth value is a list here and a single name in the import form, and the fifth is a
    // polarity instead of an edge. Polarity and edge both travel as int32_t, so the compiler would
    // not notice a mix-up.
    configureTask("MAPICfgBurstHandshakingTimingExportClock", task,
                  {int32_t{acquisitionType}, samplesPerChannel, rate, valueOf(clockOutputs),
                   int32_t{clockPolarity}, int32_t{pauseLevel}, int32_t{readyPolarity}},
                  status);
}

void MAPICfgChangeDetectionTiming(tTask* task, const tStringVector& risingLines,
                                  const tStringVector& fallingLines,
                                  tAcquisitionType acquisitionType, uint64_t samplesPerChannel,
                                  nQXTRAZ100::tStatus2& status)
{
    // Rising lines go before falling lines; swapping the two would compile and pass the same
    // checks.
    configureTask("MAPICfgChangeDetectionTiming", task,
                  {valueOf(risingLines), valueOf(fallingLines), int32_t{acquisitionType},
                   samplesPerChannel},
                  status);
}

void MAPICfgHandshakingTiming(tTask* task, tAcquisitionType acquisitionType,
                              uint64_t samplesPerChannel, nQXTRAZ100::tStatus2& status)
{
    configureTask("MAPICfgHandshakingTiming", task, {int32_t{acquisitionType}, samplesPerChannel},
                  status);
}

void MAPICfgImplicitTiming(tTask* task, tAcquisitionType acquisitionType,
                           uint64_t samplesPerChannel, nQXTRAZ100::tStatus2& status)
{
    // Passes the same values as handshaking, so the name alone decides which timing type is set.
    configureTask("MAPICfgImplicitTiming", task, {int32_t{acquisitionType}, samplesPerChannel},
                  status);
}

void MAPICfgPipelinedSampClkTiming(tTask* task, const tString& source, double rate,
                                   tEdge activeEdge, tAcquisitionType acquisitionType,
                                   uint64_t samplesPerChannel, nQXTRAZ100::tStatus2& status)
{
    // Differs from the plain sample clock only in its name, which leads to another row and so
    // another type.
    configureTask("MAPICfgPipelinedSampClkTiming", task,
                  {valueOf(source), rate, int32_t{activeEdge}, int32_t{acquisitionType},
                   samplesPerChannel},
                  status);
}

void MAPICfgSampClkTiming(tTask* task, const tString& source, double rate, tEdge activeEdge,
                          tAcquisitionType acquisitionType, uint64_t samplesPerChannel,
                          nQXTRAZ100::tStatus2& status)
{
    // An empty source is accepted here, because this row uses the clockSource check, while the
    // burst import clock demands a terminal.
    configureTask("MAPICfgSampClkTiming", task,
                  {valueOf(source), rate, int32_t{activeEdge}, int32_t{acquisitionType},
                   samplesPerChannel},
                  status);
}
}
