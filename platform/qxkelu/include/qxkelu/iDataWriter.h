// The value streams the object model writes objects to and reads them from. The byte form
// is the implementation's; every operation does nothing (and reads give 0 or an empty
// string) while `status` is negative.
#pragma once
#include "qxkelu/api.h"
#include "qxkelu/tBuffer.h"

#include <cstdint>

namespace nQXKEL100
{
class QXKELU_API iDataWriter
{
public:
    virtual ~iDataWriter();
    virtual void writeString(const char* bytes, uint32_t count, int32_t& status) = 0;
    virtual void writeWString(const char16_t* units, uint32_t count, int32_t& status) = 0;
    virtual void writeU8(uint8_t value, int32_t& status) = 0;
    virtual void writeI8(int8_t value, int32_t& status) = 0;
    virtual void writeU16(uint16_t value, int32_t& status) = 0;
    virtual void writeI16(int16_t value, int32_t& status) = 0;
    virtual void writeU32(uint32_t value, int32_t& status) = 0;
    virtual void writeI32(int32_t value, int32_t& status) = 0;
    virtual void writeU64(uint64_t value, int32_t& status) = 0;
    virtual void writeI64(int64_t value, int32_t& status) = 0;
    virtual void writeF32(float value, int32_t& status) = 0;
    virtual void writeF64(double value, int32_t& status) = 0;
};

class QXKELU_API iDataReader
{
public:
    virtual ~iDataReader();
    virtual void readString(tBuffer<char>& text, int32_t& status) = 0;
    virtual void readWString(tBuffer<char16_t>& text, int32_t& status) = 0;
    virtual uint8_t readU8(int32_t& status) = 0;
    virtual int8_t readI8(int32_t& status) = 0;
    virtual uint16_t readU16(int32_t& status) = 0;
    virtual int16_t readI16(int32_t& status) = 0;
    virtual uint32_t readU32(int32_t& status) = 0;
    virtual int32_t readI32(int32_t& status) = 0;
    virtual uint64_t readU64(int32_t& status) = 0;
    virtual int64_t readI64(int32_t& status) = 0;
    virtual float readF32(int32_t& status) = 0;
    virtual double readF64(int32_t& status) = 0;
};
}
