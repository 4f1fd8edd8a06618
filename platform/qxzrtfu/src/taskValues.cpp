#include "qxzrtfu/taskValues.h"

#include "simulation.h"
#include "taskSupport.h"
#include "qxzrtfu/attributeErrors.h"

#include <mutex>

namespace
{
using nQXVUNA100::tTask;
using nQXZRTFU::tOperation;
using nQXZRTFU::tTaskValue;

constexpr const char* kFile = "taskValues.cpp";

// Copies keep their allocation-failed flags (a failed append sets the vector's), so that a
// caller sees a copy that ran out of storage.
void copyInto(const std::u16string& from, nQXZRTS100::tString& to)
{
    to.assign(from.data(), from.size());
}

void copyInto(const std::vector<std::u16string>& from, nQXZRTS100::tStringVector& to)
{
    // Built aside and moved over at the end, so entries already in the target don't mix with the
    // new ones.
    nQXZRTS100::tStringVector copy;
    for (const std::u16string& text : from)
    {
        nQXZRTS100::tString each;
        copyInto(text, each);
        // Stops at the first failed append: if the second of three texts fails, the target gets
        // one entry, not the first and third.
        if (!copy.push_back(std::move(each))) break;
    }
    to = std::move(copy);
}

// The stored value of `id` when it is of type Stored, copied into `out`; false otherwise.
template <class Stored, class Out>
bool storedValue(tTask& task, nQXZRTA100::tAttributeID id, Out& out)
{
    // Held until the copy is done, because the pointer taken below points into the map. The mutex
    // is not recursive, so a caller must not already hold it.
    std::lock_guard<std::mutex> guard(task.run().lock);
    const auto& values = task.run().attributes.taskValues;
    auto found = values.find(id);
    if (found == values.end()) return false;
    // The type must match exactly: an int32_t stored under the identifier is not read as uint32_t
    // but counts as not found.
    const Stored* stored = std::get_if<Stored>(&found->second);
    if (stored == nullptr) return false;
    if constexpr (std::is_integral_v<Stored>)
        out = *stored;
    else
        copyInto(*stored, out);
    return true;
}

// What every named accessor answers once its operation proceeds: the stored value or the
// type's default.
template <class Stored, class Out>
void answer(tOperation& operation, tTask* task, nQXZRTA100::tAttributeID id, Out& value)
{
    // The task is checked before it is dereferenced below; on either early return the caller's
    // value stays as it was.
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, task)) return;
    // A missing value and one of another type end alike, with 0 or an empty text or list and no
    // error in the status.
    if (!storedValue<Stored>(*task, id, value)) value = Out{};
}
}

namespace nQXBRIX100
{
iValue::~iValue() = default;
void* iValue::operator new(std::size_t size) { return ::operator new(size); }
void iValue::operator delete(void* block) noexcept { ::operator delete(block); }

template <class T>
tValue<T>::tValue(nQXTRAZ100::tStatus2&)
{
}

// A copy that ran out of storage is reported, so that a set never stores a shortened value.
template <class T>
tValue<T>::tValue(const T& initial, nQXTRAZ100::tStatus2& status) : value(initial)
{
    bool failed = false;
    if constexpr (std::is_same_v<T, nQXZRTS100::tString>)
        failed = value.allocationFailed();
    else if constexpr (std::is_same_v<T, nQXZRTS100::tStringVector>)
    {
        // A copied vector can end early, so its length is compared too: two entries copied from
        // three is a failure even if both are whole.
        failed = value.allocationFailed() || value.size() != initial.size();
        for (const nQXZRTS100::tString& text : value) failed = failed || text.allocationFailed();
    }
    // The status is written only on failure, so whatever it held before survives a good copy.
    if (failed)
        nQXZRTFU::setStatus(status, nQXZRTFU::kErrorAllocationFailed, nQXZRTFU::kComponent, kFile,
                            __LINE__, nullptr);
}

// Returns whether the stored type is the one held here; on a mismatch the present value is left
// untouched.
template <class T>
bool tValue<T>::take(const tTaskValue& stored)
{
    if constexpr (std::is_integral_v<T>)
    {
        if (const T* held = std::get_if<T>(&stored))
        {
            value = *held;
            return true;
        }
        return false;
    }
    else if constexpr (std::is_same_v<T, nQXZRTS100::tString>)
    {
        const auto* held = std::get_if<std::u16string>(&stored);
        if (held != nullptr) copyInto(*held, value);
        return held != nullptr;
    }
    else
    {
        const auto* held = std::get_if<std::vector<std::u16string>>(&stored);
        if (held != nullptr) copyInto(*held, value);
        return held != nullptr;
    }
}

// The reverse of take. Texts are built from pointer and length, so a zero unit inside one does not
// cut it short.
template <class T>
tTaskValue tValue<T>::stored() const
{
    if constexpr (std::is_integral_v<T>)
        return value;
    else if constexpr (std::is_same_v<T, nQXZRTS100::tString>)
        return std::u16string(value.data(), value.size());
    else
    {
        std::vector<std::u16string> texts;
        texts.reserve(value.size());
        for (const nQXZRTS100::tString& text : value) texts.emplace_back(text.data(), text.size());
        return texts;
    }
}

// The member templates are defined in this source file, so other files can link only against the
// types instantiated here.
template class tValue<uint32_t>;
template class tValue<int32_t>;
template class tValue<nQXZRTS100::tString>;
template class tValue<nQXZRTS100::tStringVector>;
}

