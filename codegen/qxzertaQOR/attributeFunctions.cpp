// generated - do not edit: written by tools/codegen/generate.py from codegen/tables/attributeFunctions.json
// Attribute gets, resets and sets: the value of an attribute of a task, of its channels, devices, timing, buffer, reader or writer, its return to the default, and a new value for it.
#include "qxzertaQOR.h"
#include "qxerr/raise.h"
#include "qxzertaQOR/boundary/adapters.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzertaQOR/attributes/getAccessors.h"
#include "qxzertaQOR/attributes/resetAccessors.h"
#include "qxzertaQOR/attributes/setAccessors.h"

namespace
{
constexpr const char* kFile = "attributeFunctions.cpp";
// Raise places shared by every export of the family: each reports this line.
constexpr uint32_t kEmptyNameListLine = __LINE__;
}

QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getBufferAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint64_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tBufferPlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
        QX_HERE,  // refused
    };
    qxzertaQOR::getBufferAttributeSize(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxzertaQOR_AbsoluteTime* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::TimeOutput valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getChannelAttributeAbsoluteTime(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
    valueArg.handBack(status);
}

QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getChannelAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::FlagByteResult result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getChannelAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT double qxzertaQOR_getChannelAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0.0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<double> result;
    if (!taskArg.check(status, QX_HERE)) return 0.0;
    if (!namesArg.check(status, QX_HERE)) return 0.0;
    if (!taskArg.make(status, QX_HERE)) return 0.0;
    if (!namesArg.make(status, QX_HERE)) return 0.0;
    if (!taskArg.convert(status, QX_HERE)) return 0.0;
    if (!namesArg.convert(status, QX_HERE)) return 0.0;
    qxzertaQOR::getChannelAttributeF64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderF64* values, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::BulkItemAdderOutput<double> valuesArg(values);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valuesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valuesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getChannelAttributeF64Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valuesArg.helper(), status);
    valuesArg.handBack(status);
}

QXZERTAQOR_EXPORT int32_t qxzertaQOR_getChannelAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<int32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getChannelAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderI32* values, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ItemByItemAdderOutput<int32_t> valuesArg(values);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valuesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valuesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getChannelAttributeI32Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valuesArg.helper(), status);
    valuesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, StringObject* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::StringObjectOutput valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getChannelAttributeString(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
    valueArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderString* values, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringVector> valuesArg(values);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valuesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valuesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getChannelAttributeStringVtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valuesArg.helper(), status);
    valuesArg.handBack(status);
}

QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getChannelAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getChannelAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_getChannelAttributeU32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderU32* values, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ItemByItemAdderOutput<uint32_t> valuesArg(values);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valuesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valuesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getChannelAttributeU32Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valuesArg.helper(), status);
    valuesArg.handBack(status);
}

QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getDeviceAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::FlagByteResult result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getDeviceAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT double qxzertaQOR_getDeviceAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0.0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<double> result;
    if (!taskArg.check(status, QX_HERE)) return 0.0;
    if (!namesArg.check(status, QX_HERE)) return 0.0;
    if (!taskArg.make(status, QX_HERE)) return 0.0;
    if (!namesArg.make(status, QX_HERE)) return 0.0;
    if (!taskArg.convert(status, QX_HERE)) return 0.0;
    if (!namesArg.convert(status, QX_HERE)) return 0.0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getDeviceAttributeF64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT int32_t qxzertaQOR_getDeviceAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<int32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getDeviceAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getDeviceAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint64_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getDeviceAttributeSize(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_getDeviceAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderString* values, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringVector> valuesArg(values);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valuesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valuesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getDeviceAttributeStringVtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valuesArg.helper(), status, places);
    valuesArg.handBack(status);
}

QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getDeviceAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getDeviceAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getTaskAttributeBool(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::FlagByteResult result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getTaskAttributeBool(taskArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT int32_t qxzertaQOR_getTaskAttributeI32(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<int32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getTaskAttributeI32(taskArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_getTaskAttributeString(qxzertaQOR_Task* task, uint32_t attribute, StringObject* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::StringObjectOutput valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getTaskAttributeString(taskArg.helper(), attributeArg.helper(), valueArg.helper(), status);
    valueArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_getTaskAttributeStringVtr(qxzertaQOR_Task* task, uint32_t attribute, ItemAdderString* values, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringVector> valuesArg(values);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!valuesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valuesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getTaskAttributeStringVtr(taskArg.helper(), attributeArg.helper(), valuesArg.helper(), status);
    valuesArg.handBack(status);
}

QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getTaskAttributeU32(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getTaskAttributeU32(taskArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_getTimingAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxzertaQOR_AbsoluteTime* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::TimeOutput valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getTimingAttributeAbsoluteTime(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
    valueArg.handBack(status);
}

QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getTimingAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::FlagByteResult result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getTimingAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT double qxzertaQOR_getTimingAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0.0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<double> result;
    if (!taskArg.check(status, QX_HERE)) return 0.0;
    if (!namesArg.check(status, QX_HERE)) return 0.0;
    if (!taskArg.make(status, QX_HERE)) return 0.0;
    if (!namesArg.make(status, QX_HERE)) return 0.0;
    if (!taskArg.convert(status, QX_HERE)) return 0.0;
    if (!namesArg.convert(status, QX_HERE)) return 0.0;
    qxzertaQOR::getTimingAttributeF64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_getTimingAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderF64* values, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::BulkItemAdderOutput<double> valuesArg(values);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valuesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valuesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getTimingAttributeF64Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valuesArg.helper(), status);
    valuesArg.handBack(status);
}

QXZERTAQOR_EXPORT int32_t qxzertaQOR_getTimingAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<int32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getTimingAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_getTimingAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderI32* values, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ItemByItemAdderOutput<int32_t> valuesArg(values);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valuesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valuesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getTimingAttributeI32Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valuesArg.helper(), status);
    valuesArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_getTimingAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, StringObject* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::StringObjectOutput valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getTimingAttributeString(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
    valueArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_getTimingAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderString* values, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringVector> valuesArg(values);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valuesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valuesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::getTimingAttributeStringVtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valuesArg.helper(), status);
    valuesArg.handBack(status);
}

QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getTimingAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getTimingAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getTimingAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint64_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getTimingAttributeU64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getReadAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::FlagByteResult result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getReadAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT int32_t qxzertaQOR_getReadAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<int32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getReadAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT int64_t qxzertaQOR_getReadAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<int64_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getReadAttributeOffset(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getReadAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint64_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getReadAttributeSize(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_getReadAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, StringObject* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::StringObjectOutput valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getReadAttributeString(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
    valueArg.handBack(status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_getReadAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderString* values, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringVector> valuesArg(values);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valuesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valuesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getReadAttributeStringVtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valuesArg.helper(), status, places);
    valuesArg.handBack(status);
}

QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getReadAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getReadAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getReadAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint64_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getReadAttributeU64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT uint8_t qxzertaQOR_getWriteAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::FlagByteResult result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getWriteAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT int32_t qxzertaQOR_getWriteAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<int32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getWriteAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT int64_t qxzertaQOR_getWriteAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<int64_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getWriteAttributeOffset(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getWriteAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint64_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getWriteAttributeSize(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_getWriteAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, ItemAdderString* values, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ItemAdderOutput<nQXZRTS100::tStringVector> valuesArg(values);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valuesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valuesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getWriteAttributeStringVtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valuesArg.helper(), status, places);
    valuesArg.handBack(status);
}

QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getWriteAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getWriteAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT uint64_t qxzertaQOR_getWriteAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint64_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::getWriteAttributeU64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status, places);
    return result.result();
}

QXZERTAQOR_EXPORT double qxzertaQOR_getDesiredChannelAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0.0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<double> result;
    if (!taskArg.check(status, QX_HERE)) return 0.0;
    if (!namesArg.check(status, QX_HERE)) return 0.0;
    if (!taskArg.make(status, QX_HERE)) return 0.0;
    if (!namesArg.make(status, QX_HERE)) return 0.0;
    if (!taskArg.convert(status, QX_HERE)) return 0.0;
    if (!namesArg.convert(status, QX_HERE)) return 0.0;
    qxzertaQOR::getDesiredChannelAttributeF64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT int32_t qxzertaQOR_getDesiredChannelAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<int32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getDesiredChannelAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getDesiredChannelAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getDesiredChannelAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT double qxzertaQOR_getDesiredTimingAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0.0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<double> result;
    if (!taskArg.check(status, QX_HERE)) return 0.0;
    if (!namesArg.check(status, QX_HERE)) return 0.0;
    if (!taskArg.make(status, QX_HERE)) return 0.0;
    if (!namesArg.make(status, QX_HERE)) return 0.0;
    if (!taskArg.convert(status, QX_HERE)) return 0.0;
    if (!namesArg.convert(status, QX_HERE)) return 0.0;
    qxzertaQOR::getDesiredTimingAttributeF64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT uint32_t qxzertaQOR_getDesiredTimingAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return 0;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::ValueResult<uint32_t> result;
    if (!taskArg.check(status, QX_HERE)) return 0;
    if (!namesArg.check(status, QX_HERE)) return 0;
    if (!taskArg.make(status, QX_HERE)) return 0;
    if (!namesArg.make(status, QX_HERE)) return 0;
    if (!taskArg.convert(status, QX_HERE)) return 0;
    if (!namesArg.convert(status, QX_HERE)) return 0;
    qxzertaQOR::getDesiredTimingAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), result.helper(), status);
    return result.result();
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetBufferAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tBufferPlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
        QX_HERE,  // refused
    };
    qxzertaQOR::resetBufferAttributeSize(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetChannelAttributeAbsoluteTime(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetChannelAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetChannelAttributeF64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetChannelAttributeF64Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetChannelAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetChannelAttributeI32Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetChannelAttributeString(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetChannelAttributeStringVtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetChannelAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetChannelAttributeU32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetChannelAttributeU32Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetDeviceAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetDeviceAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetDeviceAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetDeviceAttributeF64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetDeviceAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetDeviceAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetDeviceAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetDeviceAttributeSize(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetDeviceAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetDeviceAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTaskAttributeBool(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTaskAttributeBool(taskArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTaskAttributeI32(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTaskAttributeI32(taskArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTaskAttributeString(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTaskAttributeString(taskArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTaskAttributeStringVtr(qxzertaQOR_Task* task, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTaskAttributeStringVtr(taskArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTimingAttributeAbsoluteTime(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTimingAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTimingAttributeF64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTimingAttributeF64Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTimingAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTimingAttributeI32Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTimingAttributeString(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTimingAttributeStringVtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTimingAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetTimingAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::resetTimingAttributeU64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetReadAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetReadAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetReadAttributeOffset(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetReadAttributeSize(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetReadAttributeString(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetReadAttributeStringVtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetReadAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetReadAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetReadAttributeU64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetWriteAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetWriteAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_resetWriteAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::resetWriteAttributeOffset(taskArg.helper(), namesArg.helper(), attributeArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setBufferAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint64_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<uint64_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tBufferPlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
        QX_HERE,  // refused
    };
    qxzertaQOR::setBufferAttributeSize(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const qxzertaQOR_AbsoluteTime* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::TimeInput valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setChannelAttributeAbsoluteTime(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint8_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::FlagByte valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setChannelAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, double value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<double> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setChannelAttributeF64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewF64* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::NumericView<double> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setChannelAttributeF64Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<int32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setChannelAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewI32* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::NumericView<int32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setChannelAttributeI32Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const char* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Utf8String valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setChannelAttributeString(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewString* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringVector> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setChannelAttributeStringVtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<uint32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setChannelAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setChannelAttributeU32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewU32* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::NumericView<uint32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setChannelAttributeU32Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setDeviceAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint8_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::FlagByte valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setDeviceAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setDeviceAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, double value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<double> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setDeviceAttributeF64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setDeviceAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<int32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setDeviceAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setDeviceAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint64_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<uint64_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setDeviceAttributeSize(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setDeviceAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<uint32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setDeviceAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTaskAttributeBool(qxzertaQOR_Task* task, uint32_t attribute, uint8_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::FlagByte valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTaskAttributeBool(taskArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTaskAttributeI32(qxzertaQOR_Task* task, uint32_t attribute, int32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<int32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTaskAttributeI32(taskArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTaskAttributeString(qxzertaQOR_Task* task, uint32_t attribute, const char* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Utf8String valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTaskAttributeString(taskArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTaskAttributeStringVtr(qxzertaQOR_Task* task, uint32_t attribute, const ArrayViewString* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringVector> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTaskAttributeStringVtr(taskArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeAbsoluteTime(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const qxzertaQOR_AbsoluteTime* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::TimeInput valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTimingAttributeAbsoluteTime(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint8_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::FlagByte valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTimingAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeF64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, double value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<double> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTimingAttributeF64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeF64Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewF64* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::NumericView<double> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTimingAttributeF64Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<int32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTimingAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeI32Vtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewI32* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::NumericView<int32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTimingAttributeI32Vtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const char* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Utf8String valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTimingAttributeString(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewString* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringVector> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTimingAttributeStringVtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<uint32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTimingAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setTimingAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint64_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<uint64_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    qxzertaQOR::setTimingAttributeU64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeBool(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint8_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::FlagByte valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setReadAttributeBool(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<int32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setReadAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int64_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<int64_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setReadAttributeOffset(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeSize(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint64_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<uint64_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setReadAttributeSize(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeString(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const char* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Utf8String valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setReadAttributeString(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeStringVtr(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, const ArrayViewString* value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringVector> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!valueArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!valueArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    if (!valueArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setReadAttributeStringVtr(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeU32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<uint32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setReadAttributeU32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setReadAttributeU64(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, uint64_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<uint64_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setReadAttributeU64(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setWriteAttributeI32(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int32_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<int32_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setWriteAttributeI32(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}

QXZERTAQOR_EXPORT void qxzertaQOR_setWriteAttributeOffset(qxzertaQOR_Task* task, const ArrayViewString* names, uint32_t attribute, int64_t value, qxerr_Status* status)
{
    if (qxzertaQOR::holdsError(status)) return;
    qxzertaQOR::boundary::TaskHandle taskArg(task);
    qxzertaQOR::boundary::NamesView<nQXZRTS100::tStringList> namesArg(names);
    qxzertaQOR::boundary::AttributeID attributeArg(attribute);
    qxzertaQOR::boundary::Value<int64_t> valueArg(value);
    if (!taskArg.check(status, QX_HERE)) return;
    if (!namesArg.check(status, QX_HERE)) return;
    if (!taskArg.make(status, QX_HERE)) return;
    if (!namesArg.make(status, QX_HERE)) return;
    if (!taskArg.convert(status, QX_HERE)) return;
    if (!namesArg.convert(status, QX_HERE)) return;
    static const qxzertaQOR::tEmptyNamePlaces places{
        qxerr::placeAt(kFile, kEmptyNameListLine),  // emptyNames
    };
    qxzertaQOR::setWriteAttributeOffset(taskArg.helper(), namesArg.helper(), attributeArg.helper(), valueArg.helper(), status, places);
}
