// Object streams over a data writer or reader. An object is written as its class number
// (0 for none) followed by what the object writes of itself. The reader looks the number up
// in the class registry and accepts only a registered externalizable class of the kind the
// caller expects, so garbage in a stream can at worst give an error, never a wild pointer or
// allocation. Since the kind is checked before the object reads itself, a stream cannot nest
// objects that their classes never nest (a description inside a description's item, and so
// on without end, until the stack runs out).
#pragma once
#include "qxkelu/api.h"
#include "qxkelu/iDataWriter.h"
#include "qxkelu/tObject.h"

#include <cstdint>

namespace nQXKEL100
{
// A class number in a stream that names no registered externalizable class of the expected kind.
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
    // Reads an object written by writeObject whose class implements `expected`; null for
    // none or on error. The caller owns the result and destroys it with its class's
    // deleteInstance.
    tObject* readObject(const tClassID& expected, int32_t& status);

    // The same, as the expected class or interface.
    template <class T>
    T* readObjectOf(int32_t& status)
    {
        return kelCast<T>(readObject(T::___classID, status));
    }

private:
    iDataReader& data_;
};
}
