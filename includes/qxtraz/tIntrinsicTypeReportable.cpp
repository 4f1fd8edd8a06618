#include "qxtraz/tIntrinsicTypeReportable.h"

namespace nQXTRAZ100
{
namespace
{
const nQXKEL100::tClass i64ReportableClass(tI64Reportable::___classID,
                                           nQXKEL100::newInstanceOf<tI64Reportable>);
}

template <>
const nQXKEL100::tClass& tIntrinsicTypeReportable<long long>::staticGetClass()
{
    return i64ReportableClass;
}
}
