// Class identifiers and class objects. A class identifier is a number unique among all
// classes plus a name for diagnostics; a class object knows how to make and destroy one
// instance of its class and is found by number in a process-wide registry, so that a number
// read from a stream is only ever used as a key, never as a pointer or a size.
#pragma once
#include "qxkelu/api.h"

#include <cstdint>

namespace nQXKEL100
{
class tObject;

struct tClassID
{
    uint32_t number;
    const char* name;
};

inline bool operator==(const tClassID& a, const tClassID& b) { return a.number == b.number; }
inline bool operator!=(const tClassID& a, const tClassID& b) { return a.number != b.number; }

// Makes a default instance; null on failure, with the reason in `status`.
using tNewInstanceFunction = tObject* (*)(int32_t& status);

class QXKELU_API tClass
{
public:
    // Registers the class. Two classes of one number halt the process, since lookups by
    // number would otherwise be ambiguous; the same class registered again (a second copy of
    // its library) is found in place of the first until it goes.
    tClass(const tClassID& id, tNewInstanceFunction newInstanceFunction);
    ~tClass();
    tClass(const tClass&) = delete;
    tClass& operator=(const tClass&) = delete;

    const tClassID& getClassID() const { return id_; }
    tObject* newInstance(int32_t& status) const;
    void deleteInstance(tObject* instance) const;

    // The registered class with this number, or null.
    static const tClass* find(uint32_t number);

private:
    const tClassID& id_;
    tNewInstanceFunction newInstance_;
    tClass* next_ = nullptr;
};
}
