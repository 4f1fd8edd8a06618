/*
 * Answers questions about a task's reader and writer: whether they exist, their channel counts,
 * sample sizes, data widths and channel names. The numeric getters pass their name, their side,
 * their kind and a lambda to one template, which opens the operation's frame, checks the task and
 * the side, then takes a test's answer or calls the lambda on the task's transfers. The names
 * query takes the same path but fills a vector from the run's channels and drops the number.
 * Owners and channels are read under the run lock.
 */
#include "qxzrtfu/readerWriterQueries.h"

#include "simulation.h"
#include "taskSupport.h"
#include "dataTransfer/taskTransfers.h"
#include "qxzrtfu/attributeErrors.h"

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

using tSide = std::unique_ptr<tAttributeOwner> tAttributeOwners::*;

// `side` is a pointer to member, so one body serves both the reader and the writer. There is no
// status to report through: a task that is not live and a task without that side both answer
// false.
bool hasSide(tTask& task, tSide side)
{
    // This has to come before run(): the lock itself lives in the task's run, so a dead task must
    // not get as far as being locked.
    if (!nQXZRTFU::isLiveTask(&task)) return false;
    std::lock_guard<std::mutex> guard(task.run().lock);
    return (task.run().attributes.*side) != nullptr;
}

// Runs a query of the reader (writer) in its operation's frame: a test's answer for the kind
// if it gave one, else `ask` puts the question to the task's reader (writer) object, which
// the data path asks too, so that both hear one answer. `ask` runs outside the run lock,
// which the object takes itself.
template <class Ask>
uint32_t query(const char* name, tSide side, tTask& task, int32_t kind,
               std::initializer_list<nQXZRTFUControl::tArgument> arguments,
               nQXTRAZ100::tStatus2& status, Ask ask)
{
    // `name` serves twice: it opens the operation here and is compared with the given answers
    // below. A getter that is renamed must change its string together with the tests that give
    // answers for it.
    tOperation operation(name, status, arguments);
    // The task is checked only if the operation proceeds. A returned 0 can be a failure or a real
    // answer; the status tells them apart.
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, &task)) return 0;
    {
        // The block ends the guard before `ask` runs. std::mutex is not recursive, and the lambda
        // of the names query locks this same mutex again.
        std::lock_guard<std::mutex> guard(task.run().lock);
        tAttributeOwners& owners = task.run().attributes;
        // The side is checked before the given answers, so a test's answer does not hide a missing
        // reader or writer.
        if ((owners.*side) == nullptr)
        {
            operation.fail(nQXZRTFU::kErrorNoReaderOrWriter, kFile, __LINE__);
            return 0;
        }
        // Name and kind must both match, and the first match in the vector wins. An answer given
        // for kind 2 is not used for kind 3. A given value of 0 counts as an answer, because the
        // match decides and not the value.
        for (const nQXZRTFU::tQueryAnswer& given : owners.queryAnswers)
            if (given.operation == name && given.kind == kind) return given.value;
    }
    return ask(task.transfers());
}
}

