#include "qxzrtfu/attributeOwnersControl.h"
#include "qxzrtfu/defaultAttributesControl.h"

#include "levelObserver.h"
#include "simulation.h"
#include "qxzrtfu/attributes/tAttribute.h"

#include <mutex>
#include <string>
#include <type_traits>

namespace
{
using nQXZRTFU::tAttributeOwner;
using nQXZRTFU::tAttributeOwners;
using nQXZRTFUControl::tOwnerKind;

// Runs `work` on the owners of the live task `task` under its lock; false without the task.
template <class Work>
bool withOwners(const std::u16string& task, Work work)
{
    nQXVUNA100::tTask* found = nQXZRTFU::findTask(task);
    if (found == nullptr) return false;
    // Held until `work` returns. `std::mutex` is not recursive, so `work` must not call back into
    // a function here for the same task, or it would lock itself out.
    std::lock_guard<std::mutex> guard(found->run().lock);
    // Chosen at compile time from the lambda's signature: one that also takes the task gets it,
    // the others see the owners alone.
    if constexpr (std::is_invocable_v<Work, tAttributeOwners&, nQXVUNA100::tTask&>)
        work(found->run().attributes, *found);
    else
        work(found->run().attributes);
    return true;
}

template <class Owner>
tAttributeOwner* named(std::vector<Owner>& owners, const std::u16string& name)
{
    // The first match wins. The pointer leads into the vector, so a later `push_back` may
    // invalidate it; use it only within the same locked step.
    for (Owner& owner : owners)
        if (owner.name == name) return &owner;
    return nullptr;
}

tAttributeOwner* ownerOf(tAttributeOwners& owners, tOwnerKind kind, const std::u16string& name)
{
    switch (kind)
    {
    case tOwnerKind::channel: return named(owners.channels, name);
    case tOwnerKind::device: return named(owners.devices, name);
    case tOwnerKind::timingObject: return named(owners.timingObjects, name);
    // A task has at most one reader and one writer, so `name` is ignored for them and the result
    // is null while none is set.
    case tOwnerKind::reader: return owners.reader.get();
    case tOwnerKind::writer: return owners.writer.get();
    }
    return nullptr;
}
}

