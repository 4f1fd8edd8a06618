// Calls on a host's string object, checked: a null object reports -52005, and nothing is called
// while the status holds an error.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/raise.h"

namespace qxkavoru
{
class StringProxy
{
public:
    StringProxy(StringObject* object, qxerr_Status* status) : object_(object)
    {
        if (object == nullptr && status->code >= 0)
            qxerr::raise(status, qxerr::kInvalidParameter, qxerr::placeAt("StringProxy.h", __LINE__));
    }

    void resize(uint64_t size, qxerr_Status* status)
    {
        if (usable(status)) object_->table->resize(object_, size, status);
    }
    // The host string's writable data; null when the proxy or the status is not usable.
    char* data(qxerr_Status* status)
    {
        return usable(status) ? object_->table->data(object_, status) : nullptr;
    }

private:
    bool usable(const qxerr_Status* status) const { return object_ != nullptr && status->code >= 0; }

    StringObject* object_;
};
}
