/*
 * Turns a framework status into one line of base64 text and back. To encode, the status writes
 * itself through an object writer and a data writer into a growable byte array, whose bytes then
 * pass through libb64 and lose their line feeds. To decode, libb64 runs first and the status reads
 * itself from the resulting bytes. Both directions collect errors in a local code that starts at
 * 0, so the caller learns only true or false.
 */
#include "qxerr/tools/status2Base64.h"

#include "qxerr/errorCodes.h"
#include "qxjota/tArrayReader.h"
#include "qxjota/tGrowableArrayWriter.h"
#include "qxkelu/tSafeObjectStream.h"
#include "qxqoru/memory.h"

#include <climits>
#include <new>

extern "C"
{
#include <b64/cdecode.h>
#include <b64/cencode.h>
}

namespace qxerr
{
namespace
{
using tByteArray = nQXJOTA100::tGrowableArrayWriter<unsigned char>;

// Removes every line feed in place; returns the new length.
uint32_t removeLineFeeds(char* text, uint32_t count)
{
    uint32_t kept = 0;
    // Compacting in place works because kept never passes i, so no character is overwritten before
    // it is read.
    for (uint32_t i = 0; i < count; ++i)
    {
        if (text[i] != '\n') text[kept++] = text[i];
    }
    return kept;
}

bool encodeBytes(const tByteArray& bytes, nQXKEL100::tBuffer<char>& text)
{
    const uint64_t capacity = base64TextCapacity(bytes.size());
    // libb64 takes its length as an int and the buffer its size as 32 bits, so both are checked
    // before the casts. For 100 bytes the capacity is 4 * 34 + 1 + 3 = 140.
    if (bytes.size() > static_cast<std::size_t>(INT_MAX) || capacity > UINT32_MAX - 1) return false;
    if (!text.resize(static_cast<uint32_t>(capacity))) return false;
    base64_encodestate state;
    base64_init_encodestate(&state);
    int written = base64_encode_block(reinterpret_cast<const char*>(bytes.data()),
                                      static_cast<int>(bytes.size()), text.data(), &state);
    written += base64_encode_blockend(text.data() + written, &state);
    text.truncate(removeLineFeeds(text.data(), static_cast<uint32_t>(written)));
    return true;
}
}

bool encodeStatus2Base64(const nQXTRAZ100::tStatus2& status, nQXKEL100::tBuffer<char>& text)
{
    text.clear();
    int32_t local = 0;
    void* holder = _memNewUsingCRT(sizeof(tByteArray), 0, nullptr);
    tByteArray* bytes = holder != nullptr ? new (holder) tByteArray() : nullptr;
    if (bytes == nullptr || !bytes->reserve(tByteArray::kFirstReservation))
        nQXKEL100::mergeStatusCode(local, qxerr::kAllocationFailed.code);
    if (local == 0)
    {
        nQXJOTA100::tByteArrayDataWriter data(nQXJOTA100::tDataWriter<tByteArray>{bytes});
        nQXKEL100::tSafeObjectWriter writer(data);
        status.writeExternal(writer, local);
    }
    // A null bytes pointer has already made local negative, so it is not dereferenced here. A
    // positive code does not stop the encoding.
    if (local >= 0 && !encodeBytes(*bytes, text))
        nQXKEL100::mergeStatusCode(local, qxerr::kAllocationFailed.code);
    if (bytes != nullptr)
    {
        // The array was built by placement new, so its destructor must run by hand, freeing its
        // storage before the holder goes.
        bytes->~tByteArray();
        _memDelete(holder);
    }
    if (local < 0) text.clear();
    return local >= 0;
}

bool decodeStatus2Base64(const char* text, uint32_t count, nQXTRAZ100::tStatus2& status)
{
    if (text == nullptr || count > static_cast<uint32_t>(INT_MAX)) return false;
    nQXKEL100::tBuffer<unsigned char> bytes;
    if (!bytes.resize(count)) return false;
    base64_decodestate state;
    base64_init_decodestate(&state);
    // Four characters give at most three bytes, so a buffer of count bytes is large enough.
    const int decoded = base64_decode_block(text, static_cast<int>(count),
                                            reinterpret_cast<char*>(bytes.data()), &state);
    nQXJOTA100::tArrayReader<unsigned char> array(bytes.data(), static_cast<uint32_t>(decoded));
    nQXJOTA100::tByteArrayDataReader data(nQXJOTA100::tDataReader<nQXJOTA100::tArrayReader<unsigned char>>{&array});
    nQXKEL100::tSafeObjectReader reader(data);
    int32_t local = 0;
    status.readExternal(reader, local);
    // Stricter than the encoder: the positive end-of-data code fails too, and status may by then
    // be partly overwritten.
    return local == 0;
}
}
