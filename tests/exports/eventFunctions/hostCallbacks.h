// Host-side event callback objects for the event export tests: each counts its acquires and
// releases, records every invoke with its values and the record it was given, and can write
// a report into that record or run a step of the test from inside the callback.
#pragma once
#include "qxzertaQOR.h"

#include <atomic>
#include <chrono>
#include <cstring>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace qxevents
{
struct tInvoke
{
    uint64_t first = 0, second = 0;
    int32_t code = 0;        // the first record's code on entry
    std::string text;        // and its text
    bool freshSecond = true; // the second record (done) was empty
    bool offMainThread = true;
};

// Writes `code` and `json` into a record through its own reallocation, as a host reports.
inline void writeReport(qxerr_Status* status, int32_t code, const char* json)
{
    status->code = code;
    if (json == nullptr) return;
    const uint32_t size = static_cast<uint32_t>(std::strlen(json)) + 1;
    if (status->reallocJson(status, size)) std::memcpy(status->json, json, size);
}

template <class Callback, class Table>
struct tHostCallback
{
    // The host's object, followed by the way back to its double.
    struct tObject
    {
        Callback callback;
        tHostCallback* owner;
    };
    Table table{};
    tObject host{{&table}, this};
    Callback* object = &host.callback;
    std::atomic<int> acquired{0}, released{0};
    std::mutex lock;
    std::vector<tInvoke> invokes;
    std::thread::id mainThread = std::this_thread::get_id();
    int32_t writesCode = 0;              // written into the first record, when not 0
    const char* writesJson = nullptr;
    std::function<void(size_t)> during;  // run inside the n-th invoke (from 1)
    int sleepMicroseconds = 0;           // how long each invoke takes
    std::atomic<int> running{0};         // invokes under way now
    std::atomic<bool> closed{false};     // set by a test once its registration has ended
    std::atomic<int> afterClose{0};      // invokes that began after that

    tHostCallback()
    {
        table.acquire = [](Callback* self) { owner(self)->acquired++; };
        table.release = [](Callback* self) { owner(self)->released++; };
    }
    static tHostCallback* owner(Callback* self) { return reinterpret_cast<tObject*>(self)->owner; }
    void record(tInvoke invoke, qxerr_Status* first)
    {
        ++running;
        if (closed) ++afterClose;
        invoke.code = first->code;
        invoke.text = first->json != nullptr ? first->json : "";
        invoke.offMainThread = std::this_thread::get_id() != mainThread;
        size_t n;
        {
            std::lock_guard<std::mutex> guard(lock);
            invokes.push_back(invoke);
            n = invokes.size();
        }
        if (writesCode != 0) writeReport(first, writesCode, writesJson);
        if (during) during(n);
        if (sleepMicroseconds > 0)
            std::this_thread::sleep_for(std::chrono::microseconds(sleepMicroseconds));
        --running;
    }
    size_t count()
    {
        std::lock_guard<std::mutex> guard(lock);
        return invokes.size();
    }
};

struct EveryN : tHostCallback<iEveryNSamplesEventCallback, iEveryNSamplesEventCallbackTable>
{
    EveryN()
    {
        table.invoke = [](iEveryNSamplesEventCallback* self, uint64_t a, uint64_t b,
                          qxerr_Status* status) {
            tInvoke invoke;
            invoke.first = a;
            invoke.second = b;
            owner(self)->record(invoke, status);
        };
    }
};

struct Signal : tHostCallback<iSignalEventCallback, iSignalEventCallbackTable>
{
    Signal()
    {
        table.invoke = [](iSignalEventCallback* self, uint64_t v, qxerr_Status* status) {
            tInvoke invoke;
            invoke.first = v;
            owner(self)->record(invoke, status);
        };
    }
};

struct Done : tHostCallback<iDoneEventCallback, iDoneEventCallbackTable>
{
    int32_t writesSecond = 0;  // written into the second record, when not 0
    Done()
    {
        table.invoke = [](iDoneEventCallback* self, qxerr_Status* first, qxerr_Status* second) {
            tInvoke invoke;
            invoke.freshSecond = second->code == 0 && second->json == nullptr;
            Done* done = static_cast<Done*>(owner(self));
            if (done->writesSecond != 0) writeReport(second, done->writesSecond, R"({"x":1})");
            done->record(invoke, first);
        };
    }
};
}
