// The one check over every record kind behind a host handle: a handle of the wrong kind has
// its tag read at the expected kind's offset, so every record must reach past every kind's
// tag. A new record kind joins both lists.
#include "qxzertaQOR/Context.h"
#include "qxzertaQOR/Task.h"
#include "qxzertaQOR/TimingSource.h"

#include <algorithm>
#include <cstddef>

namespace qxzertaQOR
{
namespace
{
constexpr std::size_t kLargestTagEnd =
    std::max({offsetof(Task, tag) + sizeof(uint32_t), offsetof(Context, tag) + sizeof(uint32_t),
              offsetof(TimingSource, tag) + sizeof(uint32_t)});
constexpr std::size_t kSmallestRecord =
    std::min({sizeof(Task), sizeof(Context), sizeof(TimingSource)});
static_assert(kSmallestRecord >= kLargestTagEnd,
              "every record kind reaches past the tag of every other kind");
}
}
