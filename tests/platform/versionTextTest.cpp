// The platform library's version text: every field and its buffer.
#include "qxqoru/eventLogControl.h"
#include "qxqoru/version.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
TEST(VersionText, FormatsEveryFieldAndFitsItsBuffer)
{
    // In 0x14238005 the top byte 0x14 is 20, the next two hex digits are 2 and 3, the top two bits
    // of 0x8005 select b, and the remaining fourteen bits give 5.
    const struct
    {
        uint32_t value;
        const char* text;
    } cases[] = {
        {0x1310C000, "19.1.0f0"},
        {0x13004000, "19.0.0a0"},
        {0x14238005, "20.2.3b5"},
        {0, "0.0.0d0"},
        {0xFFFFFFFF, "255.15.15f16383"},
    };
    // Clears the recorded texts so the final count covers this loop alone.
    nQXQORUControl::resetEventLogs();
    for (const auto& c : cases)
    {
        char text[tKQVersion::kTextSize];
        tKQVersion{c.value}.toString(text);
        EXPECT_EQ(std::string(text), c.text);
    }
    EXPECT_EQ(nQXQORUControl::versionTexts().size(), std::size(cases));
}
}
