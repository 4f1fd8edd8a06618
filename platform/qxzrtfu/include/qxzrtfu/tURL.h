// The framework's URL: where a saved task comes from or goes to.
#pragma once
#include "qxzrtfu/simulationValues.h"
#include "qxzrtfu/api.h"
#include "qxzrtfu/tWideString.h"
#include "qxtrazu/tStatus2.h"

#include <cstdint>
#include <string>

namespace nQXDUX100
{
class QXZRTFU_API tURL
{
public:
    // The formats of saved tasks and task strings.
    enum tFileFormat : uint32_t
    {
        kSimulationText = QXZRTFU_FILE_FORMAT_SIMULATION_TEXT,
    };

    // Does nothing but keep the text when `status` already holds an error; the object is
    // then still safe to destroy.
    tURL(const nQXZRTS100::tWideString& text, nQXTRAZ100::tStatus2& status);
    ~tURL();
    tURL(const tURL&) = delete;
    tURL& operator=(const tURL&) = delete;

    const std::u16string& text() const { return text_; }
    bool valid() const { return valid_; }

private:
    std::u16string text_;
    bool valid_ = false;
};
}
