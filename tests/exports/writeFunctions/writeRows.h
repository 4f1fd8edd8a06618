// The writes in the export rows: each writes three samples (the scalars one, the raw writes
// six) to an untimed scene task whose one output channel takes its format, with markers that
// must reach the writer's slots.
#pragma once
#include "exports/exportCalls.h"

#include <vector>

namespace qxwrites
{
std::vector<qxcalls::tExportCall> exportRows();
}
