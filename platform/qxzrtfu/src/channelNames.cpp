/*
 * Converts between a channel list written as one string and a vector of separate names. Parsing
 * lets expandChannelList do the expansion and copies its result; joining puts kListSeparator
 * between the names. Both build a local result and move it into the caller's output as the last
 * step, so a failed call leaves that output as it was.
 */
#include "qxzrtfu/channelNames.h"

#include "channelLists.h"
#include "taskSupport.h"

namespace
{
constexpr const char* kFile = "channelNames.cpp";
}

namespace nQXZRTS100
{
void parseColonSyntaxStringToVectorW(const tString& entry, tStringVector& names,
                                     nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("parseColonSyntaxStringToVectorW", status,
                                   {nQXZRTFU::stringArgument(entry)});
    if (!operation.proceeds()) return;
    std::vector<std::u16string> expanded;
    const int32_t code = nQXZRTFU::expandChannelList(nQXZRTFU::plainText(entry), expanded);
    if (code != 0)
    {
        operation.fail(code, kFile, __LINE__);
        return;
    }
    tStringVector built;
    bool complete = built.reserve(expanded.size());
    // The first copy that fails ends the loop, and complete carries the failure past it.
    for (std::size_t i = 0; complete && i < expanded.size(); ++i)
    {
        tString name;
        complete = name.assign(expanded[i].data(), expanded[i].size()) &&
                 built.push_back(std::move(name));
    }
    if (!complete)
    {
        operation.fail(nQXZRTFU::kErrorAllocationFailed, kFile, __LINE__);
        return;
    }
    names = std::move(built);
}

void cpVectorToStringWc(const tStringVector& names, tString& joined,
                        nQXTRAZ100::tStatus2& status)
{
    nQXZRTFU::tOperation operation("cpVectorToStringWc", status,
                                   {nQXZRTFU::namesArgument(names)});
    if (!operation.proceeds()) return;
    tString text;
    bool built = true;
    // The separator goes in front of a name unless i is 0, so two names get one separator between
    // them and an empty vector gives empty text.
    for (std::size_t i = 0; built && i < names.size(); ++i)
        built = (i == 0 || text.append(nQXZRTFU::kListSeparator)) &&
                text.append(names[i].data(), names[i].size());
    if (!built)
    {
        operation.fail(nQXZRTFU::kErrorAllocationFailed, kFile, __LINE__);
        return;
    }
    joined = std::move(text);
}
}
