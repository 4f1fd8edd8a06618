#include "qxerr/tools/frameworkStatusBridge.h"

#include "qxerr/json.h"
#include "qxerr/statusRecord.h"
#include "qxerr/tools/status2Base64.h"
#include "qxtrazu/tStatus2Description.h"

#include <cstring>

namespace qxerr
{
namespace
{
constexpr uint64_t kComponentBytes = 23;
constexpr uint64_t kFileBytes = 100;
constexpr uint32_t kSmallestBuffer = 4;  // "{}", its NUL and the end marker

// The value of a top-level member, parsed; false when absent or damaged.
bool memberValue(const char* text, const char* name, tJsonValue* value)
{
    const char* position = findJsonMember(text, name);
    return position != nullptr && parseJsonValue(position, value) != nullptr;
}

// A non-empty string member decoded from its last `byteCount` raw bytes into `out` (which
// holds byteCount + 1); empty when absent or not a string.
void tailOfStringMember(const char* text, const char* name, uint64_t byteCount, char* out)
{
    out[0] = '\0';
    tJsonValue value;
    if (!memberValue(text, name, &value) || value.type != kJsonString || value.length == 0) return;
    const uint64_t count = value.length < byteCount ? value.length : byteCount;
    unescapeJsonString(value.start + (value.length - count), count, out);
}

bool attachJsonDescription(nQXTRAZ100::tStatus2& framework, const char* text)
{
    nQXTRAZ100::tJSONStatusDescription description;
    int32_t result = 0;
    description.setJSON(text, result);
    if (result < 0) return false;
    return framework.setDescription(description) != 0;
}

// Sets the code with a location; a status that cannot take the location still takes the code.
int32_t setFramework(nQXTRAZ100::tStatus2& framework, int32_t code, const char* component,
                     const char* file, uint32_t line)
{
    if (framework._allocateImplementationObject(code, component, file, line, nullptr) != 0) return 1;
    framework.setCodeOnly(code);
    return 0;
}

// Replaces `framework` with the status the base64 text carries, when the text gives a whole
// status with the host's code; otherwise leaves it alone.
bool takeCarriedStatus(const tJsonValue& base64, int32_t hostCode, nQXTRAZ100::tStatus2& framework)
{
    if (base64.length > UINT32_MAX) return false;
    nQXTRAZ100::tStatus2 carried;
    const bool whole = decodeStatus2Base64(base64.start, static_cast<uint32_t>(base64.length), carried);
    const bool taken = whole && carried.getCode() == hostCode;
    if (taken) framework._assign(carried);
    carried.releaseImplementation();
    return taken;
}

}

bool makeFrameworkStatus(const qxerr_Status* host, nQXTRAZ100::tStatus2* framework)
{
    if (host->code == 0 || framework->isFatal()) return true;
    if (!takesPrecedence(framework->getCode(), host->code)) return true;

    const char* text = readableStatusText(host);
    if (text == nullptr)
    {
        if (setFramework(*framework, host->code, kComponent, kEmptyJsonFile, 0) == 0) return true;
        return attachJsonDescription(*framework, "{}");
    }

    char component[kComponentBytes + 1];
    char file[kFileBytes + 1];
    tailOfStringMember(text, "component", kComponentBytes, component);
    tailOfStringMember(text, "file", kFileBytes, file);
    const uint32_t line = static_cast<uint32_t>(getJsonInt(findJsonMember(text, "line")));
    if (setFramework(*framework, host->code, component, file, line) == 0) return true;

    tJsonValue translator;
    if (memberValue(text, kTranslatorItem, &translator) && translator.type == kJsonString &&
        translator.length == 4 && std::memcmp(translator.start, kTranslatorName, 4) == 0)
    {
        tJsonValue info;
        if (!memberValue(text, kTranslatorInfoItem, &info)) return false;
        if (info.type == kJsonObject)
        {
            tJsonValue base64;
            if (memberValue(info.start, kBase64Item, &base64) && base64.type == kJsonString &&
                base64.length != 0)
            {
                // Host text is outside input: a stream that ends early, fails to read or gives
                // another code than the record's is not taken, and the record's own status
                // stays with the text attached.
                if (takeCarriedStatus(base64, host->code, *framework)) return true;
                attachJsonDescription(*framework, text);
                return false;
            }
        }
    }
    return attachJsonDescription(*framework, text);
}

bool mergeFrameworkStatus(const nQXTRAZ100::tStatus2* framework, qxerr_Status* host)
{
    const int32_t code = framework->getCode();
    if (code == 0) return true;
    if (!takesPrecedence(host->code, code)) return true;
    host->code = code;
    resetStatusJson(host);

    const nQXTRAZ100::iStatus2Implementation* implementation = framework->_implementation;
    const nQXTRAZ100::tJSONStatusDescription* json =
        implementation != nullptr
            ? nQXKEL100::kelCast<nQXTRAZ100::tJSONStatusDescription>(implementation->getDescription())
            : nullptr;
    if (json != nullptr) return setStatusJson(host, json->getJSON());

    nQXKEL100::tBuffer<char> base64;
    const bool encoded = encodeStatus2Base64(*framework, base64);
    const char* component = implementation != nullptr ? implementation->getComponent() : "";
    const char* file = implementation != nullptr ? implementation->getFile() : "";
    const uint32_t line = implementation != nullptr ? implementation->getLine() : 0;

    char* position = encoded ? reportInsertionPoint(host, kSmallestBuffer) : nullptr;
    tJsonGrowCallback grow = statusGrowCallback(host);
    position = addJsonStringItem(position, "file", file, &grow);
    position = addJsonIntItem(position, "line", static_cast<int32_t>(line), &grow);
    if (component != nullptr) position = addJsonStringItem(position, "component", component, &grow);
    position = addJsonStringItem(position, kTranslatorItem, kTranslatorName, &grow);
    position = addJsonObjectItem(position, kTranslatorInfoItem, &grow);
    if (position != nullptr) position = addJsonStringItem(position - 1, kBase64Item, base64.data(), &grow);
    if (position != nullptr) return true;
    resetStatusJson(host);
    return false;
}
}
