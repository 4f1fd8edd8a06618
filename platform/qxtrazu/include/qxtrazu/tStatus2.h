// The framework status object of the status library: {implementation, code}. Callers create
// it empty, hand it to framework operations by reference, and release its implementation.
#pragma once
#include <cstdint>

namespace nQXTRAZ100
{
class iStatus2Description;

// What a set status holds besides its code. Reference-counted: statuses that share one
// implementation after _assign each release it once.
class iStatus2Implementation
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

class tStatus2
{
public:
    iStatus2Implementation* _implementation = nullptr;
    int32_t _code = 0;

    int32_t getCode() const { return _code; }
    bool isFatal() const { return _code < 0; }
    bool isNotFatal() const { return _code >= 0; }

    // Sets the code and a new implementation; returns 0 when nothing was set. Callers apply
    // the rule of precedence first.
    int32_t _allocateImplementationObject(int32_t code, const char* component, const char* file,
                                          uint32_t line, iStatus2Description* description);
    // Copies code and implementation (shared, counted).
    void _assign(const tStatus2& other);
    // Releases the implementation, if any; the code stays.
    void releaseImplementation();
};
}