namespace nQXVUNA100
{
// Each named accessor logs its task (and its names), then answers.
#define QXZRTFU_ANSWER(hex, Stored)                                                          \
    tOperation operation("get" #hex, status, {nQXZRTFU::pointerArgument(task)});             \
    answer<Stored>(operation, task, 0x##hex, value);
// The list entry serves as both name and hexadecimal identifier: an entry 1A gives the logged name
// "get1A" and looks up 0x1A, which is 26. The names are logged but take no part in the lookup.
#define QXZRTFU_ANSWER_WITH_NAMES(hex, Stored)                                               \
    tOperation operation("get" #hex, status,                                                 \
                         {nQXZRTFU::pointerArgument(task), nQXZRTFU::namesArgument(names)}); \
    answer<Stored>(operation, task, 0x##hex, value);
#define QXZRTFU_DEFINE_u64(hex)                                                              \
    void get##hex(tTask* task, uint64_t& value, nQXTRAZ100::tStatus2& status)                \
    {                                                                                        \
        QXZRTFU_ANSWER(hex, uint64_t) \
    }
#define QXZRTFU_DEFINE_u32(hex)                                                              \
    void get##hex(tTask* task, uint32_t& value, nQXTRAZ100::tStatus2& status)                \
    {                                                                                        \
        QXZRTFU_ANSWER(hex, uint32_t) \
    }
#define QXZRTFU_DEFINE_string(hex)                                                           \
    void get##hex(tTask* task, nQXZRTS100::tString& value, nQXTRAZ100::tStatus2& status)     \
    {                                                                                        \
        QXZRTFU_ANSWER(hex, std::u16string)                                    \
    }
#define QXZRTFU_DEFINE_strings(hex)                                                          \
    void get##hex(tTask* task, nQXZRTS100::tStringVector& value,                             \
                  nQXTRAZ100::tStatus2& status)                                              \
    {                                                                                        \
        QXZRTFU_ANSWER(hex, std::vector<std::u16string>)                       \
    }
#define QXZRTFU_DEFINE_namesU32(hex)                                                         \
    void get##hex(tTask* task, const nQXZRTS100::tStringList& names, uint32_t& value,        \
                  nQXTRAZ100::tStatus2& status)                                              \
    {                                                                                        \
        QXZRTFU_ANSWER_WITH_NAMES(hex, uint32_t) \
    }
#define QXZRTFU_DEFINE_namesString(hex)                                                      \
    void get##hex(tTask* task, const nQXZRTS100::tStringList& names,                         \
                  nQXZRTS100::tString& value, nQXTRAZ100::tStatus2& status)                  \
    {                                                                                        \
        QXZRTFU_ANSWER_WITH_NAMES(hex, std::u16string)                                   \
    }
// Pastes the kind onto the macro name to pick the signature, so kind strings selects
// QXZRTFU_DEFINE_strings; a new kind needs a macro of its own above.
#define QXZRTFU_DEFINE(hex, kind) QXZRTFU_DEFINE_##kind(hex)
QXZRTFU_NAMED_GETS(QXZRTFU_DEFINE)
#undef QXZRTFU_DEFINE

void getTaskAttribute(nQXPIV100::iTask& task, nQXZRTA100::tAttributeID id,
                      nQXBRIX100::iValue& value, nQXTRAZ100::tStatus2& status)
{
    tOperation operation("getTaskAttribute", status,
                         {nQXZRTFU::pointerArgument(&task), uint64_t{id}});
    if (!operation.proceeds() || !nQXZRTFU::isKnownTask(operation, &task)) return;
    // Covers the take below as well, since it reads the entry in place.
    std::lock_guard<std::mutex> guard(task.run().lock);
    const auto& values = task.run().attributes.taskValues;
    auto found = values.find(id);
    if (found == values.end())
    {
        nQXZRTFU::setStatusNamingAttribute(status, nQXZRTFU::kErrorAttributeNotApplicable, kFile,
                                           __LINE__, id);
        return;
    }
    // The entry exists but the caller's value object holds another type, which gets its own error
    // code, distinct from that for a missing entry.
    if (!value.take(found->second)) status.setCodeOnly(nQXZRTFU::kErrorValueOfAnotherType);
}
}
