/*
 * Stores an object as its class number followed by whatever the object writes of itself, with
 * number 0 standing for null. Reading looks the number up, makes an empty instance and lets that
 * read its own content.
 */
#include "qxkelu/tSafeObjectStream.h"

namespace nQXKEL100
{
void tSafeObjectWriter::writeObject(const iExternalizable* object, int32_t& status)
{
    if (status < 0) return;
    if (object == nullptr)
    {
        data_.writeU32(0, status);
        return;
    }
    data_.writeU32(object->getClass().getClassID().number, status);
    object->writeExternal(*this, status);
}

tObject* tSafeObjectReader::readObject(int32_t& status)
{
    if (status < 0) return nullptr;
    const int32_t before = status;
    const uint32_t number = data_.readU32(status);
    // Null is not always an error: number 0 leaves the status unchanged.
    if (status != before || number == 0) return nullptr;
    const tClass* type = tClass::find(number);
    if (type == nullptr)
    {
        mergeStatusCode(status, kErrorUnknownClass);
        return nullptr;
    }
    tObject* object = type->newInstance(status);
    if (object == nullptr) return nullptr;
    iExternalizable* externalizable = kelCast<iExternalizable>(object);
    if (externalizable == nullptr)
    {
        type->deleteInstance(object);
        mergeStatusCode(status, kErrorUnknownClass);
        return nullptr;
    }
    externalizable->readExternal(*this, status);
    // Any change of status, even to a positive code, discards the half-read object.
    if (status != before)
    {
        type->deleteInstance(object);
        return nullptr;
    }
    return object;
}
}
