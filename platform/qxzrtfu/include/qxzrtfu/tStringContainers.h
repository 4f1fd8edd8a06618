// The framework's lists and vectors of wide strings. Each container has an allocation-failed
// flag of its own, and so has every string in it.
#pragma once
#include "qxzrtfu/tList.h"
#include "qxzrtfu/tString.h"
#include "qxzrtfu/tVector.h"

namespace nQXZRTS100
{
using tStringList = list<tString>;
using tStringVector = vector<tString>;
}
