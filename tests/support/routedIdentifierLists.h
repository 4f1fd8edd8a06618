// The identifier lists of the attribute dispatch, typed from the dispatch tables of the attribute
// gets, resets and sets (not read from the generator's table): each helper's lists with the
// operation they reach, in the dispatch's own naming ("{id}": the accessor named after each
// identifier). The identifiers of a list are in the tables' order.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace qxrouted
{
struct tList
{
    std::string helper;
    std::string operation;
    std::vector<uint32_t> identifiers;
};

inline const std::vector<uint32_t> kScaleNames = {0x1188, 0x17E0, 0x189E, 0x303C};
inline const std::vector<uint32_t> kTimingF64s = {0x1368, 0x1369, 0x1375, 0x1376, 0x1395, 0x1396,
                                                  0x1402, 0x1403, 0x1421, 0x1422, 0x1428, 0x1429};
inline const std::vector<uint32_t> kTimingI32s = {0x1366, 0x1393, 0x1419, 0x22B7};
inline const std::vector<uint32_t> kTimingChannelNames = {0x1370, 0x1373, 0x1398, 0x1400,
                                                          0x1424, 0x1426, 0x3121, 0x3126};
inline const std::vector<uint32_t> kTimingStrings = {0x22B8, 0x301D};
inline const std::vector<uint32_t> kMultiDeviceI32s = {0x21A7, 0x305E, 0x3060};

// The lists the get, reset and set of one scope and type share, for each of the three.
inline void addShared(std::vector<tList>& lists, const std::string& scopeAndType,
                      const std::string& templateStem, const std::string& attributeClass,
                      const std::vector<uint32_t>& identifiers)
{
    for (const char* op : {"get", "reset", "set"})
        lists.push_back({op + scopeAndType, "nQXVUNA100::" + (op + templateStem) + "<" + attributeClass + ">",
                         identifiers});
}

inline std::vector<tList> transcribedLists()
{
    std::vector<tList> lists = {
        {"getBufferAttributeSize", "nQXVUNA100::get{id}", {0x186C, 0x186D, 0x230A, 0x230B}},
        {"resetBufferAttributeSize", "nQXVUNA100::reset{id}", {0x186C, 0x186D, 0x230B}},
        {"setBufferAttributeSize", "nQXVUNA100::set{id}", {0x186C, 0x186D, 0x230B}},
        {"getChannelAttributeBool", "nQXVUNA100::get{id}", {0x2304}},
        {"getChannelAttributeI32", "nQXVUNA100::getChannelObservableAttributeValue<tI32Attribute>",
         {0x1035, 0x1760, 0x3093}},
        {"resetChannelAttributeI32", "nQXVUNA100::resetChannelObservableAttributeValue<tI32Attribute>",
         {0x1760, 0x3093}},
        {"setChannelAttributeI32", "nQXVUNA100::setChannelObservableAttributeValue<tI32Attribute>",
         {0x1760, 0x3093}},
        {"getChannelAttributeString",
         "nQXVUNA100::getChannelObservableAttributeValue<tChannelNameAttribute>", {0x1034}},
        {"getChannelAttributeString", "nQXVUNA100::get{id}", {0x18F5, 0x21E0}},
        {"setChannelAttributeString", "nQXVUNA100::set{id}", {0x18F5}},
        {"getTaskAttributeBool", "nQXVUNA100::get{id}", {0x1274}},
        {"getTaskAttributeString", "nQXVUNA100::get{id}", {0x1276}},
        {"getTaskAttributeStringVtr", "nQXVUNA100::get{id}", {0x1273, 0x230E}},
        {"getTaskAttributeU32", "nQXVUNA100::get{id}", {0x2181, 0x29BA}},
        {"getReadAttributeBool", "getCachedReadFlag", {0x1215}},
        {"resetReadAttributeBool", "nQXVUNA100::resetCachedReadAttributeU32", {0x1215}},
        {"setReadAttributeBool", "nQXVUNA100::setCachedReadAttributeU32", {0x1215}},
        {"getReadAttributeBool", "nQXVUNA100::get{id}",
         {0x2174, 0x29E6, 0x2A09, 0x2A96, 0x2A98, 0x2F70, 0x3081, 0x3100, 0x3118, 0x313D, 0x318F, 0x3192}},
        {"getReadAttributeI32", "getCachedWaveformMode", {0x1225}},
        {"resetReadAttributeI32", "nQXVUNA100::resetCachedReadAttributeI32", {0x1225}},
        {"setReadAttributeI32", "nQXVUNA100::setReadAttribute4645", {0x1225}},
        {"getReadAttributeStringVtr", "getReaderChannelNames", {0x1823}},
        {"getReadAttributeStringVtr", "nQXVUNA100::get{id}",
         {0x2175, 0x29E7, 0x2A0A, 0x2A97, 0x2A99, 0x2F71, 0x3082, 0x3089, 0x3101, 0x3119, 0x313E, 0x3190, 0x3193}},
        {"getReadAttributeU32", "getSampleSize<tReaderQueries>", {0x217A}},
        {"getReadAttributeU32", "getCounts<tReaderQueries>", {0x217B}},
        {"getReadAttributeU32", "getWidestSample<tReaderQueries>", {0x217C}},
        {"getReadAttributeU32", "nQXVUNA100::get{id}", {0x3088}},
        {"getWriteAttributeBool", "nQXVUNA100::get{id}",
         {0x29E8, 0x29EA, 0x29EC, 0x2A84, 0x3084, 0x30BB, 0x313F}},
        {"getWriteAttributeStringVtr", "nQXVUNA100::get{id}",
         {0x29E9, 0x29EB, 0x29ED, 0x3083, 0x3085, 0x30BC, 0x3140}},
        {"getWriteAttributeU32", "getSampleSize<tWriterQueries>", {0x217D}},
        {"getWriteAttributeU32", "getCounts<tWriterQueries>", {0x217E}},
        {"getWriteAttributeU32", "getWidestSample<tWriterQueries>", {0x217F}},
    };
    addShared(lists, "ChannelAttributeString", "ChannelAttributeValue", "tScaleNameAttribute", kScaleNames);
    addShared(lists, "DeviceAttributeF64", "DeviceMultiAttributeValue", "tF64Attribute", {0x305F});
    addShared(lists, "DeviceAttributeI32", "DeviceMultiAttributeValue", "tI32Attribute", kMultiDeviceI32s);
    addShared(lists, "TimingAttributeF64", "TimingObservableAttributeValue", "tF64Attribute", kTimingF64s);
    addShared(lists, "TimingAttributeI32", "TimingObservableAttributeValue", "tI32Attribute", kTimingI32s);
    addShared(lists, "TimingAttributeString", "TimingObservableAttributeValue", "tChannelNameAttribute",
              kTimingChannelNames);
    addShared(lists, "TimingAttributeString", "TimingObservableAttributeValue", "tStringAttribute",
              kTimingStrings);
    return lists;
}
}
