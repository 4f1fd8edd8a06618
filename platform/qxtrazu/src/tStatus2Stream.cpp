// The serialized form of a status: i32 code; u8 1 when an implementation follows, else 0;
// then u8 1 and the component text, or u8 0 for a null component; the file text; the u32
// line; the description as an object (class number 0 for none).
#include "qxtrazu/iStatus2Description.h"
#include "qxtrazu/streamErrors.h"
#include "qxtrazu/tStatus2.h"

#include "qxkelu/tSafeObjectStream.h"

namespace nQXTRAZ100
{
void tStatus2::writeExternal(nQXKEL100::tSafeObjectWriter& writer, int32_t& status) const
{
    if (status < 0) return;
    nQXKEL100::iDataWriter& data = writer.data();
    data.writeI32(_code, status);
    data.writeU8(_implementation != nullptr ? 1 : 0, status);
    // A bare code ends here, after its code and a 0.
    if (_implementation == nullptr) return;
    const char* component = _implementation->getComponent();
    // The flag keeps a null component apart from an empty one. The file needs none, since an
    // implementation always has a file text.
    data.writeU8(component != nullptr ? 1 : 0, status);
    if (component != nullptr) writeText(data, component, status);
    writeText(data, _implementation->getFile(), status);
    data.writeU32(_implementation->getLine(), status);
    writer.writeObject(_implementation->getDescription(), status);
}

void tStatus2::readExternal(nQXKEL100::tSafeObjectReader& reader, int32_t& status)
{
    if (status < 0) return;
    nQXKEL100::iDataReader& data = reader.data();
    int32_t local = 0;
    // Drops any implementation held before, so from here on a failed read cannot leave the new
    // code beside old details.
    setCodeOnly(data.readI32(local));
    const uint8_t hasImplementation = data.readU8(local);
    // Only 0 and 1 are valid. The flag is checked only after a good read, and a bare code returns
    // below without reading further.
    if (local == 0 && hasImplementation > 1) nQXKEL100::mergeStatusCode(local, kErrorMalformedStream);
    if (local != 0 || hasImplementation == 0)
    {
        nQXKEL100::mergeStatusCode(status, local);
        return;
    }
    const uint8_t hasComponent = data.readU8(local);
    if (local == 0 && hasComponent > 1) nQXKEL100::mergeStatusCode(local, kErrorMalformedStream);
    nQXKEL100::tBuffer<char> component;
    if (hasComponent == 1) data.readString(component, local);
    nQXKEL100::tBuffer<char> file;
    data.readString(file, local);
    const uint32_t line = data.readU32(local);
    iStatus2Description* description = reader.readObjectOf<iStatus2Description>(local);
    if (component.allocationFailed() || file.allocationFailed())
        nQXKEL100::mergeStatusCode(local, kErrorAllocationFailed);
    // The texts are copied and the description is cloned, so the buffers may go out of scope and
    // the description read here is deleted whether or not this succeeds. If it fails, the status
    // keeps the bare code.
    if (_allocateImplementationObject(_code, hasComponent == 1 ? component.data() : nullptr,
                                      file.data(), line, description) == 0)
        nQXKEL100::mergeStatusCode(local, kErrorAllocationFailed);
    delete description;
    nQXKEL100::mergeStatusCode(status, local);
}
}
