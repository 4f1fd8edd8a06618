// The two objects a task offers through getInterface for its channels: the channel manager,
// which gives a channel's name as the task holds it, and the custom-attributes writer, which
// gives channels named custom waveform attributes. They belong to the task; a caller neither
// keeps nor deletes them. Every operation takes the framework status last and does nothing
// when it already holds an error.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tStringContainers.h"
#include "qxkelu/tObject.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXPIV100
{
class QXZRTFU_API iChannelManager : public virtual nQXKEL100::tObject
{
public:
    static const nQXKEL100::tClassID ___classID;
    // A code the test control scripted for the lookup goes into `code`.
    static const nQXKEL100::tClass& staticGetClass(int32_t& code);
    using tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;

    // `out` becomes the name the task holds for the channel `in` (letter case aside); a name
    // that is no channel of the task is refused, naming it, and leaves `out` as it was.
    virtual void resolveChannelName(const nQXZRTS100::tString& in, nQXZRTS100::tString& out,
                                    nQXTRAZ100::tStatus2& status) = 0;
};
}

namespace nQXROSK200
{
// Each write gives every named channel the attribute, or (a name that is no channel of the
// task, an empty attribute name) none of them. An empty list writes nothing.
class QXZRTFU_API iCustomAttributesWriterWide : public virtual nQXKEL100::tObject
{
public:
    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass(int32_t& code);
    using tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;

    // The byte is kept as it came, never made 0 or 1.
    virtual void writeBool(const nQXZRTS100::tStringList& channels,
                           const nQXZRTS100::tString& attribute, uint8_t value,
                           nQXTRAZ100::tStatus2& status) = 0;
    virtual void writeI32(const nQXZRTS100::tStringList& channels,
                          const nQXZRTS100::tString& attribute, int32_t value,
                          nQXTRAZ100::tStatus2& status) = 0;
    virtual void writeF64(const nQXZRTS100::tStringList& channels,
                          const nQXZRTS100::tString& attribute, double value,
                          nQXTRAZ100::tStatus2& status) = 0;
    virtual void writeString(const nQXZRTS100::tStringList& channels,
                             const nQXZRTS100::tString& attribute,
                             const nQXZRTS100::tString& value, nQXTRAZ100::tStatus2& status) = 0;
};
}
