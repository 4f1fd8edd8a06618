/*
 * Gives the two description classes their run-time identity and fills in the discrete-range one.
 * Each class has an id, a class object pairing that id with a function that makes instances, and a
 * cast that answers for the class and its base. The range constructor builds on the helpers that
 * add enum items, passing one status through all its steps.
 */
#include "qxtraz/tGenericStatusDescription.h"

#include "qxtraz/statusDescriptions.h"
#include "qxtrazu/tPropertyReportables.h"

namespace qxzertaQOR
{
namespace nQXTORVIK_1_0
{
const nQXKEL100::tClassID tGenericStatusDescription::___classID = {
    200, "qxzertaQOR::nQXTORVIK_1_0::tGenericStatusDescription"};
const nQXKEL100::tClassID tDiscreteRangeErrorDescription<int32_t>::___classID = {
    201, "qxzertaQOR::nQXTORVIK_1_0::tDiscreteRangeErrorDescription<long>"};

namespace
{
// The class objects stand after the ids they take, since objects at namespace scope in one file
// are initialised in the order of their definitions.
const nQXKEL100::tClass genericClass(tGenericStatusDescription::___classID,
                                     nQXKEL100::newInstanceOf<tGenericStatusDescription>);
const nQXKEL100::tClass discreteRangeClass(tDiscreteRangeErrorDescription<int32_t>::___classID,
                                           nQXKEL100::newInstanceOf<tDiscreteRangeErrorDescription<int32_t>>);
}

const nQXKEL100::tClass& tGenericStatusDescription::staticGetClass() { return genericClass; }
const nQXKEL100::tClass& tGenericStatusDescription::getClass() const { return genericClass; }

void* tGenericStatusDescription::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<tGenericStatusDescription, nQXTRAZ100::tStatus2Description>(this, id);
}

// For value 7 and allowed values 1 and 2, usage 43 names property 4645, usage 36 holds 7 and usage
// 19 holds 1 and 2. The two helpers add nothing once the status is fatal, so an error in an early
// step leaves the later items out.
tDiscreteRangeErrorDescription<int32_t>::tDiscreteRangeErrorDescription(const int32_t& value,
                                                                        const int32_t* allowed,
                                                                        uint32_t count,
                                                                        nQXTRAZ100::tStatus2& status)
    : tGenericStatusDescription(status)
{
    addReportItem(qxtraz::kUsageAttributeID,
                  nQXTRAZ100::tPropertyIDReportable(kDiscreteRangeProperty, status), status);
    qxtraz::addEnumPropertyReportItem(value, *this, status);
    qxtraz::addEnumListPropertyReportItem(allowed, count, *this, status);
}

const nQXKEL100::tClass& tDiscreteRangeErrorDescription<int32_t>::staticGetClass()
{
    return discreteRangeClass;
}

const nQXKEL100::tClass& tDiscreteRangeErrorDescription<int32_t>::getClass() const
{
    return discreteRangeClass;
}

void* tDiscreteRangeErrorDescription<int32_t>::___CPPKRLDynamicCast(const nQXKEL100::tClassID& id)
{
    return nQXKEL100::castAmong<tDiscreteRangeErrorDescription<int32_t>, tGenericStatusDescription>(this, id);
}
}
}
