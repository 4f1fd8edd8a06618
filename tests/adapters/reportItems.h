// The items of a status report, in order, read with an independent JSON parser.
#pragma once
#include "host/hostStatusRecord.h"

#include <nlohmann/json.hpp>

namespace qxtest
{
inline nlohmann::ordered_json reportItems(const qxhost::HostStatusRecord& record)
{
    return nlohmann::ordered_json::parse(record.text(), nullptr, false);
}

// The keys of a report in order.
inline std::vector<std::string> reportKeys(const qxhost::HostStatusRecord& record)
{
    std::vector<std::string> keys;
    const auto items = reportItems(record);
    if (items.is_object())
        for (const auto& item : items.items()) keys.push_back(item.key());
    return keys;
}
}
