// The framework's attribute objects: the interface every attribute answers, the base record
// whose fields the library reads and writes directly, and the framework objects an attribute
// asks before and after a change (guard, value, committal and retrieval strategies, observer).
// The fields are public because the library's own value operations change them.
#pragma once
#include "qxzrtfu/api.h"
#include "qxtrazu/tStatus2.h"

#include <cstddef>
#include <cstdint>

namespace nQXKEL100
{
class tSafeObjectReader;
class tSafeObjectWriter;
}

namespace nQXZRTA100
{
typedef uint32_t tAttributeID;
}

namespace nQXZEB200
{
class tAttributeBase;

// Says whether the attribute's owner forbids a change now (non-zero: locked).
class QXZRTFU_API iGuard
{
public:
    virtual uint32_t isLocked(nQXTRAZ100::tStatus2& status) = 0;

protected:
    ~iGuard() = default;
};

// Turns a requested value into the one that will apply (in place), or refuses it by putting
// an error into the status.
template <class T>
class iValueStrategy
{
public:
    virtual void coerce(T& value, nQXZRTA100::tAttributeID id, void* context,
                        nQXTRAZ100::tStatus2& status) = 0;

protected:
    ~iValueStrategy() = default;
};

// Commits the attribute's current value; non-zero when that changed something.
class QXZRTFU_API iCommittalStrategy
{
public:
    virtual uint32_t commit(tAttributeBase& attribute, nQXTRAZ100::tStatus2& status) = 0;

protected:
    ~iCommittalStrategy() = default;
};

// Refreshes the attribute's actual value from the device.
class QXZRTFU_API iRetrievalStrategy
{
public:
    virtual void retrieve(tAttributeBase& attribute, nQXTRAZ100::tStatus2& status) = 0;

protected:
    ~iRetrievalStrategy() = default;
};

// Told of a change of an observable attribute, with its value before the change.
class QXZRTFU_API iAttributeObserver
{
public:
    virtual void attributeChanged(const tAttributeBase& before, tAttributeBase& after,
                                  nQXTRAZ100::tStatus2& status) = 0;

protected:
    ~iAttributeObserver() = default;
};

class QXZRTFU_API iAttribute
{
public:
    // The object as the class whose ___classID is at `classID`, or null.
    virtual const void* dynamicCast(const void* classID) const = 0;
    virtual void* dynamicCast(const void* classID) = 0;
    virtual ~iAttribute() = default;
    // The framework makes and deletes its records through these, so that a library that only
    // uses them never needs the global operator delete for their inline deleting destructors.
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;
};

// The states an attribute's value can be in.
constexpr uint32_t kStateDefault = 0;
constexpr uint32_t kStateRequested = 1;
constexpr uint32_t kStateDerived = 2;
constexpr uint32_t kStateConstructed = 3;

class QXZRTFU_API tAttributeBase : public iAttribute
{
public:
    nQXZRTA100::tAttributeID id = 0;
    iGuard* guard = nullptr;
    iCommittalStrategy* committalStrategy = nullptr;  // null: a change needs no commit
    iRetrievalStrategy* retrievalStrategy = nullptr;  // null: the actual value is current
    uint32_t flag = 0;
    uint32_t state = kStateConstructed;

    tAttributeBase() = default;
    explicit tAttributeBase(nQXZRTA100::tAttributeID attributeID) : id(attributeID) {}
    // Borrows its guard and strategies: it releases none of them.
    ~tAttributeBase() override = default;

    virtual nQXZRTA100::tAttributeID getID(nQXTRAZ100::tStatus2& status) const;
    // The framework reads and writes desired values through the object model; no attribute of
    // the simulation is saved that way, so both report nothing and do nothing.
    virtual void importUserDesiredValue(nQXKEL100::tSafeObjectReader& reader,
                                        nQXTRAZ100::tStatus2& status);
    virtual void exportUserDesiredValue(nQXKEL100::tSafeObjectWriter& writer,
                                        nQXTRAZ100::tStatus2& status) const;

    // The committal strategy's answer; 0 without one or when the status holds an error.
    uint32_t _invokeCommittalStrategy(nQXTRAZ100::tStatus2& status);
    // Nothing without a retrieval strategy or when the status holds an error.
    void _invokeRetrievalStrategy(nQXTRAZ100::tStatus2& status);
    // Records `code` under the rule of precedence with the framework's description of the
    // attribute: its identifier as usage 43.
    void setStatusAndDescription(int32_t code, nQXTRAZ100::tStatus2& status) const;

protected:
    tAttributeBase(const tAttributeBase&) = default;
    tAttributeBase& operator=(const tAttributeBase&) = default;
};

// Serialization strategies: they only tell the attribute classes apart.
struct tAttributeSerializationStrategy
{
};
struct tChannelNameAttributeSerializationStrategy
{
};
struct tScaleNameAttributeSerializationStrategy
{
};
}
