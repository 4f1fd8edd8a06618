/* qxzertaQOR: the host's interface to the library.
 *
 * Every export reports into the host's status record, its last parameter: a code (0 success,
 * negative error, positive warning) and a JSON text in a buffer the host can grow. */
#ifndef QXZERTAQOR_H
#define QXZERTAQOR_H

#include <stddef.h>
#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#if defined(QXZERTAQOR_BUILDING_MODULE)
#define QXZERTAQOR_EXPORT __attribute__((visibility("default")))
#else
#define QXZERTAQOR_EXPORT
#endif

/* ---- Status record ------------------------------------------------------------------------
 * The JSON buffer holds one NUL-terminated UTF-8 JSON text; every byte between its NUL and the
 * buffer's last byte is zero, and the last byte, json[jsonCapacity - 1], is the letter 'J'.
 * reallocJson(record, 0) releases the buffer; reallocJson(record, n) makes it at least n bytes,
 * keeping the text, zeroing the new bytes and moving the 'J' to the new last byte. It returns
 * non-zero on success and leaves the record unchanged on failure. */
typedef struct qxerr_Status qxerr_Status;
typedef uint8_t (*qxerr_ReallocJson)(qxerr_Status* status, uint32_t newCapacity);

struct qxerr_Status
{
    int32_t code;
    uint32_t jsonCapacity;
    qxerr_ReallocJson reallocJson;
    char* json;
};

#ifdef __cplusplus
}
#endif

#ifdef __cplusplus
static_assert(sizeof(qxerr_Status) == 24, "qxerr_Status is shared with the host");
static_assert(offsetof(qxerr_Status, code) == 0, "qxerr_Status layout");
static_assert(offsetof(qxerr_Status, jsonCapacity) == 4, "qxerr_Status layout");
static_assert(offsetof(qxerr_Status, reallocJson) == 8, "qxerr_Status layout");
static_assert(offsetof(qxerr_Status, json) == 16, "qxerr_Status layout");
#else
typedef char qxerr_StatusSizeIs24[sizeof(qxerr_Status) == 24 ? 1 : -1];
typedef char qxerr_StatusJsonAt16[offsetof(qxerr_Status, json) == 16 ? 1 : -1];
typedef char qxerr_StatusReallocAt8[offsetof(qxerr_Status, reallocJson) == 8 ? 1 : -1];
typedef char qxerr_StatusCapacityAt4[offsetof(qxerr_Status, jsonCapacity) == 4 ? 1 : -1];
#endif

#endif /* QXZERTAQOR_H */
