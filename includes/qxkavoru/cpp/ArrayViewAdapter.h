// A host array read as a view: an empty view unless the pointer and the count agree.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/raise.h"

namespace qxkavoru
{
// The fixed line of the one raise place of this header.
constexpr uint32_t kArrayViewAdapterLine = 63;

template <class T>
class ArrayViewAdapter
{
public:
    // A count of 0 gives the empty view whatever the pointer; a null pointer with a non-zero
    // count reports -52005 and gives the empty view; a status that holds an error gives the
    // empty view and is left alone.
    ArrayViewAdapter(const T* data, uint64_t count, qxerr_Status* status) : view_{nullptr, 0}
    {
        if (status->code < 0 || count == 0) return;
        if (data == nullptr)
        {
            qxerr::raise(status, qxerr::kInvalidParameter,
                         qxerr::placeAt("ArrayViewAdapter.h", kArrayViewAdapterLine));
            return;
        }
        view_.data = data;
        view_.count = count;
    }

    const ArrayView<T>* get() const { return &view_; }
    const T* data() const { return view_.data; }
    uint64_t count() const { return view_.count; }

private:
    ArrayView<T> view_;
};
}
