// Name lists cross the boundary on every channel creation and attribute access: the host's
// UTF-8 names become a framework vector, and the framework's names go back through an item
// adder. Each is measured beside a plain copy of the same bytes.
#include "allocationCount.h"

#include "qxkavoru/cpp/utf8StringConversion.h"

#include <benchmark/benchmark.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> channelNames(int64_t count)
{
    std::vector<std::string> names;
    for (int64_t i = 0; i < count; ++i) names.push_back("Dev1/ai" + std::to_string(i));
    return names;
}

void plainCopyOfTheBytes(benchmark::State& state)
{
    const std::vector<std::string> names = channelNames(state.range(0));
    // Borrows the characters of names, which must stay alive and unchanged while these pointers
    // are in use.
    std::vector<const char*> entries;
    for (const std::string& name : names) entries.push_back(name.c_str());
    // Big enough for these names: at 64 the longest, such as Dev1/ai63, has 9 bytes. The copy
    // leaves out the terminator.
    char target[64];
    for (auto _ : state)
    {
        for (const char* entry : entries)
        {
            std::memcpy(target, entry, std::strlen(entry));
            benchmark::DoNotOptimize(target);
        }
    }
}

void namesToFrameworkVector(benchmark::State& state)
{
    const std::vector<std::string> names = channelNames(state.range(0));
    std::vector<const char*> entries;
    for (const std::string& name : names) entries.push_back(name.c_str());
    const ArrayView<const char*> view{entries.data(), entries.size()};
    // Has neither a resize function nor a buffer, so nothing is released after the loop.
    qxerr_Status status{0, 0, nullptr, nullptr};
    for (auto _ : state)
    {
        // Made anew each round so that the conversion starts from an empty vector; its
        // construction and destruction are timed too.
        nQXZRTS100::tStringVector vector;
        qxkavoru::utf8ArrayToStringVector(&view, vector, &status);
        benchmark::DoNotOptimize(vector);
    }
}

// What the names view of an attribute export costs by itself: the empty list made (its
// sentinel), the one name converted into it through the scratch string, and all of it freed.
void oneNameToFrameworkList(benchmark::State& state)
{
    const char* name = "ch0";
    const ArrayView<const char*> view{&name, 1};
    qxerr_Status status{0, 0, nullptr, nullptr};
    const uint64_t before = benchAllocations::count();
    for (auto _ : state)
    {
        nQXZRTS100::tStringList list;
        qxkavoru::utf8ArrayToStringList(&view, list, &status);
        benchmark::DoNotOptimize(list);
    }
    state.counters["allocationsPerCall"] =
        double(benchAllocations::count() - before) / double(state.iterations());
    if (status.code != 0) state.SkipWithError("the conversion failed");
}

// An item adder that only sums lengths, to keep the receiving side cheap. The adder must stay the
// first member, because add gets its address and casts it back to the whole struct.
struct tCountingAdder
{
    ItemAdder<const char*> adder;
    uint64_t bytes = 0;
};

void reserve(ItemAdder<const char*>*, uint64_t, qxerr_Status*) {}
void unused() {}
void add(ItemAdder<const char*>* adder, const char* item, qxerr_Status*)
{
    reinterpret_cast<tCountingAdder*>(adder)->bytes += std::strlen(item);
}
void addItems(ItemAdder<const char*>*, const char* const*, uint64_t, qxerr_Status*) {}
// Filled by position, so the order here must match the table's fields.
const ItemAdderTable<const char*> kTable = {&reserve, &unused, &add, &addItems};

void frameworkVectorToItemAdder(benchmark::State& state)
{
    nQXZRTS100::tStringVector vector;
    for (const std::string& name : channelNames(state.range(0)))
    {
        // Widening char by char works because the names are ASCII, where each byte is one UTF-16
        // unit.
        std::u16string wide(name.begin(), name.end());
        vector.push_back(nQXZRTS100::tString(wide.c_str()));
    }
    tCountingAdder counting{{&kTable}};
    qxerr_Status status{0, 0, nullptr, nullptr};
    for (auto _ : state)
    {
        // The byte sum runs on over all rounds: 4 names of 8 bytes add 32 per round.
        qxkavoru::copyStringVectorToItemAdder(vector, &counting.adder, &status);
        benchmark::DoNotOptimize(counting.bytes);
    }
}
}

BENCHMARK(plainCopyOfTheBytes)->Arg(4)->Arg(64);
BENCHMARK(namesToFrameworkVector)->Arg(4)->Arg(64);
BENCHMARK(frameworkVectorToItemAdder)->Arg(4)->Arg(64);
BENCHMARK(oneNameToFrameworkList);
