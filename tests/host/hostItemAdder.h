// A host's item adder: records every call in order and keeps the items it receives (texts
// copied, since the library's texts do not outlive the call). It can report an error on the
// N-th call.
#pragma once
#include "qxzertaQOR.h"

#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace qxhost
{
template <class T>
struct RecordingItemAdder
{
    using Item = std::conditional_t<std::is_same<T, const char*>::value, std::string, T>;

    ItemAdder<T> adder;  // first member: the callbacks find the double from the adder

    std::vector<std::string> calls;  // "reserve 3", "add", "addItems 2", in order
    std::vector<Item> items;
    int failOnCall = 0;              // when > 0, this call (1 is the first) reports failCode
    int32_t failCode = -1;

    RecordingItemAdder() : adder{&table} {}
    RecordingItemAdder(const RecordingItemAdder&) = delete;
    RecordingItemAdder& operator=(const RecordingItemAdder&) = delete;
    ItemAdder<T>* get() { return &adder; }

private:
    static RecordingItemAdder* self(ItemAdder<T>* adder) { return reinterpret_cast<RecordingItemAdder*>(adder); }

    // Records the call; true when it is the one to fail, which then reports instead of acting.
    bool record(std::string call, qxerr_Status* status)
    {
        calls.push_back(std::move(call));
        if (failOnCall <= 0 || static_cast<int>(calls.size()) != failOnCall) return false;
        status->code = failCode;
        return true;
    }

    static void reserve(ItemAdder<T>* adder, uint64_t count, qxerr_Status* status)
    {
        RecordingItemAdder* me = self(adder);
        if (!me->record("reserve " + std::to_string(count), status)) me->items.reserve(count);
    }
    static void unused() {}
    static void add(ItemAdder<T>* adder, T item, qxerr_Status* status)
    {
        RecordingItemAdder* me = self(adder);
        if (!me->record("add", status)) me->items.push_back(Item(item));
    }
    static void addItems(ItemAdder<T>* adder, const T* values, uint64_t count, qxerr_Status* status)
    {
        RecordingItemAdder* me = self(adder);
        if (me->record("addItems " + std::to_string(count), status)) return;
        for (uint64_t i = 0; i < count; ++i) me->items.push_back(Item(values[i]));
    }

    static constexpr ItemAdderTable<T> table = {&reserve, &unused, &add, &addItems};
};
}
