/*
 * Finds attributes of a task's channels, devices, timing objects, reader and writer by identifier,
 * and verifies a task or marks it as needing that again. Each public call opens a tOperation frame
 * under its own name, gives up when the frame does not proceed or the task is unknown, and only
 * then takes the task's lock. The list lookups run through lookUp: select turns names into marks
 * on the owners, and collect gathers the attributes of the marked ones in owner order. The
 * error-context calls repeat that walk to turn a list position back into an owner's name.
 * Attributes are handed out as plain pointers whose objects stay with the task's entries.
 */
#include "qxzrtfu/attributeLookups.h"
#include "qxzrtfu/attributeTransactions.h"

#include "configuring.h"
#include "ownerTransaction.h"
#include "simulation.h"
#include "taskSupport.h"
#include "qxzrtfu/attributeErrors.h"
#include "qxzrtfu/channelNames.h"
#include "qxzrtfu/tCaseForcer.h"

#include <algorithm>
#include <mutex>

namespace nQXVUNA100
{
// Stands for "no names given": select takes an empty list as every owner, which is how
// getDeviceAttributePtrVtr reaches all devices.
const nQXZRTS100::tStringList tConstCache::emptyListW;
}

namespace
{
using nQXVUNA100::tTask;
using nQXZRTFU::tAttributeOwner;
using nQXZRTFU::tAttributeOwners;
using nQXZRTFU::tOperation;
using nQXZRTFU::tTimingObject;
using nQXZRTFU::tTimingRole;

constexpr const char* kFile = "attributeLookups.cpp";

// Names match when the framework's own comparison answers 0, so a name selects an owner by the
// framework's rules and not by plain equality of the characters.
bool sameName(const std::u16string& a, const nQXZRTS100::tString& b)
{
    return nQXZRTS100::tLocaleConsideringWideStringComparitor::compare(a.data(), a.size(), b.data(),
                                                                       b.size()) == 0;
}

// True (and the script used up) when a test made this call answer no entries.
bool answersNoEntries(tAttributeOwners& owners, const char* operation)
{
    auto& scripts = owners.answersWithNoEntries;
    // Only the first matching script is used up, so an operation listed twice answers empty on its
    // next two calls. The list is shared by the task's lookups, so this must run under the task's
    // lock.
    auto it = std::find(scripts.begin(), scripts.end(), operation);
    if (it == scripts.end()) return false;
    scripts.erase(it);
    return true;
}

// Marks in `selected` the owners the names choose; no marks at all stand for every owner. False (the operation
// failed) when a name chooses none or a name list text does not parse.
template <class Owner>
bool select(tOperation& operation, const std::vector<Owner>& owners,
            const nQXZRTS100::tStringList& names, std::vector<bool>& selected)
{
    if (names.empty()) return true;  // no marks: every owner
    // One mark per owner, by index. With owners a, b, c and the names c, a the marks become true,
    // false, true, so the order of the names is lost and a name given twice still selects its
    // owner once.
    selected.assign(owners.size(), false);
    nQXZRTS100::tStringVector expanded;
    for (const nQXZRTS100::tString& entry : names)
    {
        // One entry can stand for several names in colon syntax, and each of the expanded names
        // has to match an owner.
        nQXZRTS100::parseColonSyntaxStringToVectorW(entry, expanded, operation.status());
        if (operation.status().isFatal()) return false;
        for (const nQXZRTS100::tString& name : expanded)
        {
            bool found = false;
            for (std::size_t i = 0; i < owners.size(); ++i)
            {
                // The search goes on after a match, so owners whose names compare equal are all
                // marked.
                if (!sameName(owners[i].name, name)) continue;
                selected[i] = true;
                found = true;
            }
            if (!found)
            {
                // One unmatched name fails the whole lookup. Since select runs before collect,
                // nothing has been added to the caller's container by then.
                operation.fail(nQXZRTFU::kErrorNameNotInTask, kFile, __LINE__);
                return false;
            }
        }
    }
    return true;
}

// Owners without a timing role always qualify. For a tTimingObject the overload below is the
// closer match and is chosen instead.
bool playsRole(const tAttributeOwner&, tTimingRole) { return true; }
bool playsRole(const tTimingObject& object, tTimingRole role)
{
    // `both` on either side matches everything. Asked for clockMaster, an object with role
    // clockMaster or both qualifies and one with triggerMaster does not.
    return role == tTimingRole::both || object.role == tTimingRole::both || object.role == role;
}

// Nothing to do for an owner that contributed an attribute.
struct tNoCover
{
    // True tells collect to go on with the next owner.
    bool operator()(tAttributeOwner&) const { return true; }
};

// Appends the attribute `id` of every selected owner that plays `role`, in owner order, and
// hands each such owner to `covered`.
template <class Owner, class Container, class Covered = tNoCover>
void collect(tOperation& operation, std::vector<Owner>& owners,
             const std::vector<bool>& selected, tTimingRole role, nQXZRTA100::tAttributeID id,
             Container& attributes, Covered covered = {})
{
    // Tells "no owner has this attribute", which is an error, from "some owners lack it", which is
    // not.
    bool any = false;
    for (std::size_t i = 0; i < owners.size(); ++i)
    {
        // The emptiness test has to come first: without names `selected` has no elements, and
        // indexing it would read out of range.
        if ((!selected.empty() && !selected[i]) || !playsRole(owners[i], role)) continue;
        const nQXZRTFU::tAttributeEntry* entry = owners[i].find(id);
        if (entry == nullptr) continue;
        any = true;
        // The container gets a borrowed pointer, since the entry keeps the attribute. If the
        // container cannot grow, what was appended before stays in it and the status carries the
        // error.
        if (!attributes.push_back(entry->attribute.get()))
        {
            operation.fail(nQXZRTFU::kErrorAllocationFailed, kFile, __LINE__);
            return;
        }
        // Called only after the attribute went in, so whatever `covered` gathers lines up with the
        // attributes by index. On false it has already reported its own error.
        if (!covered(owners[i])) return;
    }
    // Also reached when the task has no owner of this kind at all, or none that plays the role.
    if (!any)
        nQXZRTFU::setStatusNamingAttribute(operation.status(), nQXZRTFU::kErrorAttributeNotApplicable,
                                           kFile, __LINE__, id);
}

// The common work of the list lookups, in their operation's frame: check the task, answer a
// scripted empty list, select by names and collect under the task's lock.
template <class Owner, class Container, class Covered = tNoCover>
void lookUp(tOperation& operation, const char* name, tTask& task, nQXZRTA100::tAttributeID id,
            const nQXZRTS100::tStringList& names, std::vector<Owner> tAttributeOwners::*kind,
            tTimingRole role, Container& attributes, Covered covered = {})
{
    // The task has to be recognised before task.run() is touched, so the lock is taken only
    // afterwards.
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, &task)) return;
    std::lock_guard<std::mutex> guard(task.run().lock);
    tAttributeOwners& owners = task.run().attributes;
    // Comes before the names are looked at: a scripted call leaves the status and the container as
    // they were, even when a name would not match.
    if (answersNoEntries(owners, name)) return;
    std::vector<bool> selected;
    if (!select(operation, owners.*kind, names, selected)) return;
    collect(operation, owners.*kind, selected, role, id, attributes, covered);
}