namespace nQXVUNA100
{
bool taskHasReader(tTask& task) { return hasSide(task, &tAttributeOwners::reader); }
bool taskHasWriter(tTask& task) { return hasSide(task, &tAttributeOwners::writer); }

// This question has no kind, so 0 stands in its place; an answer given by a test has to carry kind
// 0 to be found.
uint32_t getReaderRawSampleSizeInBits(tTask& task, nQXTRAZ100::tStatus2& status)
{
    return query("getReaderRawSampleSizeInBits", &tAttributeOwners::reader, task, 0,
                 {nQXZRTFU::pointerArgument(&task)}, status,
                 [&](nQXZRTFU::tTaskTransfers& transfers) {
                     return transfers.reader.getRawSampleSizeInBits(status);
                 });
}

uint32_t getReaderChannelCount(tTask& task, int32_t readKind, nQXTRAZ100::tStatus2& status)
{
    // The kind goes in three times: as the key for given answers, as a recorded argument and,
    // through the lambda, in the question to the reader object.
    return query("getReaderChannelCount", &tAttributeOwners::reader, task, readKind,
                 {nQXZRTFU::pointerArgument(&task), int64_t{readKind}}, status,
                 [&](nQXZRTFU::tTaskTransfers& transfers) {
                     return transfers.reader.getChannelCount(readKind, status);
                 });
}

uint32_t getReaderMaximumScaledDataWidth(tTask& task, int32_t readKind, int32_t format,
                                         nQXTRAZ100::tStatus2& status)
{
    // `format` is an argument but no part of the key: an answer given for a read kind holds for
    // every format asked with that kind.
    return query("getReaderMaximumScaledDataWidth", &tAttributeOwners::reader, task, readKind,
                 {nQXZRTFU::pointerArgument(&task), int64_t{readKind}, int64_t{format}}, status,
                 [&](nQXZRTFU::tTaskTransfers& transfers) {
                     return transfers.reader.getMaximumScaledDataWidth(readKind, format, status);
                 });
}

// The reader object has no operation for the names: the task's channels give them.
void getReaderChannelNames(tTask& task, int32_t readKind, nQXZRTS100::tStringVector& names,
                           nQXTRAZ100::tStatus2& status)
{
    // The returned number is dropped. If the operation stops early or a test's answer matches, the
    // lambda does not run and `names` stays as the caller passed it.
    query("getReaderChannelNames", &tAttributeOwners::reader, task, readKind,
          {nQXZRTFU::pointerArgument(&task), int64_t{readKind}}, status,
          [&](nQXZRTFU::tTaskTransfers&) {
              std::lock_guard<std::mutex> guard(task.run().lock);
              // Names are appended in channel order, and entries already in the vector stay in
              // front of them.
              for (const nQXZRTFU::tChannel& channel : task.run().channels)
              {
                  nQXZRTS100::tString name;
                  // Both steps report a failed allocation by their result. The first failure sets
                  // the status and ends the loop; names added before it remain, so the vector can
                  // be partly filled.
                  if (!name.assign(channel.name.data(), channel.name.size()) ||
                      !names.push_back(std::move(name)))
                  {
                      nQXZRTFU::setStatus(status, nQXZRTFU::kErrorAllocationFailed,
                                          nQXZRTFU::kComponent, kFile, __LINE__, nullptr);
                      break;
                  }
              }
              // The template returns what the lambda returns as a uint32_t, so the lambda needs a
              // value even though nobody reads it.
              return 0u;
          });
}

uint32_t getWriterRawBytesPerSample(tTask& task, nQXTRAZ100::tStatus2& status)
{
    // Same path as the reader's sample size, but it looks for the writer side and asks in bytes
    // per sample, not bits.
    return query("getWriterRawBytesPerSample", &tAttributeOwners::writer, task, 0,
                 {nQXZRTFU::pointerArgument(&task)}, status,
                 [&](nQXZRTFU::tTaskTransfers& transfers) {
                     return transfers.writer.getRawBytesPerSample(status);
                 });
}

uint32_t getWriterChannelCount(tTask& task, int32_t writeKind, nQXTRAZ100::tStatus2& status)
{
    return query("getWriterChannelCount", &tAttributeOwners::writer, task, writeKind,
                 {nQXZRTFU::pointerArgument(&task), int64_t{writeKind}}, status,
                 [&](nQXZRTFU::tTaskTransfers& transfers) {
                     return transfers.writer.getChannelCount(writeKind, status);
                 });
}

uint32_t getWriterMaximumScaledDataWidth(tTask& task, int32_t writeKind, int32_t format,
                                         nQXTRAZ100::tStatus2& status)
{
    // As for the reader, a given answer is found by the write kind alone, whatever the format.
    return query("getWriterMaximumScaledDataWidth", &tAttributeOwners::writer, task, writeKind,
                 {nQXZRTFU::pointerArgument(&task), int64_t{writeKind}, int64_t{format}}, status,
                 [&](nQXZRTFU::tTaskTransfers& transfers) {
                     return transfers.writer.getMaximumScaledDataWidth(writeKind, format, status);
                 });
}
}
