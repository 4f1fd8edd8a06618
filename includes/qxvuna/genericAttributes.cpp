/*
 * Reads one value from an attribute that exists in several copies, and reports an error when the
 * copies disagree. The exported gets only choose how a copy is viewed and which of its values
 * counts. The channel and timing paths then verify the task, fetch a list and share one hand-over
 * step, while the device path runs the same walk but decides for itself what to hand over. The
 * status passes through each stage, and an error in it stops the walk. Template bodies live here
 * and not in the header, so callers can link only the combinations instantiated at the end.
 */
#include "qxvuna/genericAttributes.h"

#include "qxerr/errorCodes.h"
#include "qxtraz/frameworkRaise.h"
#include "qxtraz/statusDescriptions.h"
#include "qxzeb/attributeEquality.h"
#include "qxvuna/valueCopies.h"

#include <algorithm>
#include <iterator>
#include <utility>

namespace nQXVUNA100
{
namespace
{
// Both ends belong to the range, so a lone identifier is written twice, as in {0x587, 0x587}.
struct tIDRange
{
    uint32_t first;
    uint32_t last;  // inclusive
};

// 228 identifiers in 69 ranges, in ascending order.
constexpr tIDRange kTriggerAttributes[] = {
    {0x584, 0x585}, {0x587, 0x587}, {0x590, 0x592}, {0x1350, 0x1350},
    {0x1360, 0x1360}, {0x1362, 0x1362}, {0x1365, 0x1366}, {0x1368, 0x1369},
    {0x1370, 0x1371}, {0x1373, 0x1376}, {0x1379, 0x1379}, {0x1380, 0x1381},
    {0x1384, 0x1384}, {0x1386, 0x1386}, {0x1388, 0x1388}, {0x1392, 0x1393},
    {0x1395, 0x1398}, {0x1400, 0x1404}, {0x1407, 0x1407}, {0x1410, 0x1411},
    {0x1414, 0x1415}, {0x1417, 0x1417}, {0x1419, 0x1419}, {0x1421, 0x1424},
    {0x1426, 0x1429}, {0x1430, 0x1430}, {0x1434, 0x1434}, {0x1437, 0x1438},
    {0x1445, 0x1445}, {0x1448, 0x1449}, {0x1451, 0x1451}, {0x1483, 0x1484},
    {0x1603, 0x1603}, {0x1615, 0x1616}, {0x1645, 0x1648}, {0x174E, 0x174E},
    {0x1855, 0x185B}, {0x18C8, 0x18C8}, {0x18FA, 0x18FA}, {0x18FC, 0x18FC},
    {0x1900, 0x1900}, {0x190F, 0x190F}, {0x1939, 0x193A}, {0x1957, 0x195A},
    {0x1976, 0x197B}, {0x216F, 0x2170}, {0x2186, 0x2188}, {0x21C2, 0x21C3},
    {0x2223, 0x2231}, {0x2233, 0x2238}, {0x227B, 0x228A}, {0x2292, 0x2292},
    {0x22B7, 0x22B9}, {0x22DC, 0x22E1}, {0x22F4, 0x22F8}, {0x2AA3, 0x2AAB},
    {0x2EC1, 0x2EC2}, {0x2ED7, 0x2EDB}, {0x2EE1, 0x2EF9}, {0x2EFF, 0x2F03},
    {0x2F1E, 0x2F20}, {0x2F7F, 0x2F80}, {0x3036, 0x3036}, {0x311A, 0x312A},
    {0x312D, 0x312E}, {0x3130, 0x3130}, {0x3132, 0x3133}, {0x3135, 0x3135},
    {0x314A, 0x314A},
};
// Adding or removing a range means changing this count. Only the count is checked here: the
// ascending order, which the binary search relies on, has to be kept by hand.
static_assert(std::size(kTriggerAttributes) == 69, "69 ranges of trigger attributes");
}

// Searches by the ends of the ranges, then checks the start of the one found. For 0x1375 the first
// range ending at or after it is {0x1373, 0x1376}, which starts early enough, so the answer is
// true. For 0x1351 it is {0x1360, 0x1360}, which starts too late, so the answer is false.
bool isTriggerAttribute(uint32_t id)
{
    // The first range that does not end before `id`.
    const tIDRange* found = std::lower_bound(
        std::begin(kTriggerAttributes), std::end(kTriggerAttributes), id,
        [](const tIDRange& range, uint32_t value) { return range.last < value; });
    // An identifier above 0x314A finds no range, so the end must be ruled out before `found` is
    // dereferenced.
    return found != std::end(kTriggerAttributes) && found->first <= id;
}
}