// The name of the owner whose attribute `id` stands at `position` of the list the names
// select, in its operation's frame.
template <class Owner>
void errorContext(const char* name, tTask& task, nQXZRTA100::tAttributeID id,
                  const nQXZRTS100::tStringList& names, std::vector<Owner> tAttributeOwners::*kind,
                  uint32_t position, nQXZRTS100::tString& context, nQXTRAZ100::tStatus2& status)
{
    // The frame lists the position along with the task, identifier and names.
    tOperation operation(name, status,
                         {nQXZRTFU::pointerArgument(&task), uint64_t{id},
                          nQXZRTFU::namesArgument(names), uint64_t{position}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, &task)) return;
    std::lock_guard<std::mutex> guard(task.run().lock);
    std::vector<Owner>& owners = task.run().attributes.*kind;
    std::vector<bool> selected;
    // The names must be those of the list lookup the position comes from, or the count below runs
    // over other owners.
    if (!select(operation, owners, names, selected)) return;
    uint32_t at = 0;
    for (std::size_t i = 0; i < owners.size(); ++i)
    {
        // Skips the same owners as collect does. Roles need no test, because this is used for
        // channels and devices only, and those always qualify.
        if ((!selected.empty() && !selected[i]) || owners[i].find(id) == nullptr) continue;
        // Counts only owners that have the attribute. With channels a, b, c where b lacks it,
        // position 0 gives a and position 1 gives c. A position past the last one leaves `context`
        // unchanged and reports no error.
        if (at++ != position) continue;
        if (!context.assign(owners[i].name.data(), owners[i].name.size()))
            operation.fail(nQXZRTFU::kErrorAllocationFailed, kFile, __LINE__);
        return;
    }
}

