// Test control of the owners of a task's attributes: a test gives a live task channels,
// devices, timing objects, a reader and a writer (and takes the last two away), makes the
// reader's and writer's queries answer its values, gives each owner attributes of any class
// (or a null entry, or one of another class than its callers expect) and sets their fields
// through the pointer it gets back; it makes a lookup answer an empty list, and counts the
// verifications and marks the task received. Used only by tests and benchmarks.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/attributeOwners.h"

#include <cstdint>
#include <memory>
#include <string>

namespace nQXZRTFUControl
{
using nQXZRTFU::tTimingRole;

enum class tOwnerKind
{
    channel,
    device,
    timingObject,
    reader,
    writer,
};

// Adds an owner named `name` after those of its kind (a reader or writer replaces the one
// the task had, and its name is not used); `role` is for timing objects. False when there is
// no live task `task`.
QXZRTFU_API bool addAttributeOwner(const std::u16string& task, tOwnerKind kind,
                                   const std::u16string& name,
                                   tTimingRole role = tTimingRole::both);

// Gives the first owner of that kind and name (letter case as given) the attribute under
// `id`, replacing one it had; a null attribute makes a null entry. False (the attribute
// dropped) when there is no such task or owner.
QXZRTFU_API bool giveAttribute(const std::u16string& task, tOwnerKind kind,
                               const std::u16string& owner, nQXZRTA100::tAttributeID id,
                               std::unique_ptr<nQXZEB200::iAttribute> attribute);

// An attribute of class A holding `value` as default, desired and actual value, given as
// above; the pointer stays valid while the task lives. Null when it could not be given.
template <class A, class V>
A* addAttribute(const std::u16string& task, tOwnerKind kind, const std::u16string& owner,
                nQXZRTA100::tAttributeID id, const V& value)
{
    auto attribute = std::make_unique<A>(id, value);
    A* given = attribute.get();
    return giveAttribute(task, kind, owner, id, std::move(attribute)) ? given : nullptr;
}

// The next call of the lookup `operation` on the task that does its work reports success and
// hands back nothing ("getChannelAttributeList", "getClockMasterTimingAttributePtrList",
// "getTriggerMasterTimingAttributePtrList", "getTimingAttributePtrList",
// "getDeviceAttributePtrVtr"). False when there is no such task.
QXZRTFU_API bool answerNextLookupWithNoEntries(const std::u16string& task, const char* operation);

// Takes the task's reader or writer away, with its attributes. False when there is no such
// task or `kind` is another kind of owner.
QXZRTFU_API bool removeReaderOrWriter(const std::u16string& task, tOwnerKind kind);

// Makes the reader's or writer's query `operation` (readerWriterQueries.h, for example
// "getReaderChannelCount") answer `value` for `kind` (0 for a query without a kind) from now
// on. False when there is no such task.
QXZRTFU_API bool setQueryAnswer(const std::u16string& task, const char* operation, int32_t kind,
                                uint32_t value);

// Keeps `value` under `id` in the task's own values (replacing one it had), which the
// accessors named after identifiers and getTaskAttribute answer. False when there is no such
// task.
QXZRTFU_API bool setTaskValue(const std::u16string& task, nQXZRTA100::tAttributeID id,
                              nQXZRTFU::tTaskValue value);

// Gives the observable F64 attribute under `id` of that owner the task's level observer, which
// refuses a value outside the range (0x17DE to 0x17DD) of any channel of the task that has
// one, with -200265 naming the attribute. False when there is no such task, owner or
// observable F64 attribute.
QXZRTFU_API bool watchLevelAgainstChannelRanges(const std::u16string& task, tOwnerKind kind,
                                                const std::u16string& owner,
                                                nQXZRTA100::tAttributeID id);

// verifyAttributes and setAttributeStateNotVerified calls on the task that did their work;
// 0 when there is no such task.
QXZRTFU_API uint64_t attributeVerifications(const std::u16string& task);
QXZRTFU_API uint64_t attributeStateMarks(const std::u16string& task);
}
