// Results handed back to the host after the framework call, whatever it reported: the
// framework fills a local, and the host gets it through its pointer or its object.
#pragma once
#include "qxerr/statusRecord.h"
#include "qxkavoru/cpp/ItemAdderProxy.h"
#include "qxkavoru/cpp/utf8StringConversion.h"
#include "qxzertaQOR/boundary/adapterSteps.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tVector.h"
#include "qxzrtfu/vocabulary.h"

#include <cstring>

namespace qxzertaQOR::boundary
{
// A local the framework fills, handed over by reference or by address, whichever the
// operation takes.
template <class T>
struct tFilled
{
    T& value;
    operator T&() const { return value; }
    operator T*() const { return &value; }
};

// The pointer every output is given through, tested for null at its own place.
template <class T>
class tOutputPointer : public tNoSteps
{
public:
    explicit tOutputPointer(T* pointer) : pointer_(pointer) {}
    bool check(qxerr_Status* status, const qxerr::tStatusLocation& place) const
    {
        return checkPointer(pointer_, status, place);
    }

protected:
    T* pointer_;
};

// A flag byte: the framework fills an unsigned 32-bit value; the host gets 1 when it is not 0.
class FlagByteOutput : public tOutputPointer<uint8_t>
{
public:
    using tOutputPointer::tOutputPointer;
    tFilled<uint32_t> framework() { return {value_}; }
    uint32_t& helper() { return value_; }
    void handBack(qxerr_Status*) { *pointer_ = value_ != 0 ? 1 : 0; }

private:
    uint32_t value_ = 0;
};

// The same flag as the export's result instead of through a pointer.
class FlagByteResult : public tNoSteps
{
public:
    tFilled<uint32_t> framework() { return {value_}; }
    uint32_t& helper() { return value_; }
    uint8_t result() const { return value_ != 0 ? 1 : 0; }

private:
    uint32_t value_ = 0;
};

// A number as the export's result, which a helper fills by reference; the local starts as 0.
template <class T>
class ValueResult : public tNoSteps
{
public:
    T& helper() { return value_; }
    T result() const { return value_; }

private:
    T value_ = 0;
};

// A number the framework writes by reference; the local starts as 0.
template <class T>
class ValueOutput : public tOutputPointer<T>
{
public:
    using tOutputPointer<T>::tOutputPointer;
    tFilled<T> framework() { return {value_}; }
    void handBack(qxerr_Status*) { *this->pointer_ = value_; }

private:
    T value_ = 0;
};

// A time: the local starts as sixteen zero bytes, and the host gets all sixteen.
class TimeOutput : public tOutputPointer<qxzertaQOR_AbsoluteTime>
{
public:
    using tOutputPointer::tOutputPointer;
    tKQTimeAbsolute& framework() { return value_; }
    tKQTimeAbsolute& helper() { return value_; }
    void handBack(qxerr_Status*)
    {
        static_assert(sizeof value_ == sizeof *pointer_, "both forms are sixteen bytes");
        std::memcpy(pointer_, &value_, sizeof value_);
    }

private:
    tKQTimeAbsolute value_ = {};
};

// A string into the host's string object, as UTF-8, through a local status record: what the
// host's object reports never replaces an error of the framework.
class StringObjectOutput : public tOutputPointer<StringObject>
{
public:
    using tOutputPointer::tOutputPointer;
    bool make(qxerr_Status* status, const qxerr::tStatusLocation& place)
    {
        return makeTemporaryString(text_, status, place.file, place.line);
    }
    tString& framework() { return text_; }
    tString& helper() { return text_; }
    void handBack(qxerr_Status* status)
    {
        qxerr::LocalStatusRecord handOver(status);
        qxkavoru::setStringProxyFromWide(text_.data(), text_.size(), pointer_, handOver);
        handOver.close();
    }

private:
    tString text_;
};

// A list of wide strings into the host's item adder, as UTF-8, through a local status record
// of its own, so that it is handed over even after a framework error or a failed hand-over of
// another list.
template <class Container>
class ItemAdderOutput : public tOutputPointer<ItemAdder<const char*>>
{
public:
    using tOutputPointer::tOutputPointer;
    bool make(qxerr_Status* status, const qxerr::tStatusLocation& place)
    {
        if (!strings_.allocationFailed()) return true;
        qxerr::raise(status, qxerr::kAllocationFailed, place);
        return false;
    }
    Container& framework() { return strings_; }
    Container& helper() { return strings_; }
    void handBack(qxerr_Status* status)
    {
        qxerr::LocalStatusRecord handOver(status);
        qxkavoru::copyStringsToItemAdder(strings_, pointer_, handOver);
        handOver.close();
    }

private:
    Container strings_;
};

// A vector of numbers into the host's item adder. The wrapping of the adder and the adder's
// calls report into local records of their own, closed in that order, so that neither
// replaces an error of the framework. `Bulk` hands the whole vector over in one addItems
// call; otherwise the count is reserved and each element added while the calls succeed.
template <class T, bool Bulk>
class NumberAdderOutput : public tOutputPointer<ItemAdder<T>>
{
public:
    using tOutputPointer<ItemAdder<T>>::tOutputPointer;
    nQXZRTS100::vector<T>& framework() { return values_; }
    nQXZRTS100::vector<T>& helper() { return values_; }
    void handBack(qxerr_Status* status)
    {
        qxerr::LocalStatusRecord wrapping(status);
        qxkavoru::ItemAdderProxy<T> adder(this->pointer_, wrapping);
        qxerr::LocalStatusRecord calls(status);
        const uint64_t count = values_.size();
        if (count != 0 && !holdsError(calls))
        {
            if (Bulk)
                adder.addItems(values_.data(), count, calls);
            else
            {
                adder.reserve(count, calls);
                for (uint64_t i = 0; i < count && !holdsError(calls); ++i)
                    adder.add(values_.data()[i], calls);
            }
        }
        wrapping.close();
        calls.close();
    }

private:
    nQXZRTS100::vector<T> values_;
};

template <class T>
using BulkItemAdderOutput = NumberAdderOutput<T, true>;
template <class T>
using ItemByItemAdderOutput = NumberAdderOutput<T, false>;
}
