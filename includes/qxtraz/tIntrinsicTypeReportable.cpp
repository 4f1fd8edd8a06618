/*
 * Ties the 64-bit integer and wide string report items to their run-time class objects, each
 * pairing a class id with a function making instances; getClass and clone reach them through
 * staticGetClass.
 */
#include "qxtraz/tIntrinsicTypeReportable.h"

namespace nQXTRAZ100
{
namespace
{
const nQXKEL100::tClass i64ReportableClass(tI64Reportable::___classID,
                                           nQXKEL100::newInstanceOf<tI64Reportable>);
const nQXKEL100::tClass wideStringReportableClass(tWideStringReportable::___classID,
                                                  nQXKEL100::newInstanceOf<tWideStringReportable>);
}

template <>
const nQXKEL100::tClass& tIntrinsicTypeReportable<long long>::staticGetClass()
{
    return i64ReportableClass;
}
}

namespace nQXTRAZ100
{
template <>
const nQXKEL100::tClass& tIntrinsicTypeReportable<nQXZRTS100::tString>::staticGetClass()
{
    return wideStringReportableClass;
}
}
