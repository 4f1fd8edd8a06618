// The library's own status descriptions: a description with a status of its own, and the
// description of a value outside a set of allowed values.
#pragma once
#include "qxtrazu/tStatus2.h"
#include "qxtrazu/tStatus2Description.h"

#include <cstdint>

namespace qxzertaQOR
{
namespace nQXTORVIK_1_0
{
// The attribute whose values a discrete-range description names.
constexpr int32_t kDiscreteRangeProperty = 4645;

class tGenericStatusDescription : public nQXTRAZ100::tStatus2Description
{
public:
    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass();

    tGenericStatusDescription() = default;
    explicit tGenericStatusDescription(nQXTRAZ100::tStatus2& status)
        : nQXTRAZ100::tStatus2Description(status)
    {
    }
    ~tGenericStatusDescription() override { status_.releaseImplementation(); }

    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;
    const nQXKEL100::tClass& getClass() const override;

private:
    nQXTRAZ100::tStatus2 status_;
};

template <class T>
class tDiscreteRangeErrorDescription;

// Holds the attribute (usage 43), the offending value (usage 36) and the allowed values
// (usage 19), in this order.
template <>
class tDiscreteRangeErrorDescription<int32_t> final : public tGenericStatusDescription
{
public:
    static const nQXKEL100::tClassID ___classID;
    static const nQXKEL100::tClass& staticGetClass();

    tDiscreteRangeErrorDescription() = default;
    tDiscreteRangeErrorDescription(const int32_t& value, const int32_t* allowed, uint32_t count,
                                   nQXTRAZ100::tStatus2& status);
    template <class Vector>
    tDiscreteRangeErrorDescription(const int32_t& value, const Vector& allowed, nQXTRAZ100::tStatus2& status)
        : tDiscreteRangeErrorDescription(value, allowed.data(), static_cast<uint32_t>(allowed.size()), status)
    {
    }

    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;
    const nQXKEL100::tClass& getClass() const override;
};
}
}