namespace nQXVUNA100
{
namespace
{
using nQXTRAZ100::tStatus2;
using nQXZEB200::iAttribute;
using nQXZEB200::tAttribute;
using nQXZEB200::tAttributeObservable;

// Goes with the fixed lines below into placeAt, so those reports keep their place when the code
// here moves.
constexpr const char* kFile = "genericAttributes.cpp";
// The prescribed lines of the timing get's reports.
constexpr uint32_t kTimingListAllocationLine = 1398;
constexpr uint32_t kTimingDifferenceLine = 1463;

// How a copy is taken: as the plain class, as the observable class or else the plain one,
// or as the observable class only.
enum class tView
{
    plain,
    observableOrPlain,
    observableOnly,
};

// Which value of a copy counts.
enum class tValue
{
    actual,  // refreshed by the copy's retrieval strategy first
    // Read as it stands, without touching the status.
    desired,
};

// Left undefined on purpose: a class that is not a tAttribute<T, S> stops the build instead of
// getting a wrong observable class.
template <class A>
struct tClasses;
// Takes T and S back out of the plain class, so callers name only that class and the observable
// one follows from it.
template <class T, class S>
struct tClasses<tAttribute<T, S>>
{
    using tObservable = tAttributeObservable<T, S>;
};

// The copy as the instance's class, or null with the bare -89000 (unless an error stands).
template <class A, tView view>
A* viewAs(iAttribute* attribute, tStatus2& status)
{
    // A null copy skips both casts and ends in the same report as a copy of the wrong class.
    if (attribute != nullptr)
    {
        // An ordinary `if`, so this block is compiled for the plain view too. Each A therefore
        // needs a tClasses match, even where the observable class is never asked for.
        if (view != tView::plain)
        {
            using tObservable = typename tClasses<A>::tObservable;
            // dynamicCast returns a void pointer, so it must first be cast to the very class whose
            // ID was asked for. The return then converts it to A*, with any base adjustment that
            // needs.
            if (void* observable = attribute->dynamicCast(&tObservable::___classID))
                return static_cast<tObservable*>(observable);
        }
        // With observableOrPlain this is reached only after the observable class was refused. With
        // observableOnly it is skipped, so a plain copy falls through to the error.
        if (view != tView::observableOnly)
            if (void* plain = attribute->dynamicCast(&A::___classID)) return static_cast<A*>(plain);
    }
    qxerr::raiseBare(status, qxerr::kInterfaceNotSupported);
    return nullptr;
}

// Returns a reference into the attribute itself, so nothing is copied until the walk decides to
// keep the value.
template <class A, tValue value>
const tValueOf<A>& valueOf(A& attribute, tStatus2& status)
{
    if constexpr (value == tValue::actual)
    {
        // The refresh may leave an error in the status. The value is returned all the same, and
        // the caller has to look at the status before relying on it.
        attribute._invokeRetrievalStrategy(status);
        return attribute.actualValue;
    }
    else
    {
        return attribute.desiredValue;
    }
}

// With both flags false no value was kept: the list was empty, an error already stood, or the
// first copy was null, of the wrong class or could not be copied. `differed` is set only once
// `taken` is.
struct tWalk
{
    bool taken = false;     // the first copy's value is in the working copy
    bool differed = false;  // a later copy holds another value
};

// The one walk of every family: the first copy's value into `working`, then each further
// copy compared with it, until the first difference or error.
template <class A, tView view, tValue value, class Container>
tWalk walk(const Container& attributes, tValueOf<A>& working, tStatus2& status)
{
    // With copies 5, 5, 7, 5 the working value becomes 5, the second copy agrees, the third sets
    // `differed` and ends the walk, and the fourth is neither refreshed nor compared.
    tWalk result;
    for (iAttribute* attribute : attributes)
    {
        // Tested before each copy is touched, so an error from the previous copy's refresh ends
        // the walk here, and one that stood on entry leaves both flags false.
        if (status.isFatal()) break;
        A* typed = viewAs<A, view>(attribute, status);
        if (typed == nullptr) break;
        const tValueOf<A>& seen = valueOf<A, value>(*typed, status);
        if (!result.taken)
        {
            working = seen;
            if (copyFailed(working))
            {
                // Leaves before `taken` is set, so the device get does not hand over a value that
                // was not copied whole.
                qxerr::raise(status, qxerr::kAllocationFailed, QX_HERE);
                break;
            }
            // Set even when this copy's refresh failed. The device get relies on that to keep the
            // first value; the channel and timing gets drop it because they test the status.
            result.taken = true;
        }
        else if (status.isNotFatal() && !nQXZEB200::attributeValuesEqual(seen, working))
        {
            // Reached only while no error stands. A copy whose refresh failed is not compared, so
            // the caller sees the refresh's error and not a difference.
            result.differed = true;
            break;
        }
    }
    return result;
}

// The end of a channel or timing get: nothing read from a list that reported success with no
// attribute is a missing attribute; a value is handed over only when no error stands.
template <class A, tView view, tValue value, class Report>
void walkAndHandOver(const tAttributeList& attributes, tValueOf<A>& output, tStatus2& status,
                     Report reportDifference)
{
    // An error from the lookup is kept as it is, and an empty list that came with it is not
    // reported as a missing attribute.
    if (status.isFatal()) return;
    if (attributes.empty())
    {
        qxerr::raiseBare(status, qxerr::kInterfaceNotSupported);
        return;
    }
    // Collects the value away from `output`, which stays untouched if a later copy differs or
    // fails.
    tValueOf<A> working{};
    if (walk<A, view, value>(attributes, working, status).differed) reportDifference();
    // Comes after the difference report, whose error blocks the hand-over. The working copy is not
    // used again, so it can be moved from.
    if (status.isNotFatal()) output = std::move(working);
}

template <class A, tView view, tValue value>
void channelGet(tTask& task, const nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id,
                tValueOf<A>& output, tStatus2& status)
{
    // Verification comes before the lookup, and there is no early return on an error, unlike in
    // timingGet.
    verifyAttributes(task, status);
    tAttributeList attributes;
    getChannelAttributeList(task, id, names, attributes, status);
    // The list records a failed allocation in itself, so it has to be turned into an error here.
    // Otherwise a short list could pass for a complete one. An earlier error takes precedence.
    if (attributes.allocationFailed() && status.isNotFatal())
        qxerr::raise(status, qxerr::kAllocationFailed, QX_HERE);
    // The code says how many names the caller gave, not how many channels they stood for.
    walkAndHandOver<A, view, value>(attributes, output, status, [&] {
        // Called only after a difference, which the walk records only while no error stands, so
        // the code chosen here hides no earlier error.
        if (names.empty())
            qxtraz::setStatusWithAttributeID(id, qxerr::kChannelsDifferInTask, QX_HERE, status);
        else if (names.size() == 1)
            qxtraz::setStatusWithAttributeID(id, qxerr::kChannelsDifferInName, QX_HERE, status);
        else
            qxtraz::setStatusWithAttributeID(id, qxerr::kChannelsDifferInNames, QX_HERE, status);
    });
}

template <class A, tView view, tValue value>
void timingGet(tTask& task, const nQXZRTS100::tStringList& names, nQXZRTA100::tAttributeID id,
               tValueOf<A>& output, tStatus2& status)
{
    if (status.isFatal()) return;
    verifyAttributes(task, status);
    tAttributeList attributes;
    // The identifier alone picks the timing object; the names go to either lookup unchanged. For
    // example, 4932 is 0x1344, which falls between the ranges ending at 0x592 and starting at
    // 0x1350, so it is looked up in the clock master.
    if (isTriggerAttribute(id))
        getTriggerMasterTimingAttributePtrList(task, names, id, attributes, status);
    else
        getClockMasterTimingAttributePtrList(task, names, id, attributes, status);
    if (attributes.allocationFailed() && status.isNotFatal())
        qxerr::raise(status, qxerr::kAllocationFailed,
                     qxerr::placeAt(kFile, kTimingListAllocationLine));
    // One code serves every difference here, however many names were given.
    walkAndHandOver<A, view, value>(attributes, output, status, [&] {
        qxtraz::setStatusWithAttributeID(id, qxerr::kTimingObjectsDiffer,
                                         qxerr::placeAt(kFile, kTimingDifferenceLine), status);
    });
}
}

template <class A>
void getChannelAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                              nQXZRTA100::tAttributeID id, tValueOf<A>& value, tStatus2& status)
{
    channelGet<A, tView::plain, tValue::actual>(task, names, id, value, status);
}

