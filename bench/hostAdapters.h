// A host's data adapters over memory it keeps from call to call: the input adapter the reads
// size and fill, the output adapter the writes take their samples from.
#pragma once
#include "qxzertaQOR.h"

#include <cstdint>
#include <vector>

namespace benchHost
{
// A host's output adapter over memory made once, as a host that allocates nothing per call
// would offer it: one block (layouts 0 and 1) or one array per channel (layout 2).
struct tBenchOutputAdapter
{
    DataAdapter adapter;  // first member: the entries find the bench adapter from it
    uint32_t channels;
    uint64_t length;
    const void* const* arrays;  // channel i's first element; all in one block but for layout 2

    static tBenchOutputAdapter& of(DataAdapter* a) { return *reinterpret_cast<tBenchOutputAdapter*>(a); }
    static uint32_t count(DataAdapter* a, qxerr_Status*) { return of(a).channels; }
    static uint64_t lengthOf(DataAdapter* a, uint32_t, qxerr_Status*) { return of(a).length; }
    static const void* dataOf(DataAdapter* a, uint32_t channel, qxerr_Status*)
    {
        return of(a).arrays[channel];
    }
    static qxkavoru_IWfmAttributeAccessorUtf8* noUtf8(DataAdapter*) { return nullptr; }
    static qxkavoru_IWfmAttributeAccessorMbcs* noMbcs(DataAdapter*) { return nullptr; }
};
const DataAdapterOutputNumericTable kBenchOutputTable = {
    &tBenchOutputAdapter::count, &tBenchOutputAdapter::lengthOf, &tBenchOutputAdapter::dataOf,
    &tBenchOutputAdapter::noUtf8, &tBenchOutputAdapter::noMbcs};

// A host's input adapter that keeps its storage from call to call, channel after channel in
// one block, with the UTF-8 accessor the host offers for waveform attributes (none when null).
struct tBenchInputAdapter
{
    DataAdapter adapter;  // first member: the entries find the rest from it
    std::vector<unsigned char> storage;
    uint32_t elementBytes = 0;
    uint64_t length = 0;
    qxkavoru_IWfmAttributeAccessorUtf8* accessor = nullptr;

    static tBenchInputAdapter& of(DataAdapter* self) { return *reinterpret_cast<tBenchInputAdapter*>(self); }
    static uint64_t getChannelLength(DataAdapter* self, uint32_t, qxerr_Status*) { return of(self).length; }
    static void resize(DataAdapter* self, uint32_t channels, int64_t perChannel, qxerr_Status*)
    {
        tBenchInputAdapter& own = of(self);
        own.length = perChannel < 0 ? 0 : uint64_t(perChannel);
        own.storage.resize(channels * own.length * own.elementBytes);
    }
    // Channel after channel in one block: layouts 0 and 1 ask for channel 0 only.
    static void* getChannelData(DataAdapter* self, uint32_t channel, qxerr_Status*)
    {
        tBenchInputAdapter& own = of(self);
        return own.storage.data() + channel * own.length * own.elementBytes;
    }
    static qxkavoru_IWfmAttributeAccessorUtf8* utf8(DataAdapter* self) { return of(self).accessor; }
    static qxkavoru_IWfmAttributeAccessorMbcs* noMbcs(DataAdapter*) { return nullptr; }
};
const DataAdapterInputNumericTable kBenchInputTable{
    nullptr, tBenchInputAdapter::getChannelLength, {}, tBenchInputAdapter::resize,
    tBenchInputAdapter::getChannelData, tBenchInputAdapter::utf8, tBenchInputAdapter::noMbcs};
}
