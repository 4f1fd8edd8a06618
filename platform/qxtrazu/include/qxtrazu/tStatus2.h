// The framework status object of the status library: {implementation, code}. Callers create
// it empty, hand it to framework operations by reference, and release its implementation.
#pragma once
#include "qxtrazu/api.h"

#include <cstdint>

namespace nQXKEL100
{
class tSafeObjectWriter;
class tSafeObjectReader;
}

namespace nQXTRAZ100
{
class iStatus2Description;

// Component named by the errors the status library raises itself.
constexpr const char* kStatusLibraryComponent = "qxtrazu";
// Allocation failure.
constexpr int32_t kErrorAllocationFailed = -50352;

// What a set status holds besides its code. Reference-counted: statuses that share one
// implementation after _assign each release it once.
class QXTRAZU_API iStatus2Implementation
{
public:
    virtual void addReference() = 0;
    virtual int32_t getCode() const = 0;
    virtual void release() = 0;
    virtual const char* getComponent() const = 0;  // may be null
    virtual const char* getFile() const = 0;
    virtual uint32_t getLine() const = 0;
    virtual void setDescription(iStatus2Description* description) = 0;  // takes ownership
    virtual iStatus2Description* getDescription() const = 0;            // may be null

protected:
    virtual ~iStatus2Implementation() = default;
};

class QXTRAZU_API tStatus2
{
public:
    iStatus2Implementation* _implementation = nullptr;
    int32_t _code = 0;

    tStatus2() = default;
    tStatus2(const tStatus2&) = delete;
    tStatus2& operator=(const tStatus2&) = delete;

    int32_t getCode() const { return _code; }
    bool isFatal() const { return _code < 0; }
    bool isNotFatal() const { return _code >= 0; }

    // Sets the code and a new implementation holding a copy of the component (null stays
    // null), the file, the line and a clone of the description (null for none); returns 0
    // when nothing was set. Callers apply the rule of precedence first.
    int32_t _allocateImplementationObject(int32_t code, const char* component, const char* file,
                                          uint32_t line, const iStatus2Description* description);
    // Copies code and implementation (shared, counted).
    void _assign(const tStatus2& other);
    // Releases the implementation, if any; the code stays.
    void releaseImplementation();
    // Sets a bare code: the implementation (location and description of whatever the status
    // held before) is released, so nothing of the old status stays attached to the new code.
    void setCodeOnly(int32_t code);

    // Attaches a clone of `description`, replacing the one held; returns 0 when the status has
    // no implementation or the clone cannot be made.
    int32_t setDescription(const iStatus2Description& description);
    // The held description, or null.
    const iStatus2Description* getDescription() const;

    // Writes everything the status holds: code, implementation or none, component (null
    // told apart from ""), file, line and the description as an object.
    void writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const;
    // Replaces everything the status holds with what the stream holds. Errors (and the end
    // of data) go into `status`; what was read up to then stays.
    void readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status);
};

// Whether two statuses hold the same code, location and description.
QXTRAZU_API bool statusesEqual(const tStatus2& a, const tStatus2& b);
}
