// The library's value operations on the framework's attribute records. Each takes the
// framework status last, changes nothing while it holds an error, and answers 1 when it stored
// a value and 0 when it did not.
//
// A set refuses while the attribute's guard is locked and it has no committal strategy
// (-200557), leaves a value equal to the desired one alone when the state already says what
// this set would record, runs the new value through the value strategy, and stores the state,
// flag 0, the value as requested (desired) and as coerced (actual). A set-and-commit also has
// the framework commit the change and puts back state, flag, desired and actual when the commit
// fails. A reset brings back the default value in state 0.
//
// Strings and vectors are copied in full before anything is stored: a copy that runs out of
// storage reports -50352 and leaves the attribute as it was, never half-copied.
#pragma once
#include "qxzrtfu/attributes/tAttribute.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>

namespace nQXZEB200
{
using nQXTRAZ100::tStatus2;

// Core setters; the U64 and F64 setters record the state they are given, all others state 1.
uint32_t setU32AttributeValue(tI32Attribute& attribute, const int32_t& value, tStatus2& status);
uint32_t setU32AttributeValue(tU32Attribute& attribute, const uint32_t& value, tStatus2& status);
uint32_t setU64AttributeValue(tU64Attribute& attribute, uint32_t state, const uint64_t& value,
                              tStatus2& status);
uint32_t setF64AttributeValue(tF64Attribute& attribute, uint32_t state, const double& value,
                              tStatus2& status);
uint32_t setOffsetAttributeValue(tOffsetAttribute& attribute, const int64_t& value, tStatus2& status);
uint32_t setAbsoluteTimeAttributeValue(tAbsoluteTimeAttribute& attribute,
                                       const tKQTimeAbsolute& value, tStatus2& status);
uint32_t setStringAttributeValue(tStringAttribute& attribute, const tString& value, tStatus2& status);
uint32_t setChannelNameAttributeValue(tChannelNameAttribute& attribute, const tString& value,
                                      tStatus2& status);
uint32_t setScaleNameAttributeValue(tScaleNameAttribute& attribute, const tString& value,
                                    tStatus2& status);
uint32_t setI32VectorAttributeValue(tI32VectorAttribute& attribute, const tI32Vector& value,
                                    tStatus2& status);
uint32_t setU32VectorAttributeValue(tU32VectorAttribute& attribute, const tU32Vector& value,
                                    tStatus2& status);
uint32_t setF64VectorAttributeValue(tF64VectorAttribute& attribute, const tF64Vector& value,
                                    tStatus2& status);
uint32_t setStringVectorAttributeValue(tStringVectorAttribute& attribute, const tStringVector& value,
                                       tStatus2& status);

// Set and commit: the setter's answer without a committal strategy; else the commit's answer,
// or 0 when the status ends with an error. The commit runs also when the setter found the
// value unchanged. The fixed-width ones allocate nothing.
uint32_t setU32AttributeAndCommit(tI32Attribute& attribute, const int32_t& value, tStatus2& status);
uint32_t setU32AttributeAndCommit(tU32Attribute& attribute, const uint32_t& value, tStatus2& status);
uint32_t setU64AttributeAndCommit(tU64Attribute& attribute, uint32_t state, const uint64_t& value,
                                  tStatus2& status);
uint32_t setF64AttributeAndCommit(tF64Attribute& attribute, uint32_t state, const double& value,
                                  tStatus2& status);
uint32_t setOffsetAttributeAndCommit(tOffsetAttribute& attribute, const int64_t& value,
                                     tStatus2& status);
uint32_t setAbsoluteTimeAttributeAndCommit(tAbsoluteTimeAttribute& attribute,
                                           const tKQTimeAbsolute& value, tStatus2& status);
uint32_t setStringAttributeAndCommit(tStringAttribute& attribute, const tString& value,
                                     tStatus2& status);
uint32_t setChannelNameAttributeAndCommit(tChannelNameAttribute& attribute, const tString& value,
                                          tStatus2& status);
uint32_t setScaleNameAttributeAndCommit(tScaleNameAttribute& attribute, const tString& value,
                                        tStatus2& status);
uint32_t setI32VectorAttributeAndCommit(tI32VectorAttribute& attribute, const tI32Vector& value,
                                        tStatus2& status);
uint32_t setU32VectorAttributeAndCommit(tU32VectorAttribute& attribute, const tU32Vector& value,
                                        tStatus2& status);
uint32_t setF64VectorAttributeAndCommit(tF64VectorAttribute& attribute, const tF64Vector& value,
                                        tStatus2& status);
uint32_t setStringVectorAttributeAndCommit(tStringVectorAttribute& attribute,
                                           const tStringVector& value, tStatus2& status);

// Resets. The scalar one takes no status: its callers run it only while theirs holds no error.
template <class T, class S>
void resetScalarAttributeValue(tAttribute<T, S>& attribute)
{
    attribute.desiredValue = attribute.defaultValue;
    attribute.actualValue = attribute.defaultValue;
    attribute.state = kStateDefault;
    attribute.flag = 0;
}
// 1 when the default was stored; 0 when the status held an error or a copy of the default
// ran out of storage (-50352, nothing changed), for every type below.
uint32_t resetStringAttribute(tStringAttribute& attribute, tStatus2& status);
uint32_t resetChannelNameAttribute(tChannelNameAttribute& attribute, tStatus2& status);
uint32_t resetScaleNameAttribute(tScaleNameAttribute& attribute, tStatus2& status);
uint32_t resetI32VectorAttribute(tI32VectorAttribute& attribute, tStatus2& status);
uint32_t resetU32VectorAttribute(tU32VectorAttribute& attribute, tStatus2& status);
uint32_t resetF64VectorAttribute(tF64VectorAttribute& attribute, tStatus2& status);
uint32_t resetStringVectorAttribute(tStringVectorAttribute& attribute, tStatus2& status);
}