// A list lookup by names: its operation's frame logs the task, the identifier and the names.
template <class Owner>
void lookUpByNames(const char* name, tTask& task, nQXZRTA100::tAttributeID id,
                   const nQXZRTS100::tStringList& names,
                   std::vector<Owner> tAttributeOwners::*kind, tTimingRole role,
                   nQXVUNA100::tAttributeList& attributes, nQXTRAZ100::tStatus2& status)
{
    tOperation operation(name, status,
                         {nQXZRTFU::pointerArgument(&task), uint64_t{id},
                          nQXZRTFU::namesArgument(names)});
    lookUp(operation, name, task, id, names, kind, role, attributes);
}

// Looks in the one reader or writer a task may have, picked by the member pointer `side`. A
// missing owner and an owner without the attribute are reported as different errors, and both give
// null.
nQXZEB200::iAttribute* sideAttribute(const char* name,
                                     std::unique_ptr<tAttributeOwner> tAttributeOwners::*side,
                                     tTask& task, nQXZRTA100::tAttributeID id,
                                     nQXTRAZ100::tStatus2& status)
{
    tOperation operation(name, status, {nQXZRTFU::pointerArgument(&task), uint64_t{id}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, &task)) return nullptr;
    std::lock_guard<std::mutex> guard(task.run().lock);
    const tAttributeOwner* owner = (task.run().attributes.*side).get();
    if (owner == nullptr)
    {
        operation.fail(nQXZRTFU::kErrorNoReaderOrWriter, kFile, __LINE__);
        return nullptr;
    }
    const nQXZRTFU::tAttributeEntry* entry = owner->find(id);
    if (entry == nullptr)
    {
        nQXZRTFU::setStatusNamingAttribute(status, nQXZRTFU::kErrorAttributeNotApplicable, kFile,
                                           __LINE__, id);
        return nullptr;
    }
    // Borrowed from the entry, so the caller must not delete it.
    return entry->attribute.get();
}

// Runs `work` on the task under its lock in the operation's frame, and counts it in `counter`
// when it succeeds.
template <class Work>
void countedWork(const char* name, uint64_t tAttributeOwners::*counter, tTask& task,
                 nQXTRAZ100::tStatus2& status, Work work)
{
    tOperation operation(name, status, {nQXZRTFU::pointerArgument(&task)});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, &task)) return;
    std::lock_guard<std::mutex> guard(task.run().lock);
    // The counter changes under the same lock as the work itself, and work that answers false is
    // not counted.
    if (work(operation)) ++(task.run().attributes.*counter);
}
}

