// The actions the library hands the framework for a host's event callback: each holds one
// reference on the host's callback object (acquired when built, released when destroyed)
// and turns the framework's calls into the host's invoke with fresh local records.
//
// Wrappers come from the platform allocator; a failed allocation constructs nothing and
// leaves a bare -52000 on the registration's framework status. Once the framework accepts
// one it owns it and deletes it through the framework's interface.
//
// The framework calls them on its own threads: they take no lock, share nothing between
// calls but the callback object, and allocate nothing unless the host writes a report.
#pragma once
#include "qxzertaQOR.h"
#include "qxzrtfu/eventOperations.h"
#include "qxtrazu/tStatus2.h"

#include <cstddef>
#include <cstdint>

namespace qxzertaQOR
{
// Class-level allocation of the wrappers, through the platform allocator.
struct tWrapperMemory
{
    // Null when the block cannot be had; `frameworkStatus` then takes -52000 as a bare code
    // under the rule of precedence.
    static void* operator new(std::size_t size, nQXTRAZ100::tStatus2& frameworkStatus) noexcept;
    static void operator delete(void* block) noexcept;
    static void operator delete(void* block, nQXTRAZ100::tStatus2&) noexcept;
};

// The reference on a host callback object; a null table pointer is never called.
template <class Callback>
class tCallbackReference
{
public:
    explicit tCallbackReference(Callback* callback) : callback_(callback)
    {
        if (callback_->table != nullptr) callback_->table->acquire(callback_);
    }
    ~tCallbackReference()
    {
        if (callback_ != nullptr && callback_->table != nullptr) callback_->table->release(callback_);
        callback_ = nullptr;
    }
    tCallbackReference(const tCallbackReference&) = delete;
    tCallbackReference& operator=(const tCallbackReference&) = delete;

protected:
    Callback* callback_;
};

class EventEveryNSamplesWrapper final : public nQXVUNA100::iEveryNSamplesEventAction,
                                        public tWrapperMemory,
                                        private tCallbackReference<iEveryNSamplesEventCallback>
{
public:
    using tWrapperMemory::operator new;
    using tWrapperMemory::operator delete;
    explicit EventEveryNSamplesWrapper(iEveryNSamplesEventCallback* callback)
        : tCallbackReference(callback)
    {
    }
    void onEveryNSamples(const uint64_t& first, const uint64_t& second) override;
};

class EventDoneWrapper final : public nQXVUNA100::iDoneEventAction,
                               public tWrapperMemory,
                               private tCallbackReference<iDoneEventCallback>
{
public:
    using tWrapperMemory::operator new;
    using tWrapperMemory::operator delete;
    explicit EventDoneWrapper(iDoneEventCallback* callback) : tCallbackReference(callback) {}
    void onDone() override;
    // The task's status reaches the host in the first record, and what the host leaves
    // there goes back to the task under the rule of precedence.
    void onDoneWithStatus(nQXTRAZ100::tStatus2& taskStatus) override;
};

class EventSignalWrapper final : public nQXVUNA100::iSignalEventAction,
                                 public tWrapperMemory,
                                 private tCallbackReference<iSignalEventCallback>
{
public:
    using tWrapperMemory::operator new;
    using tWrapperMemory::operator delete;
    explicit EventSignalWrapper(iSignalEventCallback* callback) : tCallbackReference(callback) {}
    void onSignal(const uint64_t& value) override;
};
}
