// Test control of the framework's attribute objects: a guard, value, committal and retrieval
// strategies and an observer whose answers a test scripts and whose calls it reads back (what
// they were given, and the attribute's fields as they stood at the call). Used only by tests
// and benchmarks.
#pragma once
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>
#include <functional>

namespace nQXZRTFUControl
{
// Where the scripted errors say they come from.
constexpr const char* kScriptedFile = "attributeControl.h";

// Sets `code` (0: nothing) under the rule of precedence, as the framework's objects do.
inline void scriptedError(nQXTRAZ100::tStatus2& status, int32_t code, uint32_t line)
{
    if (code == 0 || !((status._code == 0) || (status._code > 0 && code < 0))) return;
    if (status._allocateImplementationObject(code, "qxzrtfu", kScriptedFile, line, nullptr) == 0)
        status.setCodeOnly(code);
}

// The fields every attribute has, as a strategy saw them when it was called.
struct tSeenFields
{
    uint32_t state = 0;
    uint32_t flag = 0;
};

struct tScriptedGuard final : nQXZEB200::iGuard
{
    uint32_t answer = 0;  // non-zero: locked
    uint64_t calls = 0;
    uint32_t isLocked(nQXTRAZ100::tStatus2&) override
    {
        ++calls;
        return answer;
    }
};

// Rewrites a value by `transform` (none: keeps it) or refuses it with `refusal`.
template <class T>
struct tScriptedValueStrategy final : nQXZEB200::iValueStrategy<T>
{
    std::function<void(T&)> transform;
    int32_t refusal = 0;
    uint64_t calls = 0;
    nQXZRTA100::tAttributeID seenID = 0;
    void* seenContext = nullptr;
    void coerce(T& value, nQXZRTA100::tAttributeID id, void* context,
                nQXTRAZ100::tStatus2& status) override
    {
        ++calls;
        seenID = id;
        seenContext = context;
        if (refusal != 0)
        {
            scriptedError(status, refusal, __LINE__);
            return;
        }
        if (transform) transform(value);
    }
};

// Answers `answer`, or reports `error`; `seen` lets a test look at the attribute at the call.
struct tScriptedCommittal final : nQXZEB200::iCommittalStrategy
{
    uint32_t answer = 1;
    int32_t error = 0;
    uint64_t calls = 0;
    tSeenFields seenFields;
    std::function<void(nQXZEB200::tAttributeBase&)> seen;
    uint32_t commit(nQXZEB200::tAttributeBase& attribute, nQXTRAZ100::tStatus2& status) override
    {
        ++calls;
        seenFields = {attribute.state, attribute.flag};
        if (seen) seen(attribute);
        scriptedError(status, error, __LINE__);
        return answer;
    }
};

// Refreshes the actual value by `refresh` (none: leaves it), or reports `error` after it.
struct tScriptedRetrieval final : nQXZEB200::iRetrievalStrategy
{
    std::function<void(nQXZEB200::tAttributeBase&)> refresh;
    int32_t error = 0;
    uint64_t calls = 0;
    void retrieve(nQXZEB200::tAttributeBase& attribute, nQXTRAZ100::tStatus2& status) override
    {
        ++calls;
        if (refresh) refresh(attribute);
        scriptedError(status, error, __LINE__);
    }
};

// Refuses a change with `refusal`, or accepts it; `seen` gets the before and after records.
struct tScriptedObserver final : nQXZEB200::iAttributeObserver
{
    int32_t refusal = 0;
    uint64_t calls = 0;
    std::function<void(const nQXZEB200::tAttributeBase&, nQXZEB200::tAttributeBase&)> seen;
    void attributeChanged(const nQXZEB200::tAttributeBase& before, nQXZEB200::tAttributeBase& after,
                          nQXTRAZ100::tStatus2& status) override
    {
        ++calls;
        if (seen) seen(before, after);
        scriptedError(status, refusal, __LINE__);
    }
};
}
