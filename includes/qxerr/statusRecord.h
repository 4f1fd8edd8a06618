// The host status record: the rule of precedence, the items every report carries, growth of
// the JSON buffer through the record's own reallocJson, and copying or moving a status from
// one record to another. The JSON text itself is written and read by qxerr/json.h.
#pragma once
#include "qxzertaQOR.h"
#include "qxerr/json.h"

#include <cstdint>

namespace qxerr
{
// Where an error was raised: the source file's base name, a fixed line, and the component
// (null writes no "component" item).
struct tStatusLocation
{
    const char* file;
    uint32_t line;
    const char* component;
};

// The component every raise place of the library names.
constexpr const char* kComponent = "qxzertaQOR";

// A new code replaces the old one only when the old is 0 and the new is not, or when the old
// is a warning and the new an error.
bool takesPrecedence(int32_t oldCode, int32_t newCode);

// Writes "{}" into an existing buffer (growing it to 4 bytes first when it is smaller).
void resetStatusJson(qxerr_Status* status);

// Takes the code under the rule of precedence and writes "file", "line" and "component".
bool setStatusWithLocation(qxerr_Status* status, int32_t code, const tStatusLocation* location);

// The same with an "error_constant" item in front.
void setStatusWithConstant(qxerr_Status* status, int32_t code, const char* constantText,
                           const char* file, uint32_t line, const char* component);

// The record's text when its buffer holds a NUL-terminated one, else null: the only way a
// host's text is read, so that a damaged buffer is never read past.
const char* readableStatusText(const qxerr_Status* status);

// Where the first item of a report goes, after making sure the buffer holds at least
// `capacity` bytes (asking reallocJson when it is smaller). A host's first buffer holds no
// text and starts as "{}". Null when no buffer could be had or it breaks the buffer contract.
char* reportInsertionPoint(qxerr_Status* status, uint32_t capacity);

// Replaces the text (null: "{}").
bool setStatusJson(qxerr_Status* status, const char* text);

// The grow callback of the item writers: doubles the buffer and returns `position` moved into
// the new buffer, or null when growth is refused.
char* growStatusJson(char* position, qxerr_Status* status);

// A tJsonGrowCallback that grows `status` through growStatusJson.
tJsonGrowCallback statusGrowCallback(qxerr_Status* status);

// The library's own reallocJson: malloc/free, at least 512 bytes, powers of two.
uint8_t resizeStatusBuffer(qxerr_Status* status, uint32_t newCapacity);

// Copies code and text into `destination` under the rule of precedence; never changes `source`.
bool copyStatusRecord(qxerr_Status* destination, const qxerr_Status* source);

// Moves code and text: when both records share one reallocJson the destination takes over the
// source's buffer, otherwise the text is copied.
bool mergeStatusRecord(qxerr_Status* destination, qxerr_Status* source);

// A record the library owns for one scope; closing it merges it into the target.
class LocalStatusRecord
{
public:
    explicit LocalStatusRecord(qxerr_Status* target);
    ~LocalStatusRecord();  // closes the scope if close() was not called
    LocalStatusRecord(const LocalStatusRecord&) = delete;
    LocalStatusRecord& operator=(const LocalStatusRecord&) = delete;

    qxerr_Status* get() { return &record_; }
    operator qxerr_Status*() { return &record_; }
    // Merges into the target and releases the owned buffer; later calls do nothing.
    void close();

private:
    qxerr_Status* target_;
    qxerr_Status record_;
    bool closed_ = false;
};
}
