// The registration map at its edges: removal from a map whose block is full, at every
// position, keeps every other entry and its type.
#include "qxzertaQOR/registrationMap.h"

#include <gtest/gtest.h>

namespace
{
using qxzertaQOR::tRegistrationMap;

// Handles 10, 20, ... with types 1000 + handle, inserted in reverse so that every insert moves
// the entries after it.
void fill(tRegistrationMap& map, std::size_t count)
{
    for (std::size_t i = count; i > 0; --i)
        ASSERT_EQ(map.insert(10 * i, uint32_t(1000 + 10 * i)), tRegistrationMap::tInsert::inserted);
}

TEST(RegistrationMap, RemovalFromAFullBlockAtEveryPositionKeepsEveryOtherEntry)
{
    // A full first block, and a full block after one growth.
    for (std::size_t count : {std::size_t{8}, std::size_t{16}})
        for (std::size_t removed = 1; removed <= count; ++removed)
        {
            SCOPED_TRACE(testing::Message() << count << " entries, removing the " << removed << "th");
            tRegistrationMap map;
            fill(map, count);
            uint32_t type = 0;
            ASSERT_TRUE(map.take(10 * removed, &type));
            EXPECT_EQ(type, 1000 + 10 * removed);
            EXPECT_EQ(map.size(), count - 1);
            EXPECT_FALSE(map.take(10 * removed, &type));
            for (std::size_t i = 1; i <= count; ++i)
            {
                if (i == removed) continue;
                type = 0;
                EXPECT_TRUE(map.take(10 * i, &type)) << i;
                EXPECT_EQ(type, 1000 + 10 * i) << i;
            }
            EXPECT_EQ(map.size(), 0u);
        }
}
}
