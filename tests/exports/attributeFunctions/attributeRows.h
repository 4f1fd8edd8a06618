// The attribute gets in the export rows: the attributes and task values the scene's plain
// task is given, and one row per get export, each with an identifier of its own.
#pragma once
#include "exports/exportCalls.h"

#include <string>
#include <vector>

namespace qxattributes
{
// Gives the live task `task` the owners (channel "channel 20", device "Dev1", timing object
// "timing 30", a reader and a writer), attributes and task values the rows read.
void giveSceneAttributes(const std::u16string& task);

std::vector<qxcalls::tExportCall> exportRows();
}
