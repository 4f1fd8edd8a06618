// The get templates over the copies of one attribute. So far the set of timing attributes
// that belong to the trigger-master timing objects rather than the clock master's, by which a
// timing get chooses its lookup: a fixed table, asked by binary search without allocation.
#pragma once
#include <cstdint>

namespace nQXVUNA100
{
bool isTriggerAttribute(uint32_t id);
}
