// Serializing statuses and objects to plain bytes and back, for the stream tests.
#pragma once
#include "qxjota/tArrayReader.h"
#include "qxjota/tGrowableArrayWriter.h"
#include "qxkelu/tSafeObjectStream.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>
#include <vector>

namespace qxtest
{
// Turns a status into a byte vector and back by stacking three layers: a byte array, a data reader
// or writer on it, and an object stream on top. The layers are locals built from the bottom up, so
// the lower ones outlive those using them, and the bytes are copied out before the array goes.
inline std::vector<uint8_t> bytesOf(const nQXJOTA100::tGrowableArrayWriter<unsigned char>& array)
{
    return std::vector<uint8_t>(array.data(), array.data() + array.size());
}

// The bytes are returned even if writing failed, so callers start result at 0 and check it.
inline std::vector<uint8_t> serialize(const nQXTRAZ100::tStatus2& status, int32_t& result)
{
    nQXJOTA100::tGrowableArrayWriter<unsigned char> array;
    nQXJOTA100::tByteArrayDataWriter data(nQXJOTA100::tDataWriter<decltype(array)>{&array});
    nQXKEL100::tSafeObjectWriter writer(data);
    status.writeExternal(writer, result);
    return bytesOf(array);
}

// The array reader is given the vector's memory, which must stay unchanged while reading; the size
// is narrowed to 32 bits.
inline int32_t deserialize(const std::vector<uint8_t>& bytes, nQXTRAZ100::tStatus2& status)
{
    nQXJOTA100::tArrayReader<unsigned char> array(bytes.data(), static_cast<uint32_t>(bytes.size()));
    nQXJOTA100::tByteArrayDataReader data(
        nQXJOTA100::tDataReader<nQXJOTA100::tArrayReader<unsigned char>>{&array});
    nQXKEL100::tSafeObjectReader reader(data);
    int32_t result = 0;
    status.readExternal(reader, result);
    return result;
}
}
