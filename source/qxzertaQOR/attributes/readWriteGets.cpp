// The read and write scopes: the name list must be empty; every identifier the dispatch
// does not single out reaches the attribute the reader or writer owns under it.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/routedIdentifiers.h"
#include "qxzertaQOR/attributes/getAccessors.h"
#include "qxzertaQOR/attributes/requireEmptyNameList.h"

#include "qxvuna/ownAttributes.h"
#include "qxvuna/tTask.h"
#include "qxzrtfu/readerWriterQueries.h"
#include "qxzrtfu/taskValues.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;
using nQXVUNA100::tTask;
using nQXVUNA100::tValueOf;
using nQXTRAZ100::tStatus2;


// Read identifiers with operations of their own: the cached copies, the reader's queries and
// sum, and the framework's accessors named after them.
constexpr uint32_t kReaderNamesID = 0x1823;
// This and the next three constants are tested in the read U32 get only. The same number passed to
// another read get would be looked up as an ordinary attribute of that get's type.
constexpr uint32_t kReaderSampleSizeID = 0x217A;
constexpr uint32_t kReaderCountsID = 0x217B;
constexpr uint32_t kReaderWidestSampleID = 0x217C;
// A single accessor that fills a uint32_t, so it is compared directly and needs no table.
constexpr uint32_t kReadU32AccessorID = 0x3088;
using nQXVUNA100::get2174, nQXVUNA100::get29E6, nQXVUNA100::get2A09, nQXVUNA100::get2A96,
    nQXVUNA100::get2A98, nQXVUNA100::get2F70, nQXVUNA100::get3081, nQXVUNA100::get3100,
    nQXVUNA100::get3118, nQXVUNA100::get313D, nQXVUNA100::get318F, nQXVUNA100::get3192;
// The number and the function are paired by hand. All entries share one signature, so a number set
// beside the wrong function would still compile; check both halves when adding one. Each
// identifier here has its successor in the strings table below, as 0x2174 has 0x2175.
constexpr tNamedAccessor<tFlagAccessor> kReadFlagAccessors[] = {
    {0x2174, get2174}, {0x29E6, get29E6}, {0x2A09, get2A09}, {0x2A96, get2A96},
    {0x2A98, get2A98}, {0x2F70, get2F70}, {0x3081, get3081}, {0x3100, get3100},
    {0x3118, get3118}, {0x313D, get313D}, {0x318F, get318F}, {0x3192, get3192}};
using nQXVUNA100::get2175, nQXVUNA100::get29E7, nQXVUNA100::get2A0A, nQXVUNA100::get2A97,
    nQXVUNA100::get2A99, nQXVUNA100::get2F71, nQXVUNA100::get3082, nQXVUNA100::get3089,
    nQXVUNA100::get3101, nQXVUNA100::get3119, nQXVUNA100::get313E, nQXVUNA100::get3190,
    nQXVUNA100::get3193;
// Holds the successors of the twelve flag identifiers and also 0x3089, which follows the U32
// identifier 0x3088. A query for such a pair therefore goes through two different gets: the first
// half as a Bool or U32, the second as a string vector.
constexpr tNamedAccessor<tStringsAccessor> kReadStringsAccessors[] = {
    {0x2175, get2175}, {0x29E7, get29E7}, {0x2A0A, get2A0A}, {0x2A97, get2A97},
    {0x2A99, get2A99}, {0x2F71, get2F71}, {0x3082, get3082}, {0x3089, get3089},
    {0x3101, get3101}, {0x3119, get3119}, {0x313E, get313E}, {0x3190, get3190},
    {0x3193, get3193}};
