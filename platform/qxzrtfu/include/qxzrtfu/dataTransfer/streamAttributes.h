// Where the framework reports a waveform read's per-channel timing and custom attributes: a
// sink the reader implements neither of, handed to a read or a delivery operation. The two
// interfaces differ only in the encoding of the names and string values they receive:
// code-page (multibyte) text for iMultiChannelStreamAttributes2, UTF-8 for
// iMultiChannelStreamAttributesUtf8. Texts are NUL-terminated and borrowed for the call.
#pragma once
#include "qxzrtfu/api.h"
#include "qxzrtfu/vocabulary.h"
#include "qxkelu/tClass.h"
#include "qxtrazu/tStatus2.h"

#include <cstddef>
#include <cstdint>

namespace nQXROSK200
{
template <class Tag>
class iMultiChannelStreamAttributesT
{
public:
    virtual void* dynamicCast(const nQXKEL100::tClassID& id) const = 0;
    virtual void* dynamicCast(const nQXKEL100::tClassID& id) = 0;
    virtual ~iMultiChannelStreamAttributesT() = default;
    // Out of line, so that a library implementing a sink never needs the global operator
    // delete for the interface's inline deleting destructor.
    QXZRTFU_API static void* operator new(std::size_t size);
    QXZRTFU_API static void operator delete(void* block) noexcept;
    virtual void setT0(uint32_t channel, const tKQTimeAbsolute& t0,
                       nQXTRAZ100::tStatus2& status) = 0;
    virtual void setDt(uint32_t channel, const tKQTimeAbsolute& dt,
                       nQXTRAZ100::tStatus2& status) = 0;
    virtual void setCustomAttributeString(uint32_t channel, const char* name, const char* value,
                                          nQXTRAZ100::tStatus2& status) = 0;
    virtual void setCustomAttributeF64(uint32_t channel, const char* name, const double& value,
                                       nQXTRAZ100::tStatus2& status) = 0;
    virtual void setCustomAttributeBool(uint32_t channel, const char* name, uint32_t value,
                                        nQXTRAZ100::tStatus2& status) = 0;
    virtual void setCustomAttributeI32(uint32_t channel, const char* name, int32_t value,
                                       nQXTRAZ100::tStatus2& status) = 0;
};

struct tMultibyteTexts;
struct tUtf8Texts;
using iMultiChannelStreamAttributes2 = iMultiChannelStreamAttributesT<tMultibyteTexts>;
using iMultiChannelStreamAttributesUtf8 = iMultiChannelStreamAttributesT<tUtf8Texts>;
extern template class iMultiChannelStreamAttributesT<tMultibyteTexts>;
extern template class iMultiChannelStreamAttributesT<tUtf8Texts>;
}
