/*
 * Lets the host read a text the library already holds, without copying it first. The host calls
 * through the function table with a StringObject pointer; each reading function turns it back into
 * the adapter and works on the begin and end pointers. Functions that would change the text end in
 * one shared refusal, and an error already in the status is left as it stands.
 */
#include "qxkavoru/cpp/StringAdapter.h"

#include "qxerr/raise.h"

#include <cstring>

namespace qxkavoru
{
namespace
{
constexpr const char* kFile = "StringAdapter.cpp";

StringAdapter* adapterOf(StringObject* object) { return reinterpret_cast<StringAdapter*>(object); }

uint64_t lengthOf(const StringAdapter* adapter)
{
    return static_cast<uint64_t>(adapter->end - adapter->begin);
}

void reject(qxerr_Status* status, uint32_t line)
{
    if (status->code < 0) return;
    qxerr::raise(status, qxerr::kFeatureUnsupported, qxerr::placeAt(kFile, line));
}

uint64_t size(StringObject* self, qxerr_Status* status)
{
    if (status->code < 0) return 0;
    return lengthOf(adapterOf(self));
}

// A buffer exactly as long as the text gets the text without a terminator and no error:
// callers that know the length rely on that.
void copyTo(StringObject* self, char* buffer, uint64_t bufferSize, qxerr_Status* status)
{
    if (status->code < 0) return;
    if (buffer == nullptr && bufferSize != 0)
    {
        qxerr::raise(status, qxerr::kInvalidParameter, QX_HERE);
        return;
    }
    const StringAdapter* adapter = adapterOf(self);
    const uint64_t length = lengthOf(adapter);
    // For a text of 5 bytes, a buffer of 3 gets 3 bytes and an error, one of 5 gets all 5, and one
    // of 8 gets 5 and a NUL at index 5.
    const uint64_t copied = length < bufferSize ? length : bufferSize;
    if (copied < length)
        qxerr::raise(status, qxerr::kBufferTooSmall, QX_HERE);
    if (copied != 0) std::memcpy(buffer, adapter->begin, copied);
    if (copied < bufferSize) buffer[copied] = '\0';
}

void clear(StringObject*, qxerr_Status* status) { reject(status, __LINE__); }

void assign(StringObject*, const char*, uint64_t, qxerr_Status* status) { reject(status, __LINE__); }

// The text ends where size says; no NUL is promised after it. An empty text gives null without an
// error.
const char* constData(StringObject* self, qxerr_Status* status)
{
    if (status->code < 0) return nullptr;
    const StringAdapter* adapter = adapterOf(self);
    return lengthOf(adapter) == 0 ? nullptr : adapter->begin;
}

char* data(StringObject*, qxerr_Status* status)
{
    reject(status, __LINE__);
    return nullptr;
}

void resize(StringObject*, uint64_t, qxerr_Status* status) { reject(status, __LINE__); }
}

// Filled by position, so the order must follow the fields of StringObjectTable.
const StringObjectTable StringAdapter::table = {&size, &copyTo, &clear, &assign, &constData, &data, &resize};

StringAdapter::StringAdapter(const char* textBegin, const char* textEnd, void* adapterContext)
    : object{&table}, context(adapterContext), begin(textBegin), end(textEnd)
{
}
}
