// The big-endian reader over a byte array. A read that runs past the end gives the positive
// 88800 (end of data), once for that read, and 0; so does every later read, so that a caller
// looping with a status of its own sees the end too. A string whose count exceeds the bytes
// that remain ends the data as well: nothing after it is read, and nothing is allocated.
#pragma once
#include "qxkelu/iDataWriter.h"
#include "qxkelu/tObject.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace nQXJOTA100
{
constexpr int32_t kEndOfData = 88800;

template <class T>
class tArrayReader
{
public:
    tArrayReader(const T* bytes, uint32_t count) : bytes_(bytes), count_(count) {}

    uint32_t remaining() const { return count_ - position_; }

    bool take(T& value)
    {
        if (position_ >= count_) return false;
        value = bytes_[position_++];
        return true;
    }

    // The end of data: nothing more is read.
    void raiseEnd(int32_t& status)
    {
        position_ = count_;
        nQXKEL100::mergeStatusCode(status, kEndOfData);
    }

private:
    const T* bytes_;
    uint32_t count_;
    uint32_t position_ = 0;
};

// Fills the `byteCount` bytes at `value`, most significant first; the value is zero when the
// data end first.
inline void readBigEndian(tArrayReader<unsigned char>& reader, void* value, std::size_t byteCount,
                          int32_t& status)
{
    unsigned char* bytes = static_cast<unsigned char*>(value);
    std::memset(bytes, 0, byteCount);
    if (status < 0) return;
    for (std::size_t i = byteCount; i-- > 0;)
    {
        if (!reader.take(bytes[i]))
        {
            std::memset(bytes, 0, byteCount);
            reader.raiseEnd(status);
            return;
        }
    }
}

template <class Reader>
class tDataReader
{
public:
    explicit tDataReader(Reader* reader) : reader_(reader) {}

    template <class V>
    V get(int32_t& status)
    {
        V value;
        readBigEndian(*reader_, &value, sizeof value, status);
        return value;
    }

    template <class C, class Unit>
    void getString(nQXKEL100::tBuffer<C>& text, int32_t& status)
    {
        text.clear();
        if (status < 0) return;
        const int32_t before = status;
        const uint32_t count = get<uint32_t>(status);
        if (status != before || count == 0) return;
        if (count > reader_->remaining() / sizeof(Unit))
        {
            reader_->raiseEnd(status);
            return;
        }
        if (!text.resize(count))
        {
            nQXKEL100::mergeStatusCode(status, nQXKEL100::kErrorAllocationFailed);
            return;
        }
        // Taken once, right after the resize: `units` is the resized block of `count` units.
        // Asking data() again inside the loop would let the compiler follow its branch to the
        // one-unit empty buffer, which this loop never writes.
        C* const units = text.data();
        for (uint32_t i = 0; i < count; ++i) units[i] = static_cast<C>(get<Unit>(status));
    }

private:
    Reader* reader_;
};

// The object model's data reader over a tDataReader.
template <class Reader>
class tVirtualDataReader final : public nQXKEL100::iDataReader
{
public:
    explicit tVirtualDataReader(const Reader& reader) : reader_(reader) {}

    void readString(nQXKEL100::tBuffer<char>& text, int32_t& status) override
    {
        reader_.template getString<char, uint8_t>(text, status);
    }
    void readWString(nQXKEL100::tBuffer<char16_t>& text, int32_t& status) override
    {
        reader_.template getString<char16_t, uint16_t>(text, status);
    }
    uint8_t readU8(int32_t& status) override { return reader_.template get<uint8_t>(status); }
    int8_t readI8(int32_t& status) override { return reader_.template get<int8_t>(status); }
    uint16_t readU16(int32_t& status) override { return reader_.template get<uint16_t>(status); }
    int16_t readI16(int32_t& status) override { return reader_.template get<int16_t>(status); }
    uint32_t readU32(int32_t& status) override { return reader_.template get<uint32_t>(status); }
    int32_t readI32(int32_t& status) override { return reader_.template get<int32_t>(status); }
    uint64_t readU64(int32_t& status) override { return reader_.template get<uint64_t>(status); }
    int64_t readI64(int32_t& status) override { return reader_.template get<int64_t>(status); }
    float readF32(int32_t& status) override { return reader_.template get<float>(status); }
    double readF64(int32_t& status) override { return reader_.template get<double>(status); }

private:
    Reader reader_;
};

using tByteArrayDataReader = tVirtualDataReader<tDataReader<tArrayReader<unsigned char>>>;
}
