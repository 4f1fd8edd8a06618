/*
 * Keeps a status as a code plus an optional reference-counted implementation, which holds the
 * component, file, line and an owned description. Copying a status shares the implementation, and
 * the last release frees it. A new implementation is fully made before the old one is let go, so a
 * failed allocation leaves the status unchanged and the caller may fall back to a bare code.
 * Atomic counters track the live implementations and the attempts to make them, and can force a
 * chosen attempt to fail.
 */
#include "qxtrazu/tStatus2.h"
#include "qxtrazu/iStatus2Description.h"
#include "qxtrazu/statusControl.h"

#include "qxqoru/memory.h"

#include <atomic>
#include <cstring>
#include <new>

namespace nQXTRAZ100
{
namespace
{
std::atomic<uint32_t> failingImplementation{0};
std::atomic<int64_t> implementationsLive{0};
std::atomic<uint64_t> implementationAllocations{0};

// Counts down to the attempt that must fail. After failImplementationAllocation(3), two calls
// return false, the third takes the counter from 1 to 0 and returns true, and later calls return
// false. A failed exchange reloads left, so concurrent callers each take a different step.
bool injectedImplementationFailure()
{
    uint32_t left = failingImplementation.load();
    while (left != 0)
    {
        if (failingImplementation.compare_exchange_weak(left, left - 1)) return left == 1;
    }
    return false;
}

// The terminator is counted, so a null text takes no bytes and an empty one takes 1. That keeps
// the two apart inside the block.
std::size_t textSize(const char* text) { return text == nullptr ? 0 : std::strlen(text) + 1; }

// One block: the object, then the component and the file texts.
class tStatus2Implementation final : public iStatus2Implementation
{
public:
    static tStatus2Implementation* make(int32_t code, const char* component, const char* file,
                                        uint32_t line, iStatus2Description* description)
    {
        // getFile therefore never returns null, which lets the stream write the file without a
        // flag, unlike the component.
        if (file == nullptr) file = "";
        const std::size_t componentSize = textSize(component);
        const std::size_t fileSize = textSize(file);
        void* block = _memNewUsingCRT(sizeof(tStatus2Implementation) + componentSize + fileSize, 0,
                                      nullptr);
        if (block == nullptr) return nullptr;
        char* texts = static_cast<char*>(block) + sizeof(tStatus2Implementation);
        char* componentCopy = nullptr;
        if (component != nullptr)
        {
            componentCopy = texts;
            std::memcpy(componentCopy, component, componentSize);
        }
        char* fileCopy = texts + componentSize;
        std::memcpy(fileCopy, file, fileSize);
        implementationsLive.fetch_add(1);
        return new (block) tStatus2Implementation(code, componentCopy, fileCopy, line, description);
    }

    void addReference() override { references_.fetch_add(1, std::memory_order_relaxed); }
    int32_t getCode() const override { return code_; }

    void release() override
    {
        // fetch_sub gives the count before the decrement, so 1 marks the last owner. The acquire
        // and release ordering makes what other owners wrote visible before the object is
        // destroyed.
        if (references_.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
        delete description_;
        // The object was constructed in place inside a platform block, so the destructor is called
        // by hand and the block is freed afterwards. Both texts go with it.
        this->~tStatus2Implementation();
        _memDelete(this);
        implementationsLive.fetch_sub(1);
    }

    const char* getComponent() const override { return component_; }
    const char* getFile() const override { return file_; }
    uint32_t getLine() const override { return line_; }

    void setDescription(iStatus2Description* description) override
    {
        // Without this check, setting the description already held would delete it and then keep
        // the dead pointer.
        if (description == description_) return;
        delete description_;
        description_ = description;
    }

    iStatus2Description* getDescription() const override { return description_; }

private:
    tStatus2Implementation(int32_t code, const char* component, const char* file, uint32_t line,
                           iStatus2Description* description)
        : code_(code), component_(component), file_(file), line_(line), description_(description)
    {
    }
    ~tStatus2Implementation() override = default;

    // Starts at 1 for the status that makes it; addReference is only for further owners.
    std::atomic<int32_t> references_{1};
    int32_t code_;
    const char* component_;
    const char* file_;
    uint32_t line_;
    iStatus2Description* description_;
};
}

// Returns 1 on success, or 0 with the status untouched. The description is cloned, so the caller
// keeps its own. Because the old implementation is released last, the texts and the description
// passed in may belong to it.
int32_t tStatus2::_allocateImplementationObject(int32_t code, const char* component,
                                                const char* file, uint32_t line,
                                                const iStatus2Description* description)
{
    implementationAllocations.fetch_add(1, std::memory_order_relaxed);
    if (injectedImplementationFailure()) return 0;
    iStatus2Description* copy = nullptr;
    if (description != nullptr)
    {
        int32_t local = 0;
        copy = cloneDescription(*description, local);
        if (copy == nullptr) return 0;
    }
    tStatus2Implementation* made = tStatus2Implementation::make(code, component, file, line, copy);
    if (made == nullptr)
    {
        delete copy;
        return 0;
    }
    releaseImplementation();
    _implementation = made;
    _code = code;
    return 1;
}

// Afterwards both statuses point at one implementation, so a description set through either is
// seen through both.
void tStatus2::_assign(const tStatus2& other)
{
    if (&other == this) return;
    if (other._implementation != nullptr) other._implementation->addReference();
    releaseImplementation();
    _implementation = other._implementation;
    _code = other._code;
}

void tStatus2::releaseImplementation()
{
    if (_implementation == nullptr) return;
    iStatus2Implementation* held = _implementation;
    // The member is cleared before the release, so the status never points at an implementation
    // being destroyed. The code is left alone.
    _implementation = nullptr;
    held->release();
}

void tStatus2::setCodeOnly(int32_t code)
{
    releaseImplementation();
    _code = code;
}

// Needs an implementation to hold the description: returns 0 for a bare code, and also when the
// clone fails, in which case the earlier description stays.
int32_t tStatus2::setDescription(const iStatus2Description& description)
{
    if (_implementation == nullptr) return 0;
    int32_t local = 0;
    iStatus2Description* copy = cloneDescription(description, local);
    if (copy == nullptr) return 0;
    _implementation->setDescription(copy);
    return 1;
}

const iStatus2Description* tStatus2::getDescription() const
{
    return _implementation != nullptr ? _implementation->getDescription() : nullptr;
}

namespace
{
bool sameText(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr) return a == b;
    return std::strcmp(a, b) == 0;
}
}

bool statusesEqual(const tStatus2& a, const tStatus2& b)
{
    if (a._code != b._code) return false;
    const iStatus2Implementation* x = a._implementation;
    const iStatus2Implementation* y = b._implementation;
    // A bare code equals only another bare code; the same code with an implementation on one side
    // is a difference.
    if (x == nullptr || y == nullptr) return x == y;
    if (!sameText(x->getComponent(), y->getComponent()) || !sameText(x->getFile(), y->getFile()) ||
        x->getLine() != y->getLine())
        return false;
    const iStatus2Description* dx = x->getDescription();
    const iStatus2Description* dy = y->getDescription();
    if (dx == nullptr || dy == nullptr) return dx == dy;
    int32_t local = 0;
    // An equal result counts only if the comparison itself reported no error.
    return dx->isEqual(*dy, local) && local >= 0;
}
}

namespace nQXTRAZUControl
{
void failImplementationAllocation(uint32_t n) { nQXTRAZ100::failingImplementation = n; }
int64_t liveImplementations() { return nQXTRAZ100::implementationsLive.load(); }
uint64_t implementationAllocationCount() { return nQXTRAZ100::implementationAllocations.load(); }
}
