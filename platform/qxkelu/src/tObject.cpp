/*
 * Implements the root class, its casts and its allocation. A cast request enters through the
 * virtual function of the most derived class, which compares class numbers and then asks its bases
 * in turn.
 */
#include "qxkelu/iDataWriter.h"
#include "qxkelu/tObject.h"
#include "qxqoru/memory.h"

namespace nQXKEL100
{
const tClassID tObject::___classID = {1, "nQXKEL100::tObject"};
const tClassID iCloneable::___classID = {2, "nQXKEL100::iCloneable"};
const tClassID iExternalizable::___classID = {3, "nQXKEL100::iExternalizable"};
const tClassID iCloneableExternalizable::___classID = {4, "nQXKEL100::iCloneableExternalizable"};

void* tObject::___CPPKRLDynamicCast(const tClassID& id) const
{
    // Forwards to the virtual overload that is not const, so a derived class need override only
    // that one.
    return const_cast<tObject*>(this)->___CPPKRLDynamicCast(id);
}

void* tObject::___CPPKRLDynamicCast(const tClassID& id)
{
    return id == ___classID ? this : nullptr;
}

tObject* tObject::___KELGetTObject() { return this; }

tObject::~tObject() = default;

void* tObject::operator new(std::size_t size, int32_t& status) noexcept
{
    // Since this operator is noexcept, a null result makes the new expression skip the constructor
    // and yield null.
    void* block = _memNewUsingCRT(size, 0, nullptr);
    if (block == nullptr) mergeStatusCode(status, kErrorAllocationFailed);
    return block;
}

void tObject::operator delete(void* block) noexcept { _memDelete(block); }
// The counterpart of the operator new above, called if a constructor throws.
void tObject::operator delete(void* block, int32_t&) noexcept { _memDelete(block); }

void* iCloneable::___CPPKRLDynamicCast(const tClassID& id)
{
    return castAmong<iCloneable, tObject>(this, id);
}

void* iExternalizable::___CPPKRLDynamicCast(const tClassID& id)
{
    return castAmong<iExternalizable, tObject>(this, id);
}

void* iCloneableExternalizable::___CPPKRLDynamicCast(const tClassID& id)
{
    // For number 3, the own number 4 does not match, iCloneable answers null, and iExternalizable
    // then gives the address of its own part.
    return castAmong<iCloneableExternalizable, iCloneable, iExternalizable>(this, id);
}

iDataWriter::~iDataWriter() = default;
iDataReader::~iDataReader() = default;
}
