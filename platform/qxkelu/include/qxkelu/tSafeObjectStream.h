// Object streams over a data writer or reader. An object is written as its class number
// (0 for none) followed by what the object writes of itself. The reader looks the number up
// in the class registry and accepts only a registered class that is externalizable, so
// garbage in a stream can at worst give an error, never a wild pointer or allocation.
#pragma once
#include "qxkelu/api.h"
#include "qxkelu/iDataWriter.h"
#include "qxkelu/tObject.h"

#include <cstdint>

namespace nQXKEL100
{
// A class number in a stream that names no registered externalizable class.
constexpr int32_t kErrorUnknownClass = -89002;

class QXKELU_API tSafeObjectWriter
{
public:
    explicit tSafeObjectWriter(iDataWriter& data) : data_(data) {}
    iDataWriter& data() { return data_; }
    // Writes the class number and the object (0 alone for null).
    void writeObject(const iExternalizable* object, int32_t& status);

private:
    iDataWriter& data_;
};

class QXKELU_API tSafeObjectReader
{
public:
    explicit tSafeObjectReader(iDataReader& data) : data_(data) {}
    iDataReader& data() { return data_; }
    // Reads an object written by writeObject; null for none or on error. The caller owns
    // the result and destroys it with its class's deleteInstance.
    tObject* readObject(int32_t& status);

private:
    iDataReader& data_;
};
}
