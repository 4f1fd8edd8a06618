// What a framework status can carry besides its code and location: a description that renders
// the final message. Descriptions are objects of the object model: clonable, written into and
// read from object streams, and recognised with the object model's cast.
#pragma once
#include "qxkelu/tObject.h"
#include "qxtrazu/api.h"
#include "qxtrazu/tReportText.h"

#include <cstdint>

namespace nQXTRAZ100
{
class QXTRAZU_API iStatus2Description : public virtual nQXKEL100::iCloneableExternalizable
{
public:
    static const nQXKEL100::tClassID ___classID;
    using nQXKEL100::tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const nQXKEL100::tClassID& id) override;

    // Appends the rendered description to `text`.
    virtual void toString(tReportText& text, int32_t& status) const = 0;
    // Same class and same content.
    virtual bool isEqual(const iStatus2Description& other, int32_t& status) const = 0;

    // Descriptions live on the platform allocator, as every object does.
    using nQXKEL100::tObject::operator new;
    using nQXKEL100::tObject::operator delete;
};

// A copy of `description` made through the object model; null (and the reason in `status`)
// when it cannot be made or is no description.
QXTRAZU_API iStatus2Description* cloneDescription(const iStatus2Description& description,
                                                  int32_t& status);
}
