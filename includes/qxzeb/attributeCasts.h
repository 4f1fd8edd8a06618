// Typed views of an attribute found by a framework lookup, for callers that hold only its
// interface: null with the bare code -89000 when the pointer is null or the attribute is of
// another class; nothing at all when the code already holds an error.
#pragma once
#include "qxzrtfu/attributes/tAttribute.h"

#include <cstdint>

namespace nQXZEB200
{
tF64Attribute* attributeCastF64(iAttribute* attribute, int32_t& code);
tU64Attribute* attributeCastU64(iAttribute* attribute, int32_t& code);
}
