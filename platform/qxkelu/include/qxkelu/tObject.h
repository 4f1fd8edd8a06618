// The root of the object model and its interface casts. Every class names itself with a
// static ___classID and answers ___CPPKRLDynamicCast with the address of the part of the
// object that implements the asked-for class or interface, or null.
#pragma once
#include "qxkelu/api.h"
#include "qxkelu/tClass.h"

#include <cstddef>
#include <cstdint>

namespace nQXKEL100
{
// Failed object-model cast: the object does not support the requested interface.
constexpr int32_t kErrorInterfaceNotSupported = -89000;
// Allocation failure of an object.
constexpr int32_t kErrorAllocationFailed = -50352;

// Sets `code` into a signed 32-bit status when it takes precedence over what is there.
inline void mergeStatusCode(int32_t& status, int32_t code)
{
    if ((status == 0 && code != 0) || (status > 0 && code < 0)) status = code;
}

class QXKELU_API tObject
{
public:
    static const tClassID ___classID;

    virtual void* ___CPPKRLDynamicCast(const tClassID& id) const;
    virtual void* ___CPPKRLDynamicCast(const tClassID& id);
    virtual const tClass& getClass() const = 0;
    virtual tObject* ___KELGetTObject();
    virtual ~tObject();

    // Objects live on the platform allocator; a failed allocation gives null and -50352.
    static void* operator new(std::size_t size, int32_t& status) noexcept;
    static void operator delete(void* block) noexcept;
    static void operator delete(void* block, int32_t& status) noexcept;

protected:
    tObject() = default;
    tObject(const tObject&) = default;
    tObject& operator=(const tObject&) = default;
};

// The part of `object` that is a T, or null.
template <class T>
T* kelCast(tObject* object)
{
    return object == nullptr ? nullptr : static_cast<T*>(object->___CPPKRLDynamicCast(T::___classID));
}

template <class T>
const T* kelCast(const tObject* object)
{
    return object == nullptr ? nullptr
                             : static_cast<const T*>(object->___CPPKRLDynamicCast(T::___classID));
}

// A base's own answer (not the most derived class's), for castAmong.
template <class Base, class Self>
void* castThroughBase(Self* self, const tClassID& id)
{
    Base* base = self;
    return base->Base::___CPPKRLDynamicCast(id);
}

// The body of a class's ___CPPKRLDynamicCast: itself, else the first base that answers.
template <class Self, class... Bases>
void* castAmong(Self* self, const tClassID& id)
{
    if (id == Self::___classID) return self;
    void* found = nullptr;
    ((found = found != nullptr ? found : castThroughBase<Bases>(self, id)), ...);
    return found;
}

class tDataReaderPort;
class tSafeObjectWriter;
class tSafeObjectReader;

class QXKELU_API iCloneable : public virtual tObject
{
public:
    static const tClassID ___classID;
    using tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const tClassID& id) override;
    // A new object equal to this one, or null with the reason in `status`.
    virtual iCloneable* clone(int32_t& status) const = 0;
};

class QXKELU_API iExternalizable : public virtual tObject
{
public:
    static const tClassID ___classID;
    using tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const tClassID& id) override;
    virtual void writeExternal(tSafeObjectWriter& writer, int32_t& status) const = 0;
    // Replaces the object's content with what the stream holds.
    virtual void readExternal(tSafeObjectReader& reader, int32_t& status) = 0;
};

class QXKELU_API iCloneableExternalizable : public virtual iCloneable, public virtual iExternalizable
{
public:
    static const tClassID ___classID;
    using tObject::___CPPKRLDynamicCast;
    void* ___CPPKRLDynamicCast(const tClassID& id) override;
};
}

namespace nQXKEL100
{
// The tNewInstanceFunction of a class with a default constructor.
template <class T>
tObject* newInstanceOf(int32_t& status)
{
    return new (status) T();
}
}