// Write identifiers with operations of their own.
constexpr uint32_t kWriterSampleSizeID = 0x217D;
// Handled by sumWriterCounts, in the way 0x217B is handled by sumReaderCounts on the read side.
constexpr uint32_t kWriterCountsID = 0x217E;
constexpr uint32_t kWriterWidestSampleID = 0x217F;
// What the reader's and writer's widest-sample queries are asked for: every channel of kind 2
// in format 17.
constexpr int32_t kWidestSampleKind = 2;
// Passed together with the kind to both queries, so changing either constant alters the read and
// the write result alike.
constexpr int32_t kWidestSampleFormat = 17;
using nQXVUNA100::get29E8, nQXVUNA100::get29EA, nQXVUNA100::get29EC, nQXVUNA100::get2A84,
    nQXVUNA100::get3084, nQXVUNA100::get30BB, nQXVUNA100::get313F;
// The pairing with the strings table below is looser than on the read side: 0x29E8 has its
// successor 0x29E9 there, but 0x2A84 has no 0x2A85, and 0x3083 stands in the strings table without
// a flag before it.
constexpr tNamedAccessor<tFlagAccessor> kWriteFlagAccessors[] = {
    {0x29E8, get29E8}, {0x29EA, get29EA}, {0x29EC, get29EC}, {0x2A84, get2A84},
    {0x3084, get3084}, {0x30BB, get30BB}, {0x313F, get313F}};
using nQXVUNA100::get29E9, nQXVUNA100::get29EB, nQXVUNA100::get29ED, nQXVUNA100::get3083,
    nQXVUNA100::get3085, nQXVUNA100::get30BC, nQXVUNA100::get3140;
constexpr tNamedAccessor<tStringsAccessor> kWriteStringsAccessors[] = {
    {0x29E9, get29E9}, {0x29EB, get29EB}, {0x29ED, get29ED}, {0x3083, get3083},
    {0x3085, get3085}, {0x30BC, get30BC}, {0x3140, get3140}};

// The empty-name rule, then the attribute the reader or writer owns under the identifier.
template <auto get, class Value>
void ownGet(Task* task, tNames& names, tID id, Value& value, qxerr_Status* status,
            const tEmptyNamePlaces& places)
{
    // The names are checked here and then dropped, since the get below is given the identifier
    // alone.
    requireEmptyNameList(names, status, places.emptyNames);
    getByIdentifier<get>(task, id, value, status);
}
// read and write differ only in whether the reader's or the writer's attribute is fetched. Passed
// as the `get` argument of ownGet, they let both scopes share one function.
template <class A>
constexpr auto read = nQXVUNA100::getReadAttributeValue<A>;
template <class A>
constexpr auto write = nQXVUNA100::getWriteAttributeValue<A>;

// The empty-name rule, then the framework accessor named after the identifier.
template <class Accessor, class Value>
void namedGet(Task* task, tNames& names, Accessor accessor, Value& value, qxerr_Status* status,
              const tEmptyNamePlaces& places)
{
    // Comes first for the same reason as in ownGet: neither the accessor nor anything after it
    // receives the names.
    requireEmptyNameList(names, status, places.emptyNames);
    // The identifier is not a parameter of namedGet, because the caller has already turned it into
    // the accessor.
    callNamedAccessor(task, status, accessor, value);
}

// The empty-name rule, then `operation` on the framework task when the framework status holds
// no error: the cached copies (no framework call at all), the reader's and writer's queries
// and sums.
template <class Operation>
void taskGet(Task* task, tNames& names, qxerr_Status* status, const tEmptyNamePlaces& places,
             Operation&& operation)
{
    requireEmptyNameList(names, status, places.emptyNames);
    // The lambda captures `operation` by reference, and the callers' lambdas capture `value` the
    // same way. All of them must therefore run before the get returns and must not be stored for
    // later.
    onFrameworkTask(task, status, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        // When the status already holds a fatal error the operation is skipped and the result
        // keeps what the caller put in it. The cached copies depend on this test, since their
        // operations are bare assignments that do not look at the status themselves.
        if (frameworkStatus.isNotFatal()) operation(frameworkTask, frameworkStatus);
    });
}
}

