// A growable byte array for serialized values, and the big-endian writer over it. The array
// never throws: a failed growth sets its allocation-failed flag and drops the byte.
#pragma once
#include "qxerr/errorCodes.h"
#include "qxzertaQOR/allocation.h"
#include "qxkelu/iDataWriter.h"
#include "qxkelu/tObject.h"
#include "qxqoru/memory.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

static_assert(__BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__,
              "the writer takes a value's most significant byte from its highest address");

namespace nQXJOTA100
{
// Owns one raw block, described by its begin, its used end and its storage end. Elements are moved
// with memcpy and no destructor runs for them, so T has to be a trivially copyable type. Copying
// is deleted because two owners would free the same block.
template <class T>
class tGrowableArrayWriter
{
public:
    static constexpr std::size_t kFirstReservation = 1024;

    tGrowableArrayWriter() = default;
    ~tGrowableArrayWriter() { _memDelete(begin_); }
    tGrowableArrayWriter(const tGrowableArrayWriter&) = delete;
    tGrowableArrayWriter& operator=(const tGrowableArrayWriter&) = delete;

    const T* data() const { return begin_; }
    std::size_t size() const { return static_cast<std::size_t>(end_ - begin_); }
    std::size_t capacity() const { return static_cast<std::size_t>(endOfStorage_ - begin_); }
    // Stays true once a growth has failed; a later successful reserve does not clear it.
    bool allocationFailed() const { return failed_; }

    // Grows to exactly count elements and never shrinks. On failure the old block and its contents
    // stay as they were.
    bool reserve(std::size_t count)
    {
        if (count <= capacity()) return true;
        T* grown = static_cast<T*>(_memNewUsingCRT(count * sizeof(T), 0, nullptr));
        if (grown == nullptr)
        {
            failed_ = true;
            return false;
        }
        // The size is derived from begin_ and end_, so it must be taken before either is replaced.
        // An empty array skips the copy because begin_ may still be null.
        const std::size_t used = size();
        if (used != 0) std::memcpy(grown, begin_, used * sizeof(T));
        _memDelete(begin_);
        begin_ = grown;
        end_ = grown + used;
        endOfStorage_ = grown + count;
        return true;
    }

    bool push_back(T value)
    {
        // Capacity doubles from the first reservation: 1024, 2048, 4096. Storing 3000 elements one
        // at a time therefore allocates three times.
        if (end_ == endOfStorage_ && !reserve(capacity() == 0 ? kFirstReservation : capacity() * 2))
            return false;
        *end_++ = value;
        return true;
    }

private:
    T* begin_ = nullptr;
    T* end_ = nullptr;
    bool failed_ = false;
    T* endOfStorage_ = nullptr;
};

// Appends the `byteCount` bytes of the value at `value`, most significant first. A failed
// append gives -50352 under the rule of precedence.
inline void writeBigEndian(tGrowableArrayWriter<unsigned char>& array, const void* value,
                           std::size_t byteCount, int32_t& status)
{
    // Once the status holds an error nothing more is appended, so a chain of writes needs no check
    // between its steps.
    if (status < 0) return;
    const unsigned char* bytes = static_cast<const unsigned char*>(value);
    // The index is tested before it is decremented, so the unsigned counter stops after byte 0.
    // The 32-bit value 0x01020304 lies in memory as 04 03 02 01 and is appended as 01 02 03 04.
    for (std::size_t i = byteCount; i-- > 0;)
    {
        if (!array.push_back(bytes[i]))
        {
            // Bytes of this value that were appended before the failure stay in the array, so its
            // contents are incomplete once the status is negative.
            nQXKEL100::mergeStatusCode(status, qxerr::kAllocationFailed.code);
            return;
        }
    }
}

// Holds only a pointer to the array: copies of a writer append to the same array, which must
// outlive them all.
template <class Array>
class tDataWriter
{
public:
    explicit tDataWriter(Array* array) : array_(array) {}
    Array* array() const { return array_; }

    // The type V alone decides how many bytes are written, so changing an argument's type changes
    // the serialized format.
    template <class V>
    void put(V value, int32_t& status)
    {
        writeBigEndian(*array_, &value, sizeof value, status);
    }

    // Writes a 32-bit count of units, then each unit, with no terminator. The three bytes of "abc"
    // become 00 00 00 03 61 62 63. An error stops the loop at the unit that failed.
    template <class C>
    void putString(const C* units, uint32_t count, int32_t& status)
    {
        if (status < 0) return;
        put<uint32_t>(count, status);
        for (uint32_t i = 0; i < count && status >= 0; ++i) put(units[i], status);
    }

private:
    Array* array_;
};

// The object model's data writer over a tDataWriter.
template <class Writer>
// Its deleting destructor frees through the module's allocator, never the C++ runtime's.
class tVirtualDataWriter final : public nQXKEL100::iDataWriter, public qxzertaQOR::tPlatformAllocated
{
public:
    explicit tVirtualDataWriter(const Writer& writer) : writer_(writer) {}

    void writeString(const char* bytes, uint32_t count, int32_t& status) override
    {
        writer_.putString(reinterpret_cast<const uint8_t*>(bytes), count, status);
    }
    void writeWString(const char16_t* units, uint32_t count, int32_t& status) override
    {
        // The count is in 16-bit units, not bytes: two units take 4 + 2 * 2 = 8 bytes, each unit
        // with its high byte first.
        writer_.putString(reinterpret_cast<const uint16_t*>(units), count, status);
    }
    void writeU8(uint8_t value, int32_t& status) override { writer_.put(value, status); }
    void writeI8(int8_t value, int32_t& status) override { writer_.put(value, status); }
    void writeU16(uint16_t value, int32_t& status) override { writer_.put(value, status); }
    void writeI16(int16_t value, int32_t& status) override { writer_.put(value, status); }
    void writeU32(uint32_t value, int32_t& status) override { writer_.put(value, status); }
    void writeI32(int32_t value, int32_t& status) override { writer_.put(value, status); }
    void writeU64(uint64_t value, int32_t& status) override { writer_.put(value, status); }
    void writeI64(int64_t value, int32_t& status) override { writer_.put(value, status); }
    // Floating-point values go out as their stored bit pattern, not converted: 1.0f becomes 3F 80
    // 00 00.
    void writeF32(float value, int32_t& status) override { writer_.put(value, status); }
    void writeF64(double value, int32_t& status) override { writer_.put(value, status); }

private:
    Writer writer_;
};

using tByteArrayDataWriter = tVirtualDataWriter<tDataWriter<tGrowableArrayWriter<unsigned char>>>;
}
