// The checks that follow every copy of a string or vector attribute value: a copy whose
// allocation-failed flag is set reports -50352 (file tAttribute.cpp, the line of its value
// type) while the status holds no error. A vector of strings checks every element, then itself.
#pragma once
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxtrazu/tStatus2.h"

namespace nQXZEB200
{
void checkStringAttributeAllocation(const tString& value, nQXTRAZ100::tStatus2& status);
void checkChannelNameAttributeAllocation(const tString& value, nQXTRAZ100::tStatus2& status);
void checkScaleNameAttributeAllocation(const tString& value, nQXTRAZ100::tStatus2& status);
void checkI32VectorAttributeAllocation(const tI32Vector& value, nQXTRAZ100::tStatus2& status);
void checkU32VectorAttributeAllocation(const tU32Vector& value, nQXTRAZ100::tStatus2& status);
void checkF64VectorAttributeAllocation(const tF64Vector& value, nQXTRAZ100::tStatus2& status);
void checkStringVectorAttributeAllocation(const tStringVector& value, nQXTRAZ100::tStatus2& status);
}
