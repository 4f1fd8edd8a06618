// The reads in the export rows: each reads one sample of an untimed scene task whose channel
// has its format (voltage, port or counter), with markers that must reach the reader's slots.
#pragma once
#include "exports/exportCalls.h"

#include <vector>

namespace qxreads
{
std::vector<qxcalls::tExportCall> exportRows();
}
