// Test control of the object model. Used only by tests.
#pragma once
#include "qxkelu/tClass.h"

namespace nQXKELUControl
{
// The next newInstance of any class makes an instance of `substitute` instead (null
// switches this off), so that callers' checks of what newInstance gave can be exercised.
void substituteNextInstance(const nQXKEL100::tClass* substitute);
}
