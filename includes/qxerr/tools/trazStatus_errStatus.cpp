#include "qxerr/tools/trazStatus_errStatus.h"

#include "qxerr/json.h"
#include "qxerr/statusRecord.h"

#include <cstring>

namespace qxerr
{
namespace
{
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The longest start of `text` of at most `limit` bytes that ends on a character boundary.
std::size_t headLength(const char* text, std::size_t length, std::size_t limit)
{
    if (length <= limit) return length;
    std::size_t cut = limit;
    while (cut > 0 && isContinuationByte(text[cut])) --cut;
    return cut;
}

// Where the longest end of `text` of at most `limit` bytes that starts on a character
// boundary begins.
std::size_t tailStart(const char* text, std::size_t length, std::size_t limit)
{
    std::size_t start = length > limit ? length - limit : 0;
    while (start < length && isContinuationByte(text[start])) ++start;
    return start;
}

void copyCut(char* to, std::size_t size, const char* from, std::size_t count)
{
    std::memcpy(to, from, count);
    std::memset(to + count, 0, size - count);
}

// One raw JSON string character: an escape (a surrogate pair of \u escapes together), or a
// byte with the continuation bytes of its UTF-8 sequence.
const char* nextRawCharacter(const char* at, const char* end)
{
    if (*at != '\\')
    {
        ++at;
        while (at < end && isContinuationByte(*at)) ++at;
        return at;
    }
    const char* next = at;
    if (!skipJsonStringChar(&next) || next > end) return end;
    const bool highSurrogate = next - at == 6 && (at[2] == 'd' || at[2] == 'D') &&
                               std::strchr("89abAB", at[3]) != nullptr;
    if (highSurrogate && end - next >= 6 && next[0] == '\\' && next[1] == 'u')
    {
        const char* pair = next;
        if (skipJsonStringChar(&pair) && pair <= end) return pair;
    }
    return next;
}

// Decodes the last `limit` raw bytes of a top-level string member into `out` (limit + 1
// bytes), starting at the first whole character or escape within them; empty when the member
// is missing or not a non-empty string.
void copyMemberTail(const char* json, const char* name, std::size_t limit, char* out)
{
    out[0] = '\0';
    const char* value = findJsonMember(json, name);
    if (value == nullptr) return;  // findJsonMember has skipped the whitespace before the value
    tJsonValue string;
    if (parseJsonString(value, &string) == nullptr || string.type != kJsonString || string.length == 0)
        return;
    const char* end = string.start + string.length;
    const char* start = string.start;
    while (static_cast<std::size_t>(end - start) > limit) start = nextRawCharacter(start, end);
    unescapeJsonString(start, static_cast<uint64_t>(end - start), out);
}
}

bool setLegacyStatus(tLegacyStatus* status, int32_t code, const char* component, const char* file,
                     uint32_t line)
{
    if (!takesPrecedence(status->code, code)) return false;
    status->code = code;
    if (status->structSize < kLegacyStatusSize) return true;

    const char* name = component != nullptr ? component : "";
    const std::size_t nameLength = std::strlen(name);
    copyCut(status->component, sizeof status->component, name,
            headLength(name, nameLength, kLegacyComponentLength));

    const char* path = file != nullptr ? file : "";
    const std::size_t pathLength = std::strlen(path);
    if (pathLength <= kLegacyFileLength)
    {
        copyCut(status->file, sizeof status->file, path, pathLength);
    }
    else
    {
        const std::size_t head = headLength(path, pathLength, kLegacyFileHalf);
        const std::size_t tail = tailStart(path, pathLength, kLegacyFileHalf);
        std::memset(status->file, 0, sizeof status->file);
        std::memcpy(status->file, path, head);
        std::memcpy(status->file + head, "..", 2);
        std::memcpy(status->file + head + 2, path + tail, pathLength - tail);
    }
    status->line = line;
    status->reserved = 0;
    return true;
}

bool beginLocalStatusScope(const qxerr_Status* host, tLegacyStatus* legacy)
{
    if (host->code == 0 || legacy->code < 0) return true;
    char component[kLegacyComponentLength + 1] = {};
    char file[kLegacyFileLength + 1] = {};
    uint32_t line = 0;
    if (const char* text = readableStatusText(host))
    {
        copyMemberTail(text, "component", kLegacyComponentLength, component);
        copyMemberTail(text, "file", kLegacyFileLength, file);
        line = static_cast<uint32_t>(getJsonInt(findJsonMember(text, "line")));
    }
    setLegacyStatus(legacy, host->code, component, file, line);
    return true;
}

bool endLocalStatusScope(const tLegacyStatus* legacy, qxerr_Status* host)
{
    if (legacy->code == 0) return true;
    if (!takesPrecedence(host->code, legacy->code)) return true;
    host->code = legacy->code;
    resetStatusJson(host);
    if (legacy->structSize < kLegacyStatusSize) return true;

    // These writers do not grow the buffer: an item that does not fit is dropped.
    const bool hasFile = legacy->file[0] != '\0';
    bool lineWritten = false;
    if (hasFile)
    {
        char* at = reportInsertionPoint(host, kLegacyMergeBufferSize);
        if (at != nullptr) at = writeJsonStringItem(at, "file", legacy->file);
        if (at != nullptr) at = writeJsonLineItem(at, legacy->line);
        lineWritten = at != nullptr;
    }
    if (legacy->component[0] != '\0')
    {
        char* at = reportInsertionPoint(host, kLegacyMergeBufferSize);
        return at != nullptr && writeJsonStringItem(at, "component", legacy->component) != nullptr;
    }
    return !hasFile || lineWritten;
}
}
