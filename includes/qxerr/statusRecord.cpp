// The host status record: precedence, the location items of a report, growth of the buffer
// through the record's reallocJson, and copying or moving a status between records.
#include "qxerr/statusRecord.h"

#include <cstdlib>
#include <cstring>

namespace qxerr
{
namespace
{
constexpr uint32_t kSmallestBuffer = 4;          // "{}", its NUL and the end marker
constexpr uint32_t kLargestGrowth = 2147483645;  // bound on 2 * capacity - 4
constexpr uint32_t kLargestText = 2147483645;
constexpr uint32_t kLargestLibraryBuffer = 2147483647;
constexpr uint32_t kLibraryBufferMinimum = 512;

// Whether the buffer keeps the contract as far as the writers rely on it: 'J' in the last
// byte and a NUL before it. A host buffer that does not is never written into, since the
// writers find the end of the text and the free room only by looking for those bytes.
bool bufferIsSound(const qxerr_Status* status)
{
    return status->json != nullptr && status->jsonCapacity >= 2 &&
           status->json[status->jsonCapacity - 1] == 'J' &&
           std::memchr(status->json, '\0', status->jsonCapacity - 1) != nullptr;
}

// Asks the record's reallocJson for `capacity` bytes (0 releases the buffer). A record without
// one is a host that cannot give a buffer: every request is refused and nothing is called.
bool reallocStatus(qxerr_Status* status, uint32_t capacity)
{
    return status->reallocJson != nullptr && status->reallocJson(status, capacity) != 0;
}

// The zero bytes the writers can count behind the text's NUL (the buffer is sound): they stop
// at the first byte that is not zero, so that is all the room an item can be given.
uint32_t freeRoom(const qxerr_Status* status)
{
    const char* end = status->json + status->jsonCapacity - 1;  // the 'J'
    const char* p = static_cast<const char*>(std::memchr(status->json, '\0', status->jsonCapacity - 1)) + 1;
    const char* room = p;
    while (p < end && *p == '\0') ++p;
    return static_cast<uint32_t>(p - room);
}

char* growThunk(char* position, void* context)
{
    return growStatusJson(position, static_cast<qxerr_Status*>(context));
}

// Takes the code under the rule of precedence and writes the items of a report, in order:
// "error_constant" (when there is one), "file", "line", "component" (when there is one).
bool report(qxerr_Status* status, int32_t code, const char* constantText, const char* file,
            uint32_t line, const char* component)
{
    if (!takesPrecedence(status->code, code)) return false;
    status->code = code;
    resetStatusJson(status);
    tJsonGrowCallback grow = statusGrowCallback(status);
    char* position = reportInsertionPoint(status, kSmallestBuffer);
    if (constantText != nullptr) position = addJsonStringItem(position, "error_constant", constantText, &grow);
    position = addJsonStringItem(position, "file", file, &grow);
    position = addJsonIntItem(position, "line", static_cast<int32_t>(line), &grow);
    if (component != nullptr) addJsonStringItem(position, "component", component, &grow);
    return true;
}

uint32_t libraryBufferSize(uint32_t asked)
{
    if (asked <= kLibraryBufferMinimum) return kLibraryBufferMinimum;
    uint32_t size = kLibraryBufferMinimum;
    while (size < asked) size <<= 1;
    return size;
}
}

bool takesPrecedence(int32_t oldCode, int32_t newCode)
{
    return (oldCode == 0 && newCode != 0) || (oldCode > 0 && newCode < 0);
}

void resetStatusJson(qxerr_Status* status)
{
    if (status->json == nullptr) return;
    if (status->jsonCapacity < kSmallestBuffer && !reallocStatus(status, kSmallestBuffer)) return;
    if (status->json != nullptr) initJsonBuffer(status->json, status->jsonCapacity, "{}");
}

tJsonGrowCallback statusGrowCallback(qxerr_Status* status) { return tJsonGrowCallback{&growThunk, status}; }

const char* readableStatusText(const qxerr_Status* status)
{
    if (status->json == nullptr || status->jsonCapacity == 0) return nullptr;
    return std::memchr(status->json, '\0', status->jsonCapacity) != nullptr ? status->json : nullptr;
}

char* reportInsertionPoint(qxerr_Status* status, uint32_t capacity)
{
    if (status->jsonCapacity < capacity && !reallocStatus(status, capacity)) return nullptr;
    if (!bufferIsSound(status)) return nullptr;
    // A first buffer of a host record holds no text yet: it starts as an empty object, as the
    // library's own buffers do, instead of losing every item.
    if (status->json[0] == '\0' && initJsonBuffer(status->json, status->jsonCapacity, "{}") == nullptr)
        return nullptr;
    return findJsonInsertionPoint(status->json);
}

bool setStatusWithLocation(qxerr_Status* status, int32_t code, const tStatusLocation* location)
{
    return report(status, code, nullptr, location->file, location->line, location->component);
}

void setStatusWithConstant(qxerr_Status* status, int32_t code, const char* constantText,
                           const char* file, uint32_t line, const char* component)
{
    report(status, code, constantText, file, line, component);
}

bool setStatusJson(qxerr_Status* status, const char* text)
{
    if (text == nullptr) text = "{}";
    size_t length = std::strlen(text);
    if (length > kLargestText) return false;
    uint32_t needed = static_cast<uint32_t>(length) + 2;
    if (status->jsonCapacity < needed && !reallocStatus(status, needed)) return false;
    if (status->json == nullptr) return false;
    return initJsonBuffer(status->json, status->jsonCapacity, text) != nullptr;
}

char* growStatusJson(char* position, qxerr_Status* status)
{
    uint32_t capacity = status->jsonCapacity;
    if (2u * capacity - 4u > kLargestGrowth) return nullptr;  // capacities 0 and 1 wrap around
    uint32_t grown = 2u * capacity - 2u;
    ptrdiff_t offset = position - status->json;
    if (grown > capacity)
    {
        const uint32_t roomBefore = bufferIsSound(status) ? freeRoom(status) : 0;
        if (!reallocStatus(status, grown)) return nullptr;
        // A reallocJson that reports success without the size asked, leaves a buffer the
        // writers cannot measure, or does not zero the bytes it added (so the room the
        // writers count did not grow by them) is taken as a refusal: the writer would
        // overrun, or ask again and again for room it can never see.
        if (status->jsonCapacity < grown || !bufferIsSound(status)) return nullptr;
        if (freeRoom(status) < roomBefore + (grown - capacity)) return nullptr;
    }
    if (findJsonInsertionPoint(status->json) == nullptr) return nullptr;
    return status->json + offset;
}

uint8_t resizeStatusBuffer(qxerr_Status* status, uint32_t newCapacity)
{
    if (newCapacity == 0)
    {
        std::free(status->json);
        status->json = nullptr;
        status->jsonCapacity = 0;
        return 1;
    }
    if (newCapacity <= status->jsonCapacity) return 1;
    if (newCapacity > kLargestLibraryBuffer) return 0;
    uint32_t size = libraryBufferSize(newCapacity);
    char* buffer = static_cast<char*>(std::malloc(size));
    if (buffer == nullptr) return 0;
    // Host callbacks are handed the library's records: an old text without its NUL is not
    // read past its buffer, and the new one starts empty.
    const char* text = readableStatusText(status);
    initJsonBuffer(buffer, size, text != nullptr ? text : "{}");
    std::free(status->json);
    status->json = buffer;
    status->jsonCapacity = size;
    return 1;
}

bool copyStatusRecord(qxerr_Status* destination, const qxerr_Status* source)
{
    if (!takesPrecedence(destination->code, source->code)) return false;
    destination->code = source->code;
    resetStatusJson(destination);
    // A source's text may have been written by a host callback: read only up to its capacity.
    if (source->json != nullptr) setStatusJson(destination, readableStatusText(source));
    return true;
}

bool mergeStatusRecord(qxerr_Status* destination, qxerr_Status* source)
{
    if (!takesPrecedence(destination->code, source->code)) return false;
    destination->code = source->code;
    resetStatusJson(destination);
    // The buffer is handed over only when one function manages both records and the
    // destination's own buffer could be released; otherwise the text is copied.
    if (destination->reallocJson == source->reallocJson && reallocStatus(destination, 0))
    {
        destination->jsonCapacity = source->jsonCapacity;
        destination->json = source->json;
        if (source->json != nullptr)
        {
            source->jsonCapacity = 0;
            source->json = nullptr;
        }
        return true;
    }
    // The local records the library hands to a host's item adders and string objects come
    // back with whatever the host wrote: a text without its NUL is not read past its buffer.
    setStatusJson(destination, readableStatusText(source));
    return true;
}

LocalStatusRecord::LocalStatusRecord(qxerr_Status* target)
    : target_(target), record_{0, 0, &resizeStatusBuffer, nullptr}
{
}

LocalStatusRecord::~LocalStatusRecord() { close(); }

void LocalStatusRecord::close()
{
    if (closed_) return;
    closed_ = true;
    mergeStatusRecord(target_, &record_);
    record_.code = 0;
    reallocStatus(&record_, 0);
}
}
