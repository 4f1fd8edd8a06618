// A host-side string object with a call log and failure injection.
#include "host/hostStringObject.h"

#include <cstring>

namespace qxhost
{
namespace
{
// Implements a host string object as a table of C callbacks over a byte vector. A callback finds
// its double from the object pointer, passes the call to record(), and touches the bytes only when
// record() returns false. Pointers from data() and constData() reach straight into the vector, so
// a later assign or resize can invalidate them.
RecordingStringObject* self(StringObject* object) { return reinterpret_cast<RecordingStringObject*>(object); }

uint64_t size(StringObject* object, qxerr_Status* status)
{
    RecordingStringObject* me = self(object);
    return me->record("size", status) ? 0 : me->bytes.size();
}

void copyTo(StringObject* object, char* buffer, uint64_t bufferSize, qxerr_Status* status)
{
    RecordingStringObject* me = self(object);
    if (me->record("copyTo " + std::to_string(bufferSize), status)) return;
    const uint64_t n = me->bytes.size() < bufferSize ? me->bytes.size() : bufferSize;
    if (n != 0) std::memcpy(buffer, me->bytes.data(), n);
    // The NUL is written only if there is room: 5 bytes into a buffer of 8 put it at index 5, into
    // a buffer of 5 there is none.
    if (n < bufferSize) buffer[n] = '\0';
}

void clear(StringObject* object, qxerr_Status* status)
{
    RecordingStringObject* me = self(object);
    if (!me->record("clear", status)) me->bytes.clear();
}

void assign(StringObject* object, const char* text, uint64_t length, qxerr_Status* status)
{
    RecordingStringObject* me = self(object);
    if (!me->record("assign " + std::to_string(length), status)) me->bytes.assign(text, text + length);
}

const char* constData(StringObject* object, qxerr_Status* status)
{
    RecordingStringObject* me = self(object);
    if (me->record("constData", status) || me->nullData) return nullptr;
    return me->bytes.data();
}

char* data(StringObject* object, qxerr_Status* status)
{
    RecordingStringObject* me = self(object);
    if (me->record("data", status) || me->nullData) return nullptr;
    return me->bytes.data();
}

void resize(StringObject* object, uint64_t newSize, qxerr_Status* status)
{
    RecordingStringObject* me = self(object);
    // Growth appends zero bytes and shrinking cuts the end off.
    if (!me->record("resize " + std::to_string(newSize), status)) me->bytes.resize(newSize);
}

const StringObjectTable table = {&size, &copyTo, &clear, &assign, &constData, &data, &resize};
}

RecordingStringObject::RecordingStringObject() : object{&table} {}

bool RecordingStringObject::record(std::string call, qxerr_Status* status)
{
    calls.push_back(std::move(call));
    // The log length is the call number, so all operations count together, including calls that
    // arrive with an error already set.
    if (failOnCall <= 0 || static_cast<int>(calls.size()) != failOnCall) return false;
    status->code = failCode;
    return true;
}
}
