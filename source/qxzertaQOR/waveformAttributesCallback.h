// The sink a waveform read hands the framework: each start time, interval and custom attribute
// the framework reports for a channel goes on to the host's waveform attribute accessor, as
// long as the framework status holds no error. Each forward carries the framework status into
// a record of its own for the accessor and the accessor's outcome back. Texts pass unconverted:
// the UTF-8 sink gets UTF-8 and the multibyte sink code-page text, as its accessor expects.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/statusRecord.h"
#include "qxerr/tools/frameworkStatusBridge.h"
#include "qxzrtfu/dataTransfer/streamAttributes.h"

#include <cstdint>

namespace qxzertaQOR
{
template <class Accessor>
struct tStreamAttributesOf;
template <>
struct tStreamAttributesOf<qxkavoru_IWfmAttributeAccessorUtf8>
{
    using type = nQXROSK200::iMultiChannelStreamAttributesUtf8;
};
template <>
struct tStreamAttributesOf<qxkavoru_IWfmAttributeAccessorMbcs>
{
    using type = nQXROSK200::iMultiChannelStreamAttributes2;
};

template <class Accessor>
class WaveformAttributesCallback final : public tStreamAttributesOf<Accessor>::type
{
public:
    WaveformAttributesCallback(Accessor* accessor, bool customAttributesEnabled)
        : accessor(accessor), customAttributesEnabled(customAttributesEnabled ? 1u : 0u)
    {
    }
    WaveformAttributesCallback(const WaveformAttributesCallback&) = delete;
    WaveformAttributesCallback& operator=(const WaveformAttributesCallback&) = delete;
    // Built on the read's stack only.
    static void* operator new(std::size_t) = delete;
    static void operator delete(void*) noexcept {}

    void* dynamicCast(const nQXKEL100::tClassID&) const override { return nullptr; }
    void* dynamicCast(const nQXKEL100::tClassID&) override { return nullptr; }

    void setT0(uint32_t channel, const tKQTimeAbsolute& t0, nQXTRAZ100::tStatus2& status) override
    {
        const qxzertaQOR_AbsoluteTime copy{t0.fractionalSeconds, t0.seconds};
        forward(status, true, [&](qxerr_Status* record) {
            accessor->table->setT0(accessor, channel, &copy, record);
        });
    }
    void setDt(uint32_t channel, const tKQTimeAbsolute& dt, nQXTRAZ100::tStatus2& status) override
    {
        const qxzertaQOR_AbsoluteTime copy{dt.fractionalSeconds, dt.seconds};
        forward(status, true, [&](qxerr_Status* record) {
            accessor->table->setDt(accessor, channel, &copy, record);
        });
    }
    void setCustomAttributeString(uint32_t channel, const char* name, const char* value,
                                  nQXTRAZ100::tStatus2& status) override
    {
        forward(status, customAttributesEnabled != 0, [&](qxerr_Status* record) {
            accessor->table->setAttributeString(accessor, channel, name, value, record);
        });
    }
    void setCustomAttributeF64(uint32_t channel, const char* name, const double& value,
                               nQXTRAZ100::tStatus2& status) override
    {
        forward(status, customAttributesEnabled != 0, [&](qxerr_Status* record) {
            accessor->table->setAttributeF64(accessor, channel, name, value, record);
        });
    }
    void setCustomAttributeBool(uint32_t channel, const char* name, uint32_t value,
                                nQXTRAZ100::tStatus2& status) override
    {
        forward(status, customAttributesEnabled != 0, [&](qxerr_Status* record) {
            accessor->table->setAttributeBool(accessor, channel, name, uint8_t(value != 0), record);
        });
    }
    void setCustomAttributeI32(uint32_t channel, const char* name, int32_t value,
                               nQXTRAZ100::tStatus2& status) override
    {
        forward(status, customAttributesEnabled != 0, [&](qxerr_Status* record) {
            accessor->table->setAttributeI32(accessor, channel, name, value, record);
        });
    }

    Accessor* accessor;
    uint32_t customAttributesEnabled;

private:
    // The accessor call through a record of its own that starts as the framework status (a
    // warning or nothing) and whose outcome the framework status takes back.
    template <class Call>
    static void forward(nQXTRAZ100::tStatus2& status, bool wanted, Call&& call)
    {
        if (!wanted || status.isFatal()) return;
        qxerr_Status record{0, 0, &qxerr::resizeStatusBuffer, nullptr};
        qxerr::mergeFrameworkStatus(&status, &record);
        call(&record);
        qxerr::makeFrameworkStatus(&record, &status);
        record.code = 0;
        record.reallocJson(&record, 0);
    }
};
}
