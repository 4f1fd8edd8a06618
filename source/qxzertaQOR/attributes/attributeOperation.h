// What every attribute get, reset and set does at its dispatch step: the chosen operation runs on the task's
// framework task between makeFrameworkStatus and mergeFrameworkStatus. Identifiers that an
// accessor singles out are compared for equality with its list, never by range. The generated
// dispatch (attributeFunctionsRoutes.cpp) calls these templates by the name-list rule of the
// route: over the names (passed on) or after the empty-name rule.
#pragma once
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/attributes/requireEmptyNameList.h"
#include "qxzertaQOR/exportBoundary.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxzrtfu/tTask.h"

#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace qxzertaQOR
{
template <class Operation>
void onFrameworkTask(Task* task, qxerr_Status* status, Operation&& operation)
{
    callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        operation(*task->frameworkTask, frameworkStatus);
    });
}

// A get template over the names: get(frameworkTask, names, id, value, status).
template <auto get, class Names, class Value>
void getOverNames(Task* task, Names& names, uint32_t id, Value& value, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        get(frameworkTask, names, id, value, frameworkStatus);
    });
}

// A get template of one identifier: get(frameworkTask, id, value, status).
template <auto get, class Value>
void getByIdentifier(Task* task, uint32_t id, Value& value, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        get(frameworkTask, id, value, frameworkStatus);
    });
}

// A reset template over the names: reset(frameworkTask, names, id, status).
template <auto reset, class Names>
void resetOverNames(Task* task, Names& names, uint32_t id, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        reset(frameworkTask, names, id, frameworkStatus);
    });
}

// A reset template of one identifier: reset(frameworkTask, id, status).
template <auto reset>
void resetByIdentifier(Task* task, uint32_t id, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        reset(frameworkTask, id, frameworkStatus);
    });
}

// A set template over the names: set(frameworkTask, names, id, &value, status).
template <auto set, class Names, class Value>
void setOverNames(Task* task, Names& names, uint32_t id, const Value& value, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        set(frameworkTask, names, id, &value, frameworkStatus);
    });
}

// A set template of one identifier: set(frameworkTask, id, &value, status).
template <auto set, class Value>
void setByIdentifier(Task* task, uint32_t id, const Value& value, qxerr_Status* status)
{
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        set(frameworkTask, id, &value, frameworkStatus);
    });
}

// The empty-name rule, then a get of one identifier.
template <auto get, class Names, class Value, class Places>
void getAfterEmptyNames(Task* task, Names& names, uint32_t id, Value& value, qxerr_Status* status,
                        const Places& places)
{
    requireEmptyNameList(names, status, places.emptyNames);
    getByIdentifier<get>(task, id, value, status);
}

// The empty-name rule, then `reset` of one identifier, reset(frameworkTask, id, status), or a
// routine of one attribute, reset(frameworkTask, status).
template <auto reset, class Names, class Places>
void resetAfterEmptyNames(Task* task, Names& names, uint32_t id, qxerr_Status* status,
                          const Places& places)
{
    requireEmptyNameList(names, status, places.emptyNames);
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        if constexpr (std::is_invocable_v<decltype(reset), nQXVUNA100::tTask&, uint32_t,
                                          nQXTRAZ100::tStatus2&>)
            reset(frameworkTask, id, frameworkStatus);
        else
            reset(frameworkTask, frameworkStatus);
    });
}

// The empty-name rule, then `set` in the form it takes: the identifier and the value by address
// (the device templates) or by reference (the read and write templates), or the value alone
// (a routine of one attribute).
template <auto set, class Names, class Value, class Places>
void setAfterEmptyNames(Task* task, Names& names, uint32_t id, const Value& value,
                        qxerr_Status* status, const Places& places)
{
    requireEmptyNameList(names, status, places.emptyNames);
    onFrameworkTask(task, status, [&](nQXVUNA100::tTask& frameworkTask,
                                      nQXTRAZ100::tStatus2& frameworkStatus) {
        using nQXVUNA100::tTask;
        using nQXTRAZ100::tStatus2;
        if constexpr (std::is_invocable_v<decltype(set), tTask&, uint32_t, const Value*, tStatus2&>)
            set(frameworkTask, id, &value, frameworkStatus);
        else if constexpr (std::is_invocable_v<decltype(set), tTask&, uint32_t, const Value&, tStatus2&>)
            set(frameworkTask, id, value, frameworkStatus);
        else
            set(frameworkTask, value, frameworkStatus);
    });
}

template <std::size_t N>
constexpr bool isListed(uint32_t id, const uint32_t (&listed)[N])
{
    for (uint32_t each : listed)
        if (each == id) return true;
    return false;
}

// A framework accessor named after the identifier it serves, found by that identifier.
template <class Accessor>
struct tNamedAccessor
{
    uint32_t id;
    Accessor get;
};

using tFlagAccessor = void (*)(nQXVUNA100::tTask*, uint32_t&, nQXTRAZ100::tStatus2&);
using tStringsAccessor = void (*)(nQXVUNA100::tTask*, nQXZRTS100::tStringVector&,
                                  nQXTRAZ100::tStatus2&);

template <class Accessor, std::size_t N>
constexpr Accessor findAccessor(uint32_t id, const tNamedAccessor<Accessor> (&accessors)[N])
{
    for (const tNamedAccessor<Accessor>& each : accessors)
        if (each.id == id) return each.get;
    return nullptr;
}

// Calls a named accessor that takes the framework task by pointer, then `arguments`.
template <class Accessor, class... Arguments>
void callNamedAccessor(Task* task, qxerr_Status* status, Accessor accessor,
                       Arguments&... arguments)
{
    callFramework(status, [&](nQXTRAZ100::tStatus2& frameworkStatus) {
        accessor(task->frameworkTask, arguments..., frameworkStatus);
    });
}

// The empty-name rule, then a named accessor.
template <class Names, class Places, class Accessor, class... Arguments>
void namedAfterEmptyNames(Task* task, Names& names, qxerr_Status* status, const Places& places,
                          Accessor accessor, Arguments&... arguments)
{
    requireEmptyNameList(names, status, places.emptyNames);
    callNamedAccessor(task, status, accessor, arguments...);
}
}
