// Calls on a host's item adder, checked: a null adder reports -52005, and nothing is called
// while the status holds an error.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/raise.h"

namespace qxkavoru
{
template <class T>
class ItemAdderProxy
{
public:
    ItemAdderProxy(ItemAdder<T>* adder, qxerr_Status* status);

    void reserve(uint64_t count, qxerr_Status* status)
    {
        if (usable(status)) adder_->table->reserve(adder_, count, status);
    }
    void add(T item, qxerr_Status* status)
    {
        if (usable(status)) adder_->table->add(adder_, item, status);
    }
    void addItems(const T* items, uint64_t count, qxerr_Status* status)
    {
        if (usable(status)) adder_->table->addItems(adder_, items, count, status);
    }

private:
    bool usable(const qxerr_Status* status) const { return adder_ != nullptr && status->code >= 0; }
    static void reportNullAdder(qxerr_Status* status, uint32_t line)
    {
        if (status->code < 0) return;
        qxerr::raise(status, qxerr::kInvalidParameter, qxerr::placeAt("ItemAdderProxy.h", line));
    }

    ItemAdder<T>* adder_;
};

template <class T>
ItemAdderProxy<T>::ItemAdderProxy(ItemAdder<T>* adder, qxerr_Status* status) : adder_(adder)
{
    if (adder == nullptr) reportNullAdder(status, __LINE__);
}

// Name lists have their own raise place.
template <>
inline ItemAdderProxy<const char*>::ItemAdderProxy(ItemAdder<const char*>* adder,
                                                   qxerr_Status* status)
    : adder_(adder)
{
    if (adder == nullptr) reportNullAdder(status, __LINE__);
}
}