namespace nQXVUNA100
{
// The checking is done by verifies, which gets the frame so that it can report what it finds; only
// a successful verification is counted.
void verifyAttributes(tTask& task, nQXTRAZ100::tStatus2& status)
{
    countedWork("verifyAttributes", &tAttributeOwners::verifications, task, status,
                [&](tOperation& operation) { return nQXZRTFU::verifies(operation, task); });
}

void setAttributeStateNotVerified(tTask& task, nQXTRAZ100::tStatus2& status)
{
    // A task verified (or further) with its old values has to be verified again; a running
    // task keeps running with what it started with.
    countedWork("setAttributeStateNotVerified", &tAttributeOwners::marks, task, status,
                [&](tOperation&) {
                    if (!nQXZRTFU::isRunning(task) && task.state() != tTask::tState::created)
                        task.setState(tTask::tState::created);
                    // Counted even when the state was left alone, as for a running task or one
                    // still in `created`.
                    return true;
                });
}

// The form without transactions. Attributes are appended to what the list already holds.
void getChannelAttributeList(tTask& task, nQXZRTA100::tAttributeID id,
                             const nQXZRTS100::tStringList& names, tAttributeList& attributes,
                             nQXTRAZ100::tStatus2& status)
{
    lookUpByNames("getChannelAttributeList", task, id, names, &tAttributeOwners::channels, tTimingRole::both, attributes,
                  status);
}

// Covers timing objects whose role is clockMaster or both. Names come before the identifier here,
// but the shared helper takes the identifier first.
void getClockMasterTimingAttributePtrList(nQXPIV100::iTask& task,
                                          const nQXZRTS100::tStringList& names,
                                          nQXZRTA100::tAttributeID id, tAttributeList& attributes,
                                          nQXTRAZ100::tStatus2& status)
{
    lookUpByNames("getClockMasterTimingAttributePtrList", task, id, names, &tAttributeOwners::timingObjects, tTimingRole::clockMaster, attributes,
                  status);
}

// The counterpart for objects whose role is triggerMaster or both.
void getTriggerMasterTimingAttributePtrList(nQXPIV100::iTask& task,
                                            const nQXZRTS100::tStringList& names,
                                            nQXZRTA100::tAttributeID id, tAttributeList& attributes,
                                            nQXTRAZ100::tStatus2& status)
{
    lookUpByNames("getTriggerMasterTimingAttributePtrList", task, id, names, &tAttributeOwners::timingObjects, tTimingRole::triggerMaster, attributes,
                  status);
}

// Asking for `both` lets every timing object through, whatever its role.
void getTimingAttributePtrList(nQXPIV100::iTask& task, const nQXZRTS100::tStringList& names,
                               nQXZRTA100::tAttributeID id, tAttributeList& attributes,
                               nQXTRAZ100::tStatus2& status)
{
    lookUpByNames("getTimingAttributePtrList", task, id, names, &tAttributeOwners::timingObjects, tTimingRole::both, attributes,
                  status);
}

void getDeviceAttributePtrVtr(nQXPIV100::iTask& task, nQXZRTA100::tAttributeID id,
                              tAttributeVector& attributes, nQXTRAZ100::tStatus2& status)
{
    tOperation operation("getDeviceAttributePtrVtr", status,
                         {nQXZRTFU::pointerArgument(&task), uint64_t{id}});
    // Calls lookUp directly because the result is a vector, while lookUpByNames is tied to
    // tAttributeList.
    lookUp(operation, "getDeviceAttributePtrVtr", task, id, tConstCache::emptyListW, &tAttributeOwners::devices, tTimingRole::both,
           attributes);
}

nQXZEB200::iAttribute* getDeviceMultiAttributePtr(tTask& task, const nQXZRTS100::tStringList& names,
                                                  nQXZRTA100::tAttributeID id,
                                                  nQXTRAZ100::tStatus2& status)
{
    tOperation operation("getDeviceMultiAttributePtr", status,
                         {nQXZRTFU::pointerArgument(&task), nQXZRTFU::namesArgument(names),
                          uint64_t{id}});
    tAttributeList found;
    lookUp(operation, "getDeviceMultiAttributePtr", task, id, names, &tAttributeOwners::devices,
           tTimingRole::both, found);
    // The front is the first selected device in the task's order, not the first one named. The
    // list can be empty without an error after a scripted empty answer, so it is tested before
    // front() is used.
    return status.isFatal() || found.empty() ? nullptr : found.front();
}

// Reader and writer are looked up alike; a task that lacks the one asked for fails with
// kErrorNoReaderOrWriter.
nQXZEB200::iAttribute* getReadAttributePtr(tTask& task, nQXZRTA100::tAttributeID id,
                                           nQXTRAZ100::tStatus2& status)
{
    return sideAttribute("getReadAttributePtr", &tAttributeOwners::reader, task, id, status);
}

nQXZEB200::iAttribute* getWriteAttributePtr(tTask& task, nQXZRTA100::tAttributeID id,
                                            nQXTRAZ100::tStatus2& status)
{
    return sideAttribute("getWriteAttributePtr", &tAttributeOwners::writer, task, id, status);
}
}

