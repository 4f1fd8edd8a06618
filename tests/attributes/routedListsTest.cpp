// The attribute dispatch's identifier lists as the module holds them, against the lists typed
// from the dispatch tables: the same lists for each helper, each reaching the same operation
// with the same identifiers in the same order.
#include "support/routedIdentifierLists.h"

#include "qxzertaQOR/attributeFunctionsRoutes.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace
{
using tKey = std::pair<std::string, std::string>;

TEST(RoutedLists, TheModulesListsAreTheTablesLists)
{
    std::map<tKey, std::vector<uint32_t>> expected;
    for (const qxrouted::tList& list : qxrouted::transcribedLists())
        ASSERT_TRUE(expected.emplace(tKey{list.helper, list.operation}, list.identifiers).second)
            << "typed twice: " << list.helper << " " << list.operation;
    std::map<tKey, std::vector<uint32_t>> held;
    for (const qxzertaQOR::routes::tRoutedList& list : qxzertaQOR::routes::kRoutedLists)
        ASSERT_TRUE(held.emplace(tKey{list.helper, list.operation},
                                 std::vector<uint32_t>(list.identifiers, list.identifiers + list.count))
                        .second)
            << "held twice: " << list.helper << " " << list.operation;
    for (const auto& [key, identifiers] : expected)
    {
        SCOPED_TRACE(key.first + " to " + key.second);
        const auto found = held.find(key);
        ASSERT_NE(found, held.end()) << "no such list in the module";
        EXPECT_EQ(found->second, identifiers);
    }
    for (const auto& [key, identifiers] : held)
        EXPECT_EQ(expected.count(key), 1u) << "a list the tables do not have: " << key.first << " to "
                                           << key.second;
}
}
