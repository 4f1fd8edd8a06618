// What loading checks of a task text's timing and trigger lines before it makes anything, and
// what saving asks of the task's own, so that no text saves that its loading would refuse.
#include "taskText.h"

#include "simulation.h"
#include "taskErrors.h"

namespace
{
using nQXZRTFU::tSavedConfiguration;

// The timing and trigger settings the text's configurations and attribute lines leave, in a
// store of their own: 0 when every configuration line is what the writer gives for them, the
// error configuring gives the configuration they make, or damaged when it accepts it (no task
// saves a text whose attribute lines change a configuration of the same text).
int32_t settingsCode(const nQXZRTFU::tSavedTask& saved,
                     const tSavedConfiguration* const (&groups)[3])
{
    nQXZRTFU::tSettingStore settings;
    for (const tSavedConfiguration* group : groups)
        if (group->configuration != nullptr &&
            !nQXZRTFU::apply(settings, *group->configuration, group->values))
            return nQXZRTFU::kErrorAllocationFailed;
    for (const nQXZRTFU::tChangedSetting& setting : saved.timingAttributes)
        if (!settings.change({{setting.id, &setting.desired, setting.state}}))
            return nQXZRTFU::kErrorAllocationFailed;
    const nQXZRTFU::tGroup kinds[] = {nQXZRTFU::tGroup::timing, nQXZRTFU::tGroup::startTrigger,
                                      nQXZRTFU::tGroup::referenceTrigger};
    for (std::size_t i = 0; i < 3; ++i)
    {
        const tSavedConfiguration made = nQXZRTFU::savedConfiguration(settings, kinds[i]);
        if (nQXZRTFU::sameConfiguration(made, *groups[i])) continue;
        const int32_t code = made.configuration == nullptr
                                 ? 0
                                 : nQXZRTFU::check(*made.configuration, made.values);
        return code != 0 ? code : nQXZRTFU::kErrorSavedFileDamaged;
    }
    return 0;
}
}

namespace nQXZRTFU
{
int32_t configurationsCode(const tSavedTask& saved)
{
    const tSavedConfiguration* const groups[] = {&saved.timing, &saved.startTrigger,
                                                 &saved.referenceTrigger};
    for (const tSavedConfiguration* group : groups)
    {
        const int32_t code =
            group->configuration == nullptr ? 0 : check(*group->configuration, group->values);
        if (code != 0) return code;
    }
    return settingsCode(saved, groups);
}
}
