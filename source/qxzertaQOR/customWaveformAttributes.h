// The custom waveform attribute setters: each channel name is resolved through the task's
// channel manager, then the task's custom-attributes writer gives all the resolved names the
// attribute in one typed write. Both interfaces are looked up on the framework task, the
// writer too: the channel manager is not asked for it.
#pragma once
#include "qxzertaQOR.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/createChannelFunctionsPlaces.h"
#include "qxkelu/tObject.h"
#include "qxzrtfu/channelInterfaces.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tStringContainers.h"

#include <cstdint>

namespace qxzertaQOR
{
// The object's channel manager, or null: nothing while `code` holds an error, and -89000 as a
// bare code for a null object or one that refuses the cast.
nQXPIV100::iChannelManager* castToChannelManager(nQXKEL100::tObject* object, int32_t& code);
// The same for the custom-attributes writer.
nQXROSK200::iCustomAttributesWriterWide* castToCustomAttributesWriterWide(
    nQXKEL100::tObject* object, int32_t& code);

// One per value type; the flag is the host's byte widened, and reaches the writer unchanged.
void setCustomWaveformAttribute(Task* task, const nQXZRTS100::tStringList& channels,
                                const nQXZRTS100::tString& attribute, uint32_t flag,
                                qxerr_Status* status, const tCustomAttributePlaces& places);
void setCustomWaveformAttribute(Task* task, const nQXZRTS100::tStringList& channels,
                                const nQXZRTS100::tString& attribute, int32_t value,
                                qxerr_Status* status, const tCustomAttributePlaces& places);
void setCustomWaveformAttribute(Task* task, const nQXZRTS100::tStringList& channels,
                                const nQXZRTS100::tString& attribute, double value,
                                qxerr_Status* status, const tCustomAttributePlaces& places);
void setCustomWaveformAttribute(Task* task, const nQXZRTS100::tStringList& channels,
                                const nQXZRTS100::tString& attribute,
                                const nQXZRTS100::tString& value, qxerr_Status* status,
                                const tCustomAttributePlaces& places);
}