namespace nQXVUNA100
{
// Each covered channel's transaction, made on its first use and kept by the task (the lookup
// holds the task's lock while it runs).
void getChannelAttributeList(tTask& task, nQXZRTA100::tAttributeID id,
                             const nQXZRTS100::tStringList& names, tAttributeList& attributes,
                             tTransactionVector& transactions, nQXTRAZ100::tStatus2& status)
{
    constexpr const char* kName = "getChannelAttributeList";
    tOperation operation(kName, status,
                         {nQXZRTFU::pointerArgument(&task), uint64_t{id},
                          nQXZRTFU::namesArgument(names)});
    lookUp(operation, kName, task, id, names, &tAttributeOwners::channels, tTimingRole::both,
           attributes, [&](tAttributeOwner& channel) {
               // Indexing by name makes an empty slot on first use, and the next line fills it.
               // Later calls find the same transaction, so all lookups covering a channel share
               // one.
               auto& transaction = task.run().attributes.channelTransactions[channel.name];
               if (!transaction) transaction = std::make_shared<nQXZRTFU::tOwnerTransaction>();
               // Pushed right after the channel's attribute, so entry i of both containers belongs
               // to the same channel, provided both started at equal length. The task's map keeps
               // the transaction alive, and the caller gets a plain pointer. If this push fails,
               // `attributes` is left one entry longer.
               if (transactions.push_back(transaction.get())) return true;
               operation.fail(nQXZRTFU::kErrorAllocationFailed, kFile, __LINE__);
               return false;
           });
}

// Gives the attribute of every selected device, where getDeviceMultiAttributePtr gives only the
// first.
void getDeviceMultiAttributeList(tTask& task, nQXZRTA100::tAttributeID id,
                                 const nQXZRTS100::tStringList& names, tAttributeList& attributes,
                                 nQXTRAZ100::tStatus2& status)
{
    lookUpByNames("getDeviceMultiAttributeList", task, id, names, &tAttributeOwners::devices,
                  tTimingRole::both, attributes, status);
}

// Names the channel behind entry `position` of a getChannelAttributeList result, given the same
// identifier and names and a list that was empty before that call.
void getChannelAttributeErrorContext(nQXPIV100::iTask& task, nQXZRTA100::tAttributeID id,
                                     const nQXZRTS100::tStringList& names, uint32_t position,
                                     nQXZRTS100::tString& context, nQXTRAZ100::tStatus2& status)
{
    errorContext("getChannelAttributeErrorContext", task, id, names, &tAttributeOwners::channels,
                 position, context, status);
}

// Does the same for a getDeviceMultiAttributeList result.
void getDeviceMultiAttributeErrorContext(tTask& task, nQXZRTA100::tAttributeID id,
                                         const nQXZRTS100::tStringList& names, uint32_t position,
                                         nQXZRTS100::tString& context, nQXTRAZ100::tStatus2& status)
{
    errorContext("getDeviceMultiAttributeErrorContext", task, id, names,
                 &tAttributeOwners::devices, position, context, status);
}
}