template <class A>
void getChannelObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                        nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                                        tStatus2& status)
{
    channelGet<A, tView::observableOrPlain, tValue::actual>(task, names, id, value, status);
}

// The task is still verified first, although the values themselves are not refreshed.
template <class A>
void getDesiredChannelAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                     nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                                     tStatus2& status)
{
    channelGet<A, tView::plain, tValue::desired>(task, names, id, value, status);
}

template <class A>
void getTimingAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                             nQXZRTA100::tAttributeID id, tValueOf<A>& value, tStatus2& status)
{
    timingGet<A, tView::plain, tValue::actual>(task, names, id, value, status);
}

// Has no fallback to the plain class, unlike the channel counterpart: a copy that is not
// observable fails the get.
template <class A>
void getTimingObservableAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                       nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                                       tStatus2& status)
{
    timingGet<A, tView::observableOnly, tValue::actual>(task, names, id, value, status);
}

template <class A>
void getDesiredTimingAttributeValue(tTask& task, const nQXZRTS100::tStringList& names,
                                    nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                                    tStatus2& status)
{
    timingGet<A, tView::plain, tValue::desired>(task, names, id, value, status);
}

// The first device's value is handed over as soon as it is read and stays whatever follows.
template <class A>
void getDeviceAttributeValue(tTask& task, nQXZRTA100::tAttributeID id, tValueOf<A>& value,
                             tStatus2& status)
{
    verifyAttributes(task, status);
    tAttributeVector attributes;
    // An empty result is not tested for: the walk then takes nothing, `value` keeps what it held
    // and no error is raised here.
    getDeviceAttributePtrVtr(task, id, attributes, status);
    tValueOf<A> working{};
    const tWalk walked = walk<A, tView::plain, tValue::actual>(attributes, working, status);
    // Depends on `taken` and not on the status, and comes before the difference is reported.
    // Devices holding 3 and 4 give the caller 3 together with the error.
    if (walked.taken) value = std::move(working);
    if (walked.differed)
        qxtraz::setStatusWithAttributeID(id, qxerr::kDevicesDiffer, QX_HERE, status);
}

