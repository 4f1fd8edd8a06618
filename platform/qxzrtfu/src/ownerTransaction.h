// The simulation's attribute transaction: one per owner, open between begin and end. The
// host changes the attributes of one task one call at a time, so the flag takes no lock.
#pragma once
#include "qxzrtfu/attributeTransactions.h"

namespace nQXZRTFU
{
struct tOwnerTransaction final : nQXZEB200::iAttributeTransaction
{
    bool open = false;
};
}
