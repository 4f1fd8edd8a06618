// The channel scope: the names pass on to the channel templates; a few identifiers have an
// observable, scale-name or framework operation of their own.
#include "qxzertaQOR/attributes/attributeOperation.h"
#include "qxzertaQOR/attributes/getAccessors.h"

#include "qxvuna/genericAttributes.h"
#include "qxzrtfu/taskValues.h"

namespace qxzertaQOR
{
namespace
{
using namespace nQXZEB200;
using nQXVUNA100::tTask;
using nQXVUNA100::tValueOf;
using nQXTRAZ100::tStatus2;

constexpr uint32_t kNamesCountID = 0x2304;
using tNamesTextAccessor = void (*)(tTask*, const nQXZRTS100::tStringList&, tString&, tStatus2&);
constexpr tNamedAccessor<tNamesTextAccessor> kNamesTextAccessors[] = {
    {0x18F5, nQXVUNA100::get18F5}, {0x21E0, nQXVUNA100::get21E0}};
constexpr uint32_t kObservableI32IDs[] = {0x1035, 0x1760, 0x3093};
constexpr uint32_t kChannelNameID = 0x1034;
constexpr uint32_t kScaleNameIDs[] = {0x1188, 0x17E0, 0x189E, 0x303C};

enum class tFamily
{
    plain,
    observable,
    desired,
};

template <class A, tFamily family = tFamily::plain>
void channelGet(Task* task, tNames& names, tID id, tValueOf<A>& value, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](tTask& frameworkTask, tStatus2& frameworkStatus) {
        if constexpr (family == tFamily::observable)
            nQXVUNA100::getChannelObservableAttributeValue<A>(frameworkTask, names, id, value,
                                                              frameworkStatus);
        else if constexpr (family == tFamily::desired)
            nQXVUNA100::getDesiredChannelAttributeValue<A>(frameworkTask, names, id, value,
                                                           frameworkStatus);
        else
            nQXVUNA100::getChannelAttributeValue<A>(frameworkTask, names, id, value,
                                                    frameworkStatus);
    });
}
}

void getChannelAttributeAbsoluteTime(Task* task, tNames& names, tID id, tKQTimeAbsolute& value,
                                     qxerr_Status* status)
{
    channelGet<tAbsoluteTimeAttribute>(task, names, id, value, status);
}

void getChannelAttributeBool(Task* task, tNames& names, tID id, uint32_t& value,
                             qxerr_Status* status)
{
    if (id == kNamesCountID)
        callNamedAccessor(task, status, nQXVUNA100::get2304, names, value);
    else
        channelGet<tU32Attribute>(task, names, id, value, status);
}

void getChannelAttributeF64(Task* task, tNames& names, tID id, double& value,
                            qxerr_Status* status)
{
    channelGet<tF64Attribute>(task, names, id, value, status);
}

void getChannelAttributeF64Vtr(Task* task, tNames& names, tID id, tF64s& value,
                               qxerr_Status* status)
{
    channelGet<tF64VectorAttribute>(task, names, id, value, status);
}

void getChannelAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                            qxerr_Status* status)
{
    if (isListed(id, kObservableI32IDs))
        channelGet<tI32Attribute, tFamily::observable>(task, names, id, value, status);
    else
        channelGet<tI32Attribute>(task, names, id, value, status);
}

void getChannelAttributeI32Vtr(Task* task, tNames& names, tID id, tI32s& value,
                               qxerr_Status* status)
{
    channelGet<tI32VectorAttribute>(task, names, id, value, status);
}

void getChannelAttributeString(Task* task, tNames& names, tID id, tString& value,
                               qxerr_Status* status)
{
    if (id == kChannelNameID)
        channelGet<tChannelNameAttribute, tFamily::observable>(task, names, id, value, status);
    else if (isListed(id, kScaleNameIDs))
        channelGet<tScaleNameAttribute>(task, names, id, value, status);
    else if (tNamesTextAccessor accessor = findAccessor(id, kNamesTextAccessors))
        callNamedAccessor(task, status, accessor, names, value);
    else
        channelGet<tStringAttribute>(task, names, id, value, status);
}

void getChannelAttributeStringVtr(Task* task, tNames& names, tID id, tStringVector& value,
                                  qxerr_Status* status)
{
    channelGet<tStringVectorAttribute>(task, names, id, value, status);
}

void getChannelAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                            qxerr_Status* status)
{
    channelGet<tU32Attribute>(task, names, id, value, status);
}

void getChannelAttributeU32Vtr(Task* task, tNames& names, tID id, tU32s& value,
                               qxerr_Status* status)
{
    channelGet<tU32VectorAttribute>(task, names, id, value, status);
}

void getDesiredChannelAttributeF64(Task* task, tNames& names, tID id, double& value,
                                   qxerr_Status* status)
{
    channelGet<tF64Attribute, tFamily::desired>(task, names, id, value, status);
}

void getDesiredChannelAttributeI32(Task* task, tNames& names, tID id, int32_t& value,
                                   qxerr_Status* status)
{
    channelGet<tI32Attribute, tFamily::desired>(task, names, id, value, status);
}

void getDesiredChannelAttributeU32(Task* task, tNames& names, tID id, uint32_t& value,
                                   qxerr_Status* status)
{
    channelGet<tU32Attribute, tFamily::desired>(task, names, id, value, status);
}
}