void getReadAttributeBool(Task* task, tNames& names, tID id, uint32_t& value,
                          qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // The cached identifier is tested before the table, and the table before the default. A null
    // accessor means the table has no entry, so 0x2174 ends in get2174, while an identifier in
    // neither place is read from the reader as a tU32Attribute.
    if (id == kCachedReadBoolID)
        taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2&) {
            // A plain member copy that cannot report an error, which is why the status parameter
            // is left unnamed.
            value = frameworkTask.cachedReadAttribute4629;
        });
    else if (tFlagAccessor accessor = findAccessor(id, kReadFlagAccessors))
        namedGet(task, names, accessor, value, status, places);
    else
        ownGet<read<tU32Attribute>>(task, names, id, value, status, places);
}

void getReadAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                         qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // The one identifier of this get with its own path; it bypasses the reader and takes the value
    // the framework task holds.
    if (id == kCachedReadI32ID)
        taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2&) {
            // Nothing here refreshes the member, so the result is whatever the task last stored in
            // it.
            value = frameworkTask.cachedWaveformAttributeMode;
        });
    else
        ownGet<read<tI32Attribute>>(task, names, id, value, status, places);
}

void getReadAttributeOffset(Task* task, tNames& names, tID id, int64_t& value,
                            qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // No identifier is singled out, so the empty-name rule and the reader's attribute are all
    // there is to this get.
    ownGet<read<tOffsetAttribute>>(task, names, id, value, status, places);
}

void getReadAttributeSize(Task* task, tNames& names, tID id, uint64_t& value,
                          qxerr_Status* status, const tEmptyNamePlaces& places)
{
    ownGet<read<tU64Attribute>>(task, names, id, value, status, places);
}

void getReadAttributeString(Task* task, tNames& names, tID id, tString& value,
                            qxerr_Status* status, const tEmptyNamePlaces& places)
{
    ownGet<read<tStringAttribute>>(task, names, id, value, status, places);
}

void getReadAttributeStringVtr(Task* task, tNames& names, tID id, tStringVector& value,
                               qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // 0x1823 asks the reader for its channel names. Otherwise the table is searched, so 0x3089
    // ends in get3089, and what is left is read as the reader's own string vector.
    if (id == kReaderNamesID)
        taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
            // The query runs only if requireReader returns true. If it does not, `value` is left
            // unchanged, and the status, passed to the same call, is the place for the reason.
            if (nQXVUNA100::requireReader(frameworkTask, frameworkStatus))
                nQXVUNA100::getReaderChannelNames(frameworkTask, 0, value, frameworkStatus);
        });
    else if (tStringsAccessor accessor = findAccessor(id, kReadStringsAccessors))
        namedGet(task, names, accessor, value, status, places);
    else
        ownGet<read<tStringVectorAttribute>>(task, names, id, value, status, places);
}

void getReadAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                         qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // The four comparisons exclude one another, so their order does not affect the result. Three
    // go through taskGet because they need the framework task itself; 0x3088 fits namedGet, which
    // needs only the accessor.
    if (id == kReaderSampleSizeID)
        taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
            // The result is assigned inside the condition, so without a reader the caller's value
            // is not overwritten.
            if (nQXVUNA100::requireReader(frameworkTask, frameworkStatus))
                value = nQXVUNA100::getReaderRawSampleSizeInBits(frameworkTask, frameworkStatus);
        });
    else if (id == kReaderCountsID)
        taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
            // Differs from its neighbours in two ways: no requireReader call stands before it, and
            // the sum is written through the reference passed in rather than returned.
            nQXVUNA100::sumReaderCounts(frameworkTask, value, frameworkStatus);
        });
    else if (id == kReaderWidestSampleID)
        taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
            // The reader must be confirmed before the query, as for the sample size. The kind and
            // format are fixed here, so a caller cannot ask for other channels or another format
            // through this identifier.
            if (nQXVUNA100::requireReader(frameworkTask, frameworkStatus))
                value = nQXVUNA100::getReaderMaximumScaledDataWidth(
                    frameworkTask, kWidestSampleKind, kWidestSampleFormat, frameworkStatus);
        });
    else if (id == kReadU32AccessorID)
        namedGet(task, names, nQXVUNA100::get3088, value, status, places);
    else
        ownGet<read<tU32Attribute>>(task, names, id, value, status, places);
}

