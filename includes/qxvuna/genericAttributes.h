// Which timing attributes belong to the trigger-master timing objects rather than the clock
// master's, so that a timing get of one of them looks there: a fixed table, asked by binary
// search without allocation.
#pragma once
#include <cstdint>

namespace nQXVUNA100
{
bool isTriggerAttribute(uint32_t id);
}