using namespace nQXZEB200;
// Instantiates one family for one attribute class. A pair that is not listed compiles against the
// header but does not link, so a new use needs a line here.
#define QX_GET(family, A) \
    template void family<A>(tTask&, const nQXZRTS100::tStringList&, nQXZRTA100::tAttributeID, \
                            tValueOf<A>&, tStatus2&);
QX_GET(getChannelAttributeValue, tAbsoluteTimeAttribute)
QX_GET(getChannelAttributeValue, tU32Attribute)
QX_GET(getChannelAttributeValue, tF64Attribute)
QX_GET(getChannelAttributeValue, tF64VectorAttribute)
QX_GET(getChannelAttributeValue, tI32Attribute)
QX_GET(getChannelObservableAttributeValue, tI32Attribute)
QX_GET(getChannelAttributeValue, tI32VectorAttribute)
QX_GET(getChannelAttributeValue, tStringAttribute)
QX_GET(getChannelAttributeValue, tScaleNameAttribute)
QX_GET(getChannelObservableAttributeValue, tChannelNameAttribute)
QX_GET(getChannelAttributeValue, tStringVectorAttribute)
QX_GET(getChannelAttributeValue, tU32VectorAttribute)
QX_GET(getDesiredChannelAttributeValue, tF64Attribute)
QX_GET(getDesiredChannelAttributeValue, tI32Attribute)
QX_GET(getDesiredChannelAttributeValue, tU32Attribute)
QX_GET(getTimingAttributeValue, tAbsoluteTimeAttribute)
QX_GET(getTimingAttributeValue, tU32Attribute)
QX_GET(getTimingAttributeValue, tF64Attribute)
QX_GET(getTimingObservableAttributeValue, tF64Attribute)
QX_GET(getTimingAttributeValue, tF64VectorAttribute)
QX_GET(getTimingAttributeValue, tI32Attribute)
QX_GET(getTimingObservableAttributeValue, tI32Attribute)
QX_GET(getTimingAttributeValue, tI32VectorAttribute)
QX_GET(getTimingAttributeValue, tStringAttribute)
QX_GET(getTimingObservableAttributeValue, tStringAttribute)
QX_GET(getTimingObservableAttributeValue, tChannelNameAttribute)
QX_GET(getTimingAttributeValue, tStringVectorAttribute)
QX_GET(getTimingAttributeValue, tU64Attribute)
QX_GET(getDesiredTimingAttributeValue, tF64Attribute)
QX_GET(getDesiredTimingAttributeValue, tU32Attribute)
#undef QX_GET

#define QX_DEVICE_GET(A) \
    template void getDeviceAttributeValue<A>(tTask&, nQXZRTA100::tAttributeID, tValueOf<A>&, \
                                             tStatus2&);
QX_DEVICE_GET(tU32Attribute)
QX_DEVICE_GET(tF64Attribute)
QX_DEVICE_GET(tI32Attribute)
QX_DEVICE_GET(tU64Attribute)
QX_DEVICE_GET(tStringVectorAttribute)
#undef QX_DEVICE_GET
}