namespace nQXZRTFUControl
{
// Names are not checked for duplicates: a second owner with the same name is stored, but `named`
// keeps finding the first. `role` matters for timing objects only.
bool addAttributeOwner(const std::u16string& task, tOwnerKind kind, const std::u16string& name,
                       tTimingRole role)
{
    return withOwners(task, [&](tAttributeOwners& owners) {
        switch (kind)
        {
        case tOwnerKind::channel: owners.channels.push_back({name, {}}); break;
        case tOwnerKind::device: owners.devices.push_back({name, {}}); break;
        case tOwnerKind::timingObject:
        {
            nQXZRTFU::tTimingObject object;
            object.name = name;
            object.role = role;
            owners.timingObjects.push_back(std::move(object));
            break;
        }
        // A new reader or writer replaces the old one together with the attributes that one held.
        case tOwnerKind::reader: owners.reader = std::make_unique<tAttributeOwner>(); break;
        case tOwnerKind::writer: owners.writer = std::make_unique<tAttributeOwner>(); break;
        }
    });
}

// True only when the owner exists, so a missing task and a missing owner both give false. In that
// case the attribute is not stored and is destroyed with the parameter.
bool giveAttribute(const std::u16string& task, tOwnerKind kind, const std::u16string& owner,
                   nQXZRTA100::tAttributeID id, std::unique_ptr<nQXZEB200::iAttribute> attribute)
{
    bool given = false;
    withOwners(task, [&](tAttributeOwners& owners) {
        tAttributeOwner* found = ownerOf(owners, kind, owner);
        if (found == nullptr) return;
        given = true;
        for (nQXZRTFU::tAttributeEntry& entry : found->attributes)
        {
            if (entry.id != id) continue;
            // Overwriting in place keeps one entry per id and destroys the attribute held before.
            entry.attribute = std::move(attribute);
            return;
        }
        found->attributes.push_back({id, std::move(attribute)});
    });
    return given;
}

// True means that the task was found, even if it had no reader or writer to remove.
bool removeReaderOrWriter(const std::u16string& task, tOwnerKind kind)
{
    if (kind != tOwnerKind::reader && kind != tOwnerKind::writer) return false;
    return withOwners(task, [&](tAttributeOwners& owners) {
        (kind == tOwnerKind::reader ? owners.reader : owners.writer).reset();
    });
}

bool setQueryAnswer(const std::u16string& task, const char* operation, int32_t kind,
                    uint32_t value)
{
    return withOwners(task, [&](tAttributeOwners& owners) {
        // Each pair of operation and kind has one answer; setting it again changes the value
        // instead of adding a second entry.
        for (nQXZRTFU::tQueryAnswer& given : owners.queryAnswers)
        {
            if (given.operation != operation || given.kind != kind) continue;
            given.value = value;
            return;
        }
        owners.queryAnswers.push_back({operation, kind, value});
    });
}

bool answerNextLookupWithNoEntries(const std::u16string& task, const char* operation)
{
    return withOwners(task, [&](tAttributeOwners& owners) {
        owners.answersWithNoEntries.emplace_back(operation);
    });
}

// Zero is returned both for a missing task and for one without verifications yet.
uint64_t attributeVerifications(const std::u16string& task)
{
    uint64_t count = 0;
    withOwners(task, [&](tAttributeOwners& owners) { count = owners.verifications; });
    return count;
}

uint64_t attributeStateMarks(const std::u16string& task)
{
    uint64_t count = 0;
    withOwners(task, [&](tAttributeOwners& owners) { count = owners.marks; });
    return count;
}

bool setTaskValue(const std::u16string& task, nQXZRTA100::tAttributeID id,
                  nQXZRTFU::tTaskValue value)
{
    return withOwners(task, [&](tAttributeOwners& owners) {
        owners.taskValues[id] = std::move(value);
    });
}

bool watchLevelAgainstChannelRanges(const std::u16string& task, tOwnerKind kind,
                                    const std::u16string& owner, nQXZRTA100::tAttributeID id)
{
    using tObservableF64 =
        nQXZEB200::tAttributeObservable<double, nQXZEB200::tAttributeSerializationStrategy>;
    bool watched = false;
    withOwners(task, [&](tAttributeOwners& owners, nQXVUNA100::tTask& found) {
        tAttributeOwner* holder = ownerOf(owners, kind, owner);
        const nQXZRTFU::tAttributeEntry* entry = holder == nullptr ? nullptr : holder->find(id);
        if (entry == nullptr || entry->attribute == nullptr) return;
        // The result is an untyped pointer, so the cast below must name the same type whose class
        // ID is asked for here.
        void* level = entry->attribute->dynamicCast(&tObservableF64::___classID);
        if (level == nullptr) return;
        // Made on first use and then shared by all watched levels of the task. The attribute gets
        // a raw pointer, while `owners` keeps the observer alive.
        if (!owners.levelObserver)
            owners.levelObserver = std::make_shared<nQXZRTFU::tLevelObserver>(found);
        static_cast<tObservableF64*>(level)->observer = owners.levelObserver.get();
        watched = true;
    });
    return watched;
}
}

namespace nQXZRTFUControl
{
bool removeAttributeOwners(const std::u16string& task)
{
    return withOwners(task, [](tAttributeOwners& owners) {
        owners.channels.clear();
        owners.forgetChannelNames();
        owners.devices.clear();
        owners.timingObjects.clear();
        owners.reader.reset();
        owners.writer.reset();
    });
}

bool setAutoStartAttribute(const std::u16string& task,
                           std::unique_ptr<nQXZEB200::tU32Attribute> attribute)
{
    return withOwners(task, [&](tAttributeOwners& owners) { owners.autoStart = std::move(attribute); });
}

std::string attributeOwnersListing(const std::u16string& task)
{
    std::string listing;
    const auto list = [&](const char* kind, const tAttributeOwner& owner) {
        listing += kind;
        listing += ' ';
        for (char16_t unit : owner.name) listing += static_cast<char>(unit);
        listing += ':';
        for (const nQXZRTFU::tAttributeEntry& entry : owner.attributes)
            listing += ' ' + std::to_string(entry.id) + (entry.attribute == nullptr ? "!" : "");
        listing += '\n';
    };
    withOwners(task, [&](tAttributeOwners& owners) {
        for (const tAttributeOwner& owner : owners.channels) list("channel", owner);
        for (const tAttributeOwner& owner : owners.devices) list("device", owner);
        for (const tAttributeOwner& owner : owners.timingObjects) list("timing", owner);
        if (owners.reader != nullptr) list("reader", *owners.reader);
        if (owners.writer != nullptr) list("writer", *owners.writer);
    });
    return listing;
}
}
