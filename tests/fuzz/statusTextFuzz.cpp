// The fuzz body for host status texts and their base64 form: every input must be read or
// refused cleanly, and a merged status must come back whole.
#include "statusTextFuzz.h"

#include "host/hostStatusRecord.h"
#include "qxerr/tools/status2Base64.h"
#include "qxerr/tools/frameworkStatusBridge.h"
#include "qxtrazu/tStatus2Description.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace qxfuzz
{
namespace
{
void require(bool condition, const char* what)
{
    if (condition) return;
    std::fprintf(stderr, "broken: %s\n", what);
    std::abort();
}

bool runAsHostText(const uint8_t* data, std::size_t size)
{
    // The text a host record can hold: up to the first NUL.
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::string held(text.c_str());
    qxhost::HostStatusRecord host(kHostCode, held, static_cast<uint32_t>(held.size() + 2));
    nQXTRAZ100::tStatus2 framework;
    const bool made = qxerr::makeFrameworkStatus(host, &framework);
    require(framework.getCode() == kHostCode, "a made status has the record's code");
    // A status not taken from the text is described by the text itself.
    const nQXTRAZ100::tJSONStatusDescription* json =
        nQXKEL100::kelCast<nQXTRAZ100::tJSONStatusDescription>(framework.getDescription());
    const bool carried = made && host.text().find("\"translator\"") != std::string::npos &&
                         (json == nullptr || held != json->getJSON());

    qxhost::HostStatusRecord back;
    qxerr::mergeFrameworkStatus(&framework, back);
    require(back.status.code == kHostCode, "a merged status has the framework's code");
    require(back.keepsContract(), "a merged record keeps its buffer contract");
    framework.releaseImplementation();
    return carried;
}

bool runAsBase64(const uint8_t* data, std::size_t size)
{
    nQXTRAZ100::tStatus2 decoded;
    const bool whole = qxerr::decodeStatus2Base64(reinterpret_cast<const char*>(data),
                                                  static_cast<uint32_t>(size), decoded);
    if (whole)
    {
        nQXKEL100::tBuffer<char> text;
        require(qxerr::encodeStatus2Base64(decoded, text), "a whole status encodes");
        nQXTRAZ100::tStatus2 again;
        require(qxerr::decodeStatus2Base64(text.data(), text.size(), again), "its text decodes whole");
        require(nQXTRAZ100::statusesEqual(decoded, again), "and gives an equal status");
        again.releaseImplementation();
    }
    decoded.releaseImplementation();
    return whole;
}
}

tStatusTextOutcome runStatusText(const uint8_t* data, std::size_t size)
{
    if (size > (1u << 20)) return {false, false};
    return {runAsHostText(data, size), runAsBase64(data, size)};
}
}
