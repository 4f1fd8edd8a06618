// Host arrays read through array views: numbers copied into a framework vector, names
// converted into a framework vector or list of wide strings; and a time read by pointer.
#pragma once
#include "qxkavoru/cpp/utf8StringConversion.h"
#include "qxzertaQOR/boundary/adapterSteps.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tVector.h"
#include "qxzrtfu/vocabulary.h"

#include <cstring>

namespace qxzertaQOR::boundary
{
// A view of host numbers of type `Host`, copied into a vector of the framework's `Element`
// (the same type, or the framework's enumeration for 32-bit values). The vector starts empty,
// with no allocation; the copy reports -50352 at its own place when it cannot have storage.
// A view with a count but no data is refused with the null pointers, before anything is
// built: there is nothing to read.
template <class Element, class Host = Element>
class NumericView : public tNoSteps
{
public:
    explicit NumericView(const ArrayView<Host>* view) : view_(view) {}
    bool check(qxerr_Status* status, const qxerr::tStatusLocation& place) const
    {
        return checkPointer(view_, status, place) &&
               (view_->count == 0 || checkPointer(view_->data, status, place));
    }
    bool convert(qxerr_Status* status, const qxerr::tStatusLocation& place)
    {
        static_assert(sizeof(Element) == sizeof(Host), "a view is copied value by value");
        if (view_->count == 0) return true;  // the data pointer is not read
        if (view_->count > values_.max_size() || !values_.resize(view_->count) ||
            values_.allocationFailed())
        {
            qxerr::raise(status, qxerr::kAllocationFailed, place);
            return false;
        }
        std::memcpy(values_.data(), view_->data, view_->count * sizeof(Host));
        return true;
    }
    nQXZRTS100::vector<Element>& framework() { return values_; }
    nQXZRTS100::vector<Element>& helper() { return values_; }

private:
    const ArrayView<Host>* view_;
    nQXZRTS100::vector<Element> values_;
};

// A names view (UTF-8 texts) converted into a framework vector or list of wide strings; the
// conversion refuses null entries and reports failed appends from its own places.
template <class Container>
class NamesView : public tNoSteps
{
public:
    explicit NamesView(const ArrayView<const char*>* names) : names_(names) {}
    bool check(qxerr_Status* status, const qxerr::tStatusLocation& place) const
    {
        return checkPointer(names_, status, place);
    }
    bool make(qxerr_Status* status, const qxerr::tStatusLocation& place)
    {
        if (!strings_.allocationFailed()) return true;
        qxerr::raise(status, qxerr::kAllocationFailed, place);
        return false;
    }
    bool convert(qxerr_Status* status, const qxerr::tStatusLocation&)
    {
        qxkavoru::utf8ArrayToStrings(names_, strings_, status);
        return !holdsError(status);
    }
    Container& framework() { return strings_; }
    Container& helper() { return strings_; }

private:
    const ArrayView<const char*>* names_;
    Container strings_;
};

// A time the host gives by pointer, read into the framework's form.
class TimeInput : public tNoSteps
{
public:
    explicit TimeInput(const qxzertaQOR_AbsoluteTime* time) : time_(time) {}
    bool check(qxerr_Status* status, const qxerr::tStatusLocation& place) const
    {
        return checkPointer(time_, status, place);
    }
    bool convert(qxerr_Status*, const qxerr::tStatusLocation&)
    {
        static_assert(sizeof value_ == sizeof *time_, "both forms are sixteen bytes");
        std::memcpy(&value_, time_, sizeof value_);
        return true;
    }
    const tKQTimeAbsolute& framework() const { return value_; }
    const tKQTimeAbsolute& helper() const { return value_; }

private:
    const qxzertaQOR_AbsoluteTime* time_;
    tKQTimeAbsolute value_ = {};
};
}
