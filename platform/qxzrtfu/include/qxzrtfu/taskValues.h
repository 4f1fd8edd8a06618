// What a task keeps itself, apart from its channels, devices, timing, reader and writer: the
// accessors named after the identifiers they serve, and the task-attribute operation, which
// hands a value out through a value object of the caller's type. Both answer from one store
// of the task's values by identifier; a named accessor whose identifier holds nothing (or
// a value of another type) answers its type's default (0, "" or no strings).
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/attributeOwners.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"
#include "qxtrazu/tStatus2.h"

#include <cstddef>
#include <cstdint>

namespace nQXBRIX100
{
// A value of some type, filled by the framework from a stored value of the same type.
class QXZRTFU_API iValue
{
public:
    virtual ~iValue();
    // Out of line, so that a library that only makes values on its stack never needs the
    // global operator delete for their inline deleting destructors.
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;
    // False when the stored value is of another type; the value is then unchanged.
    virtual bool take(const nQXZRTFU::tTaskValue& stored) = 0;
    // The value in the form the task stores it, for a set.
    virtual nQXZRTFU::tTaskValue stored() const = 0;
};

// T is uint32_t, int32_t, the framework's wide string or a vector of them.
template <class T>
class QXZRTFU_API tValue : public iValue
{
public:
    explicit tValue(nQXTRAZ100::tStatus2& status);
    tValue(const T& value, nQXTRAZ100::tStatus2& status);
    bool take(const nQXZRTFU::tTaskValue& stored) override;
    nQXZRTFU::tTaskValue stored() const override;

    T value{};
};

extern template class tValue<uint32_t>;
extern template class tValue<int32_t>;
extern template class tValue<nQXZRTS100::tString>;
extern template class tValue<nQXZRTS100::tStringVector>;
}

// X(hex, kind): the 53 accessors named after identifiers, by what they hand out.
//   u64: an unsigned 64-bit value; u32: unsigned 32-bit (flags too); string: a wide string;
//   strings: a vector of wide strings; namesU32 and namesString also take a name list.
#define QXZRTFU_NAMED_GETS(X)                                                                    \
    X(186C, u64) X(186D, u64) X(230A, u64) X(230B, u64)                                          \
    X(2304, namesU32) X(18F5, namesString) X(21E0, namesString)                                  \
    X(1274, u32) X(2181, u32) X(29BA, u32) X(3088, u32) X(1276, string)                          \
    X(1273, strings) X(230E, strings)                                                            \
    X(2174, u32) X(29E6, u32) X(2A09, u32) X(2A96, u32) X(2A98, u32) X(2F70, u32)                \
    X(3081, u32) X(3100, u32) X(3118, u32) X(313D, u32) X(318F, u32) X(3192, u32)                \
    X(2175, strings) X(29E7, strings) X(2A0A, strings) X(2A97, strings) X(2A99, strings)         \
    X(2F71, strings) X(3082, strings) X(3089, strings) X(3101, strings) X(3119, strings)         \
    X(313E, strings) X(3190, strings) X(3193, strings)                                           \
    X(29E8, u32) X(29EA, u32) X(29EC, u32) X(2A84, u32) X(3084, u32) X(30BB, u32) X(313F, u32)   \
    X(29E9, strings) X(29EB, strings) X(29ED, strings) X(3083, strings) X(3085, strings)         \
    X(30BC, strings) X(3140, strings)

namespace nQXVUNA100
{
#define QXZRTFU_DECLARE_u64(hex) \
    QXZRTFU_API void get##hex(tTask* task, uint64_t& value, nQXTRAZ100::tStatus2& status);
#define QXZRTFU_DECLARE_u32(hex) \
    QXZRTFU_API void get##hex(tTask* task, uint32_t& value, nQXTRAZ100::tStatus2& status);
#define QXZRTFU_DECLARE_string(hex)                                                 \
    QXZRTFU_API void get##hex(tTask* task, nQXZRTS100::tString& value,              \
                              nQXTRAZ100::tStatus2& status);
#define QXZRTFU_DECLARE_strings(hex)                                                \
    QXZRTFU_API void get##hex(tTask* task, nQXZRTS100::tStringVector& value,        \
                              nQXTRAZ100::tStatus2& status);
#define QXZRTFU_DECLARE_namesU32(hex)                                               \
    QXZRTFU_API void get##hex(tTask* task, const nQXZRTS100::tStringList& names,    \
                              uint32_t& value, nQXTRAZ100::tStatus2& status);
#define QXZRTFU_DECLARE_namesString(hex)                                            \
    QXZRTFU_API void get##hex(tTask* task, const nQXZRTS100::tStringList& names,    \
                              nQXZRTS100::tString& value, nQXTRAZ100::tStatus2& status);
#define QXZRTFU_DECLARE(hex, kind) QXZRTFU_DECLARE_##kind(hex)
QXZRTFU_NAMED_GETS(QXZRTFU_DECLARE)
#undef QXZRTFU_DECLARE

// The stored value of `id` into `value`; an identifier the task keeps nothing under is
// -200452 naming it, one of another type than the value object's the bare -89000.
QXZRTFU_API void getTaskAttribute(nQXPIV100::iTask& task, nQXZRTA100::tAttributeID id,
                                  nQXBRIX100::iValue& value, nQXTRAZ100::tStatus2& status);
}
