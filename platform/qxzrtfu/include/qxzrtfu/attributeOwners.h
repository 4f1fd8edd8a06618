// What owns a task's attributes: its channels in task order, its devices, its timing objects
// (each the clock master, the trigger master or both), its reader and its writer, and the
// auto-start attribute its writes set. Each owner
// keeps its attributes by identifier and owns them; an entry may hold no object at all, as a
// faulty framework's would. The lookups of attributeLookups.h hand out borrowed pointers.
#pragma once
#include "qxzrtfu/attributes/tAttribute.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_set>
#include <variant>
#include <vector>

namespace nQXZEB200
{
class iAttributeTransaction;
class iAttributeObserver;
}

namespace nQXZRTFU
{
struct tDefaultStrategies;  // the guard and strategies of the default attributes

struct tAttributeEntry
{
    nQXZRTA100::tAttributeID id = 0;
    // Null: the owner answers a null pointer. Shared where the simulation keeps a setting in
    // it (a channel's settings hold their records too).
    std::shared_ptr<nQXZEB200::iAttribute> attribute;
};

struct tAttributeOwner
{
    std::u16string name;
    std::vector<tAttributeEntry> attributes;

    // The entry of `id`, or null when this owner has no such attribute.
    const tAttributeEntry* find(nQXZRTA100::tAttributeID id) const
    {
        for (const tAttributeEntry& entry : attributes)
            if (entry.id == id) return &entry;
        return nullptr;
    }
};

enum class tTimingRole
{
    clockMaster,
    triggerMaster,
    both,
};

struct tTimingObject : tAttributeOwner
{
    tTimingRole role = tTimingRole::both;
};

// A value the task itself keeps under an identifier: what its accessors named after
// identifiers and its task-attribute operation answer. Its type is the one it was given.
using tTaskValue = std::variant<uint32_t, int32_t, uint64_t, std::u16string,
                                std::vector<std::u16string>>;

// What a test made one of the reader's or writer's queries answer for a kind (readerWriterQueries.h).
struct tQueryAnswer
{
    std::string operation;
    int32_t kind = 0;
    uint32_t value = 0;
};

struct tAttributeOwners
{
    std::vector<tAttributeOwner> channels;  // in task order
    // The names of the channel owners before position `channelNamesHeld`, so that following a
    // new channel finds whether it has an owner without a pass over them; an owner is never
    // renamed, and removing owners makes them stale (the next look builds them again).
    std::unordered_set<std::u16string> channelNames;
    std::size_t channelNamesHeld = 0;
    // After owners were removed: the names are built again at the next look.
    void forgetChannelNames()
    {
        channelNames.clear();
        channelNamesHeld = 0;
    }
    std::vector<tAttributeOwner> devices;
    std::vector<tTimingObject> timingObjects;
    std::unique_ptr<tAttributeOwner> reader;  // null: the task has none
    std::unique_ptr<tAttributeOwner> writer;
    // The flag each write stores (any 32-bit value); null: the task ignores the flag.
    std::unique_ptr<nQXZEB200::tU32Attribute> autoStart;
    std::map<nQXZRTA100::tAttributeID, tTaskValue> taskValues;
    uint64_t verifications = 0;  // verifyAttributes calls that did their work
    uint64_t marks = 0;          // setAttributeStateNotVerified calls that did their work
    // Each channel's attribute transaction by its name, made when a change first needs it.
    std::map<std::u16string, std::shared_ptr<nQXZEB200::iAttributeTransaction>> channelTransactions;
    // Watches the trigger levels given to it against the channels' ranges; made on first use.
    std::shared_ptr<nQXZEB200::iAttributeObserver> levelObserver;
    // Lookups whose next call a test made answer success with no entry.
    std::vector<std::string> answersWithNoEntries;
    std::vector<tQueryAnswer> queryAnswers;
    // Shared so that its class may stay unknown here; the attributes above borrow it.
    std::shared_ptr<tDefaultStrategies> strategies;
};
}
