#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/attributeTransactions.h"

#include "ownerTransaction.h"
#include "simulation.h"

namespace nQXZEB200
{
iAttributeTransaction::~iAttributeTransaction() = default;
}

namespace
{
using nQXZRTFU::tOperation;
using nQXZRTFU::tOwnerTransaction;

constexpr const char* kFile = "attributeTransactions.cpp";
// Another change of the owner's attributes is under way.
constexpr int32_t kErrorTransactionOpen = QXZRTFU_ERROR_TRANSACTION_OPEN;

tOwnerTransaction& simulated(nQXZEB200::iAttributeTransaction* transaction)
{
    // Unchecked cast: every transaction passed in must really be a `tOwnerTransaction`.
    return *static_cast<tOwnerTransaction*>(transaction);
}
}

namespace nQXVUNA100
{
void beginAttributeTransaction(tTransactionVector& transactions, nQXZRTA100::tAttributeID id,
                               nQXTRAZ100::tStatus2& status)
{
    tOperation operation("beginAttributeTransaction", status,
                         {uint64_t{transactions.size()}, uint64_t{id}});
    if (!operation.proceeds()) return;
    for (std::size_t i = 0; i < transactions.size(); ++i)
    {
        if (simulated(transactions[i]).open)
        {
            // With the third transaction already open, `i` is 2 and entries 0 and 1 are closed
            // again. The third stays open for the change that holds it.
            for (std::size_t opened = 0; opened < i; ++opened) simulated(transactions[opened]).open = false;
            operation.fail(kErrorTransactionOpen, kFile, __LINE__);
            return;
        }
        simulated(transactions[i]).open = true;
    }
}

void endAttributeTransaction(tTransactionVector& transactions, nQXZRTA100::tAttributeID id,
                             nQXTRAZ100::tStatus2& status)
{
    tOperation operation("endAttributeTransaction", status,
                         {uint64_t{transactions.size()}, uint64_t{id}});
    if (!operation.proceeds()) return;
    for (nQXZEB200::iAttributeTransaction* transaction : transactions)
        simulated(transaction).open = false;
}
}