void getReadAttributeU64(Task* task, tNames& names, tID id, uint64_t& value,
                         qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // Same operation as the Size get, tU64Attribute on the reader; a change made to one route
    // probably belongs in both.
    ownGet<read<tU64Attribute>>(task, names, id, value, status, places);
}

void getWriteAttributeBool(Task* task, tNames& names, tID id, uint32_t& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // With no cached identifier to test first, the table lookup opens the chain: 0x29E8 is
    // answered by get29E8, and an identifier without an entry by the writer's tU32Attribute.
    if (tFlagAccessor accessor = findAccessor(id, kWriteFlagAccessors))
        namedGet(task, names, accessor, value, status, places);
    else
        ownGet<write<tU32Attribute>>(task, names, id, value, status, places);
}

void getWriteAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                          qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // Unlike the read I32 get, this one has no cached copy to serve, so each identifier goes to
    // the writer's attribute.
    ownGet<write<tI32Attribute>>(task, names, id, value, status, places);
}

void getWriteAttributeOffset(Task* task, tNames& names, tID id, int64_t& value,
                             qxerr_Status* status, const tEmptyNamePlaces& places)
{
    ownGet<write<tOffsetAttribute>>(task, names, id, value, status, places);
}

void getWriteAttributeSize(Task* task, tNames& names, tID id, uint64_t& value,
                           qxerr_Status* status, const tEmptyNamePlaces& places)
{
    ownGet<write<tU64Attribute>>(task, names, id, value, status, places);
}

void getWriteAttributeStringVtr(Task* task, tNames& names, tID id, tStringVector& value,
                                qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // The table must be searched before the default, because the default accepts any identifier
    // and would otherwise take 0x29E9 and the others listed.
    if (tStringsAccessor accessor = findAccessor(id, kWriteStringsAccessors))
        namedGet(task, names, accessor, value, status, places);
    else
        ownGet<write<tStringVectorAttribute>>(task, names, id, value, status, places);
}

void getWriteAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                          qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // Follows the read U32 get with the writer in place of the reader: 0x217D, 0x217E and 0x217F
    // stand where 0x217A, 0x217B and 0x217C do there.
    if (id == kWriterSampleSizeID)
        taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
            // Asks for the writer, not the reader; if it is refused, the result keeps its earlier
            // content.
            if (nQXVUNA100::requireWriter(frameworkTask, frameworkStatus))
                value = nQXVUNA100::getWriterRawBytesPerSample(frameworkTask, frameworkStatus);
        });
    else if (id == kWriterCountsID)
        taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
            // As with the reader's sum, no requireWriter call comes first, and the function
            // receives both the result and the status to fill.
            nQXVUNA100::sumWriterCounts(frameworkTask, value, frameworkStatus);
        });
    else if (id == kWriterWidestSampleID)
        taskGet(task, names, status, places, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
            // Uses the same kind and format constants as the read side, so the two widths answer
            // the same question about different streams.
            if (nQXVUNA100::requireWriter(frameworkTask, frameworkStatus))
                value = nQXVUNA100::getWriterMaximumScaledDataWidth(
                    frameworkTask, kWidestSampleKind, kWidestSampleFormat, frameworkStatus);
        });
    else
        ownGet<write<tU32Attribute>>(task, names, id, value, status, places);
}

void getWriteAttributeU64(Task* task, tNames& names, tID id, uint64_t& value,
                          qxerr_Status* status, const tEmptyNamePlaces& places)
{
    // Matches the write Size get exactly, down to the attribute type.
    ownGet<write<tU64Attribute>>(task, names, id, value, status, places);
}
}
