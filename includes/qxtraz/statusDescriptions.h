// Building the descriptions of the errors the library raises on framework statuses.
#pragma once
#include "qxerr/raise.h"
#include "qxtrazu/iStatus2Description.h"
#include "qxtrazu/tStatus2.h"
#include "qxtrazu/tStatus2Description.h"
#include "qxzrtfu/tString.h"

#include <cstdint>

namespace qxtraz
{
constexpr int32_t kUsageChannelContext = 0;
constexpr int32_t kUsageSecondContext = 1;
constexpr int32_t kUsageAllowedValues = 19;
constexpr int32_t kUsageOffendingValue = 36;
constexpr int32_t kUsageAttributeID = 43;
constexpr int32_t kUsageSampleCount = 48;

// Raises `error` (under the rule of precedence) at `place` with a description naming the
// attribute. An error met while building the description is given to the status instead, when
// it holds no error.
void setStatusWithAttributeID(uint32_t attributeID, const qxerr::tErrorCode& error,
                              const qxerr::tStatusLocation& place, nQXTRAZ100::tStatus2& status);

// Adds the channel context as usage 0, unless the description already has usage 0 or 1:
// to the framework's generic description as its text, to a tStatus2Description as a wide
// string item. Other descriptions are left alone, and errors stay here.
void addChannelContextToDescription(nQXTRAZ100::iStatus2Description* description,
                                    const nQXZRTS100::tString& context);

// Adds property 4645 with `value` as usage 36.
void addEnumPropertyReportItem(int32_t value, nQXTRAZ100::tStatus2Description& description,
                               nQXTRAZ100::tStatus2& status);

// Adds property 4645 with the list as usage 19.
void addEnumListPropertyReportItem(const int32_t* values, uint32_t count,
                                   nQXTRAZ100::tStatus2Description& description,
                                   nQXTRAZ100::tStatus2& status);

template <class Vector>
void addEnumListPropertyReportItem(const Vector& values, nQXTRAZ100::tStatus2Description& description,
                                   nQXTRAZ100::tStatus2& status)
{
    addEnumListPropertyReportItem(values.data(), static_cast<uint32_t>(values.size()), description, status);
}
}
