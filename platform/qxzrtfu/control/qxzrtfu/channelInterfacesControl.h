// Test control of the channel manager and the custom-attributes writer that tasks offer:
// withholding either and failing either class lookup (taskChannels of channelControl.h reads
// what the writer gave each channel). Used only by tests.
#pragma once
#include "qxzrtfu/api.h"

#include <cstdint>

namespace nQXZRTFUControl
{
enum class tChannelInterface
{
    channelManager,
    customAttributesWriter,
};

// Every task's getInterface finds nothing for `which` (or, `withheld` false, finds it again)
// until the next reset.
QXZRTFU_API void withholdInterface(tChannelInterface which, bool withheld = true);
// Every staticGetClass of `which` reports `code` (0: none) until the next reset.
QXZRTFU_API void failClassLookup(tChannelInterface which, int32_t code);
}
