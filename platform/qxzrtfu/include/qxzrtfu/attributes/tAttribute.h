// The typed attribute records: tAttribute<T, S> adds the default, desired and actual values
// and the value strategy to the base record; tAttributeObservable<T, S> is that same record
// plus an observer, so it also answers the cast to its plain class and plain routines reach it
// without its observer. Each class names itself by the address of its ___classID; the classes
// are instantiated once, in the framework, for the value types below.
#pragma once
#include "qxzrtfu/attributes/tAttributeBase.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/vocabulary.h"

#include <cstdint>
#include <utility>

namespace nQXZEB200
{
template <class T, class S>
class QXZRTFU_API tAttribute : public tAttributeBase
{
public:
    static const char ___classID;

    T defaultValue{};
    T desiredValue{};
    T actualValue{};
    iValueStrategy<T>* valueStrategy = nullptr;  // null: a value applies as requested
    void* valueStrategyContext = nullptr;        // handed back to the value strategy

    tAttribute() = default;
    tAttribute(nQXZRTA100::tAttributeID attributeID, const T& value)
        : tAttributeBase(attributeID), defaultValue(value), desiredValue(value), actualValue(value)
    {
    }

    const void* dynamicCast(const void* classID) const override
    {
        return classID == &___classID ? this : nullptr;
    }
    void* dynamicCast(const void* classID) override
    {
        return classID == &___classID ? this : nullptr;
    }
};

template <class T, class S>
class QXZRTFU_API tAttributeObservable : public tAttribute<T, S>
{
public:
    static const char ___classID;

    iAttributeObserver* observer = nullptr;

    using tAttribute<T, S>::tAttribute;

    const void* dynamicCast(const void* classID) const override
    {
        return classID == &___classID ? this : tAttribute<T, S>::dynamicCast(classID);
    }
    void* dynamicCast(const void* classID) override
    {
        return classID == &___classID ? this : tAttribute<T, S>::dynamicCast(classID);
    }
};

// The value types, with the framework's 32-bit long and unsigned long.
using tI32Vector = nQXZRTS100::vector<int32_t>;
using tU32Vector = nQXZRTS100::vector<uint32_t>;
using tF64Vector = nQXZRTS100::vector<double>;
using nQXZRTS100::tString;
using nQXZRTS100::tStringVector;

using tI32Attribute = tAttribute<int32_t, tAttributeSerializationStrategy>;
using tU32Attribute = tAttribute<uint32_t, tAttributeSerializationStrategy>;
using tU64Attribute = tAttribute<uint64_t, tAttributeSerializationStrategy>;
using tOffsetAttribute = tAttribute<int64_t, tAttributeSerializationStrategy>;
using tF64Attribute = tAttribute<double, tAttributeSerializationStrategy>;
using tAbsoluteTimeAttribute = tAttribute<tKQTimeAbsolute, tAttributeSerializationStrategy>;
using tStringAttribute = tAttribute<tString, tAttributeSerializationStrategy>;
using tChannelNameAttribute = tAttribute<tString, tChannelNameAttributeSerializationStrategy>;
using tScaleNameAttribute = tAttribute<tString, tScaleNameAttributeSerializationStrategy>;
using tI32VectorAttribute = tAttribute<tI32Vector, tAttributeSerializationStrategy>;
using tU32VectorAttribute = tAttribute<tU32Vector, tAttributeSerializationStrategy>;
using tF64VectorAttribute = tAttribute<tF64Vector, tAttributeSerializationStrategy>;
using tStringVectorAttribute = tAttribute<tStringVector, tAttributeSerializationStrategy>;

// Every class the framework makes, plain and observable (the list the framework instantiates).
#define QXZRTFU_ATTRIBUTE_CLASSES(X)                              \
    X(int32_t, tAttributeSerializationStrategy)                   \
    X(uint32_t, tAttributeSerializationStrategy)                  \
    X(uint64_t, tAttributeSerializationStrategy)                  \
    X(int64_t, tAttributeSerializationStrategy)                   \
    X(double, tAttributeSerializationStrategy)                    \
    X(tKQTimeAbsolute, tAttributeSerializationStrategy)           \
    X(tString, tAttributeSerializationStrategy)                   \
    X(tString, tChannelNameAttributeSerializationStrategy)        \
    X(tString, tScaleNameAttributeSerializationStrategy)          \
    X(tI32Vector, tAttributeSerializationStrategy)                \
    X(tU32Vector, tAttributeSerializationStrategy)                \
    X(tF64Vector, tAttributeSerializationStrategy)                \
    X(tStringVector, tAttributeSerializationStrategy)

#define QXZRTFU_DECLARE_ATTRIBUTE_CLASS(T, S)              \
    extern template class tAttribute<T, S>;                \
    extern template class tAttributeObservable<T, S>;
QXZRTFU_ATTRIBUTE_CLASSES(QXZRTFU_DECLARE_ATTRIBUTE_CLASS)
#undef QXZRTFU_DECLARE_ATTRIBUTE_CLASS
}
