#include "qxzrtfu/readerWriterQueries.h"

#include "simulation.h"
#include "taskSupport.h"
#include "qxzrtfu/attributeErrors.h"

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <mutex>

namespace
{
using nQXVUNA100::tTask;
using nQXZRTFU::tAttributeOwner;
using nQXZRTFU::tAttributeOwners;
using nQXZRTFU::tOperation;

constexpr const char* kFile = "readerWriterQueries.cpp";
constexpr uint32_t kRawSampleBits = 16;

using tSide = std::unique_ptr<tAttributeOwner> tAttributeOwners::*;

bool hasSide(tTask& task, tSide side)
{
    if (!nQXZRTFU::isLiveTask(&task)) return false;
    std::lock_guard<std::mutex> guard(task.run().lock);
    return (task.run().attributes.*side) != nullptr;
}

// Elements of the widest channel sample: one per channel, one per line of a line channel.
uint32_t widestSample(tTask& task)
{
    std::size_t widest = 0;
    for (const nQXZRTFU::tChannel& channel : task.run().channels)
        widest = std::max<std::size_t>(widest, std::max<std::size_t>(1, channel.lines.size()));
    return static_cast<uint32_t>(widest);
}

// Runs a query of the reader (writer) in its operation's frame: `answer` gives the
// simulation's own value under the task's lock, unless a test gave one for the kind.
template <class Answer>
uint32_t query(const char* name, tSide side, tTask& task, int32_t kind,
               std::initializer_list<nQXZRTFUControl::tArgument> arguments,
               nQXTRAZ100::tStatus2& status, Answer answer)
{
    tOperation operation(name, status, arguments);
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, &task)) return 0;
    std::lock_guard<std::mutex> guard(task.run().lock);
    tAttributeOwners& owners = task.run().attributes;
    if ((owners.*side) == nullptr)
    {
        operation.fail(nQXZRTFU::kErrorNoReaderOrWriter, kFile, __LINE__);
        return 0;
    }
    for (const nQXZRTFU::tQueryAnswer& given : owners.queryAnswers)
        if (given.operation == name && given.kind == kind) return given.value;
    return answer();
}

uint32_t channelCount(tTask& task)
{
    return static_cast<uint32_t>(task.run().channels.size());
}
}

namespace nQXVUNA100
{
bool taskHasReader(tTask& task) { return hasSide(task, &tAttributeOwners::reader); }
bool taskHasWriter(tTask& task) { return hasSide(task, &tAttributeOwners::writer); }

uint32_t getReaderRawSampleSizeInBits(tTask& task, nQXTRAZ100::tStatus2& status)
{
    return query("getReaderRawSampleSizeInBits", &tAttributeOwners::reader, task, 0,
                 {nQXZRTFU::pointerArgument(&task)}, status,
                 [&] { return channelCount(task) == 0 ? 0 : kRawSampleBits; });
}

uint32_t getReaderChannelCount(tTask& task, int32_t readKind, nQXTRAZ100::tStatus2& status)
{
    return query("getReaderChannelCount", &tAttributeOwners::reader, task, readKind,
                 {nQXZRTFU::pointerArgument(&task), int64_t{readKind}}, status,
                 [&] { return channelCount(task); });
}

uint32_t getReaderMaximumScaledDataWidth(tTask& task, int32_t readKind, int32_t format,
                                         nQXTRAZ100::tStatus2& status)
{
    return query("getReaderMaximumScaledDataWidth", &tAttributeOwners::reader, task, readKind,
                 {nQXZRTFU::pointerArgument(&task), int64_t{readKind}, int64_t{format}}, status,
                 [&] { return widestSample(task); });
}

void getReaderChannelNames(tTask& task, int32_t readKind, nQXZRTS100::tStringVector& names,
                           nQXTRAZ100::tStatus2& status)
{
    query("getReaderChannelNames", &tAttributeOwners::reader, task, readKind,
          {nQXZRTFU::pointerArgument(&task), int64_t{readKind}}, status, [&] {
              for (const nQXZRTFU::tChannel& channel : task.run().channels)
              {
                  nQXZRTS100::tString name;
                  if (!name.assign(channel.name.data(), channel.name.size()) ||
                      !names.push_back(std::move(name)))
                  {
                      nQXZRTFU::setStatus(status, nQXZRTFU::kErrorAllocationFailed,
                                          nQXZRTFU::kComponent, kFile, __LINE__, nullptr);
                      break;
                  }
              }
              return 0u;
          });
}

uint32_t getWriterRawBytesPerSample(tTask& task, nQXTRAZ100::tStatus2& status)
{
    return query("getWriterRawBytesPerSample", &tAttributeOwners::writer, task, 0,
                 {nQXZRTFU::pointerArgument(&task)}, status,
                 [&] { return channelCount(task) == 0 ? 0 : kRawSampleBits / 8; });
}

uint32_t getWriterChannelCount(tTask& task, int32_t writeKind, nQXTRAZ100::tStatus2& status)
{
    return query("getWriterChannelCount", &tAttributeOwners::writer, task, writeKind,
                 {nQXZRTFU::pointerArgument(&task), int64_t{writeKind}}, status,
                 [&] { return channelCount(task); });
}

uint32_t getWriterMaximumScaledDataWidth(tTask& task, int32_t writeKind, int32_t format,
                                         nQXTRAZ100::tStatus2& status)
{
    return query("getWriterMaximumScaledDataWidth", &tAttributeOwners::writer, task, writeKind,
                 {nQXZRTFU::pointerArgument(&task), int64_t{writeKind}, int64_t{format}}, status,
                 [&] { return widestSample(task); });
}
}
