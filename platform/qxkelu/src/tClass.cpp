/*
 * Keeps the registered class objects in a linked list threaded through the objects themselves,
 * guarded by one mutex. Construction puts an object at the head, destruction unlinks it, and
 * lookups walk from the head, so the newest entry for a number wins. Making an instance does not
 * touch the list, only a one-shot substitute.
 */
#include "qxkelu/tClass.h"
#include "qxkelu/classControl.h"
#include "qxkelu/tObject.h"

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <mutex>

namespace
{
// A local static is built on first use, so class objects that are globals in other source files
// can register during start-up in whatever order they are initialised.
std::mutex& registryLock()
{
    static std::mutex lock;
    return lock;
}

// Call it and use the result only while holding registryLock.
nQXKEL100::tClass*& registryHead()
{
    static nQXKEL100::tClass* head = nullptr;
    return head;
}

std::atomic<const nQXKEL100::tClass*> substitute{nullptr};
}

namespace nQXKEL100
{
// Only a reference to the identifier is kept, so it must outlive the class object.
tClass::tClass(const tClassID& id, tNewInstanceFunction newInstanceFunction)
    : id_(id), newInstance_(newInstanceFunction)
{
    std::lock_guard<std::mutex> guard(registryLock());
    for (tClass* other = registryHead(); other != nullptr; other = other->next_)
    {
        // The same class may come twice, from two copies of one library in the process;
        // lookups then find the one registered last. Two classes sharing a number may not.
        if (other->id_.number == id.number && std::strcmp(other->id_.name, id.name) != 0)
        {
            std::fprintf(stderr, "class number %u registered twice (%s, %s)\n", id.number,
                         other->id_.name, id.name);
            std::abort();
        }
    }
    next_ = registryHead();
    registryHead() = this;
}

tClass::~tClass()
{
    std::lock_guard<std::mutex> guard(registryLock());
    // Walking the links rather than the entries lets the head and a middle entry be removed by the
    // same assignment.
    for (tClass** link = &registryHead(); *link != nullptr; link = &(*link)->next_)
    {
        if (*link == this)
        {
            *link = next_;
            break;
        }
    }
}

tObject* tClass::newInstance(int32_t& status) const
{
    if (status < 0) return nullptr;
    // The exchange takes and clears the substitute in one step, so only one call gets it. A call
    // that arrives with a negative status returns earlier and leaves it in place.
    const tClass* instead = substitute.exchange(nullptr);
    const tClass& made = instead != nullptr ? *instead : *this;
    return made.newInstance_(status);
}

void tClass::deleteInstance(tObject* instance) const { delete instance; }

const tClass* tClass::find(uint32_t number)
{
    std::lock_guard<std::mutex> guard(registryLock());
    for (const tClass* entry = registryHead(); entry != nullptr; entry = entry->next_)
    {
        if (entry->id_.number == number) return entry;
    }
    return nullptr;
}
}

namespace nQXKELUControl
{
void substituteNextInstance(const nQXKEL100::tClass* instead) { substitute = instead; }
}
