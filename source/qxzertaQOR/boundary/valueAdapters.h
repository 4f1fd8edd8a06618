// Numbers, one-byte flags and enumerations: passed to the framework as the host gave them.
#pragma once
#include "qxzertaQOR/boundary/adapterSteps.h"
#include "qxzrtfu/attributes/tAttributeBase.h"

#include <cstdint>
#include <cstring>
#include <type_traits>

namespace qxzertaQOR::boundary
{
// A number passed unchanged, or as the framework's type of the same width where the host
// declares it otherwise (an unsigned 32-bit value the framework takes as signed: 0xFFFFFFFF
// arrives as -1).
template <class T, class Host = T>
class Value : public tNoSteps
{
public:
    static_assert(sizeof(T) == sizeof(Host), "the bits pass as they are");
    explicit Value(Host value) : value_(value) {}
    T framework() const { return static_cast<T>(value_); }
    T helper() const { return framework(); }

private:
    Host value_;
};

// A sample record the host passes by value (a counter sample), handed on as the framework's
// record of the same layout, byte for byte.
template <class T, class Host>
class SampleRecord : public tNoSteps
{
public:
    static_assert(sizeof(T) == sizeof(Host) && std::is_trivially_copyable_v<T> &&
                      std::is_trivially_copyable_v<Host>,
                  "the bytes pass as they are");
    explicit SampleRecord(const Host& value) { std::memcpy(&value_, &value, sizeof value_); }
    T framework() const { return value_; }
    T helper() const { return value_; }

private:
    T value_;
};

// A one-byte boolean, widened by zero extension to the framework's unsigned 32-bit value
// (a byte 2 arrives as 2).
class FlagByte : public tNoSteps
{
public:
    explicit FlagByte(uint8_t value) : value_(value) {}
    uint32_t framework() const { return value_; }
    uint32_t helper() const { return value_; }

private:
    uint8_t value_;
};

// A 32-bit value passed as the framework's enumeration `Enumeration`, unchecked: any value
// the host gives reaches the framework.
template <class Enumeration, class Host>
class EnumerationValue : public tNoSteps
{
public:
    explicit EnumerationValue(Host value) : value_(value) {}
    Enumeration framework() const { return static_cast<Enumeration>(value_); }
    Enumeration helper() const { return framework(); }

private:
    Host value_;
};

// A 32-bit value, read whole, that chooses which of two framework operations an export calls
// (0 the first, any other value the second); it reaches neither operation.
class Selector : public tNoSteps
{
public:
    explicit Selector(uint32_t value) : value_(value) {}
    bool choosesFirst() const { return value_ == 0; }

private:
    uint32_t value_;
};

// An event registration's handle: 0 is what every failed registration returns, never a
// registration, and is refused like a null pointer, at the place of its own check.
class RegistrationHandle : public tNoSteps
{
public:
    explicit RegistrationHandle(uint64_t handle) : handle_(handle) {}
    bool check(qxerr_Status* status, const qxerr::tStatusLocation& place) const
    {
        if (handle_ != 0) return true;
        qxerr::raise(status, qxerr::kInvalidParameter, place);
        return false;
    }
    uint64_t helper() const { return handle_; }

private:
    uint64_t handle_;
};

// A host pointer tested for null and given as it is, to a helper that reads it itself.
template <class T>
class HostPointer : public tNoSteps
{
public:
    explicit HostPointer(T* pointer) : pointer_(pointer) {}
    bool check(qxerr_Status* status, const qxerr::tStatusLocation& place) const
    {
        return checkPointer(pointer_, status, place);
    }
    T* framework() const { return pointer_; }
    T* helper() const { return pointer_; }

private:
    T* pointer_;
};

// An attribute identifier: any 32-bit value reaches the operation.
using AttributeID = Value<nQXZRTA100::tAttributeID>;
}
