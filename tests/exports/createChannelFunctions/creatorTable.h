// The channel creators typed from their member tables, apart from the generator's table:
// export, framework operation, parameter kinds after the task (in the table's notation) and
// output lists; and a call of any of them with a distinct sentinel in every place, which the
// simulation accepts (the physical channel is a real one, the numbers fit every range, a
// sensor-description creator's input has a description of its kind). A digital creator's
// selector is 0 where its row names the line operation.
#pragma once
#include "exports/exportCalls.h"
#include "host/hostItemAdder.h"

#include "qxzrtfu/frameworkControl.h"

#include <string>
#include <typeindex>
#include <vector>

namespace qxcreators
{
struct tCreator
{
    const char* name;
    const char* operation;
    std::vector<std::string> kinds;  // after the task, before the adders
    int lists;
    std::vector<std::type_index> (*signature)();  // the header's parameter types after the task
    // Calls the export with the sentinels of `kinds`; the adders get the lists.
    void (*call)(const tCreator& self, qxzertaQOR_Task* task,
                 qxhost::RecordingItemAdder<const char*>* adders, qxerr_Status* status);
    const char* physical;  // the physical channel it is called with; null: an analog input of Dev2
    int32_t sensor;        // the sensor kind whose built-in description the channel is given first
};

const std::vector<tCreator>& creators();
constexpr std::size_t kCreatorCount = 76;

// The C type a kind stands for at the boundary.
std::type_index hostType(const std::string& kind);
// The sentinels a call gives, by position: what the framework's call log must show for them,
// in the framework's order (the generic creator's first two strings swapped, a null for the
// rosette's callback).
std::vector<nQXZRTFUControl::tArgument> expectedArguments(const tCreator& creator);
// The names the first list gets: the sentinel name to assign.
std::string sentinelName(const tCreator& creator);

// The rows of the creators for the argument test and the allocation loops.
std::vector<qxcalls::tExportCall> exportRows();
}
