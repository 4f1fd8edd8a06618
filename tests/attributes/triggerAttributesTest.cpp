// The set of trigger attributes that sends a timing get to the trigger-master list: its
// boundaries, the timing attributes data transfer reads (not in it), and its size.
#include "qxvuna/genericAttributes.h"

#include <gtest/gtest.h>

namespace
{
TEST(TriggerAttributes, BoundariesAndTheCountOfTheWholeSet)
{
    const struct
    {
        uint32_t id;
        bool trigger;
    } cases[] = {
        {1411, false}, {1412, true},  {1413, true},  {1414, false}, {1415, true},
        {1416, false}, {1424, true},  {1426, true},  {1427, false}, {4968, true},
        {5120, true},  {5124, true},  {5125, false}, {8739, true},  {8753, true},
        {8754, false}, {12618, true}, {12619, false}, {4932, false}, {4935, false},
        {12540, false}, {4880, false}, {0, false},   {0xFFFFFFFFu, false},
    };
    for (const auto& c : cases) EXPECT_EQ(nQXVUNA100::isTriggerAttribute(c.id), c.trigger) << c.id;

    uint32_t count = 0;
    for (uint32_t id = 0; id <= 0xFFFF; ++id) count += nQXVUNA100::isTriggerAttribute(id) ? 1 : 0;
    EXPECT_EQ(count, 228u);
}
}
