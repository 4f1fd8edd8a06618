// Every seed of the saved-task fuzz corpus, a saved task of each shape, run through the fuzz
// body as an ordinary test: each makes a task whose task string reads back to itself, and each
// is that string already (a seed the writer would not write again is stale). Each seed with a
// line dropped, or a configuration line turned to its default, holds the round trip too.
#include "savedTaskFuzz.h"

#include "qxzrtfu/frameworkControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

namespace
{
using qxfuzz::tRoundTrip;

std::vector<std::string> linesOf(const std::string& text)
{
    std::vector<std::string> lines;
    for (std::size_t at = 0, next = 0; at < text.size(); at = next)
    {
        next = text.find('\n', at) + 1;
        lines.push_back(text.substr(at, next - at));
    }
    return lines;
}

std::string joined(const std::vector<std::string>& lines)
{
    std::string text;
    for (const std::string& line : lines) text += line;
    return text;
}

tRoundTrip roundTrip(const std::string& text, std::u16string* saved = nullptr)
{
    return qxfuzz::runSavedTask(reinterpret_cast<const uint8_t*>(text.data()), text.size(), saved);
}

const char* const kDefaultConfigurations[] = {"timing onDemand\n", "startTrigger none\n",
                                              "referenceTrigger none\n"};

// The line as its group's default configuration, or "" for a line of no configuration.
std::string byDefault(const std::string& line)
{
    for (const std::string configuration : kDefaultConfigurations)
        if (line.compare(0, configuration.find(' ') + 1, configuration, 0, configuration.find(' ') + 1) == 0)
            return configuration;
    return std::string();
}

// The seed's variants: each line dropped; each configuration line at its default; and for each
// timing attribute line, the text with none of the others, its configurations as they are and
// all at their defaults (a setting changed alone, such as a timing type without its settings).
std::vector<std::string> variantsOf(const std::string& seed)
{
    const std::vector<std::string> lines = linesOf(seed);
    std::vector<std::string> variants;
    for (std::size_t i = 0; i < lines.size(); ++i)
    {
        std::vector<std::string> changed = lines;
        changed.erase(changed.begin() + static_cast<std::ptrdiff_t>(i));
        variants.push_back(joined(changed));
        if (byDefault(lines[i]).empty() || byDefault(lines[i]) == lines[i]) continue;
        changed = lines;
        changed[i] = byDefault(lines[i]);
        variants.push_back(joined(changed));
    }
    const std::size_t firstChannel = seed.find("\nchannel ");
    for (std::size_t kept = 0; kept < lines.size(); ++kept)
    {
        if (lines[kept].rfind("attribute ", 0) != 0 || seed.find(lines[kept]) > firstChannel) continue;
        for (bool defaults : {false, true})
        {
            std::string text;
            for (std::size_t i = 0; i < lines.size(); ++i)
            {
                const bool timingAttribute = lines[i].rfind("attribute ", 0) == 0 &&
                                             seed.find(lines[i]) < firstChannel;
                if (timingAttribute && i != kept) continue;
                text += defaults && !byDefault(lines[i]).empty() ? byDefault(lines[i]) : lines[i];
            }
            variants.push_back(text);
        }
    }
    return variants;
}
}

TEST(SavedTaskSeeds, EverySeedAndItsVariantsHoldTheRoundTrip)
{
    nQXZRTFUControl::reset();
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QX_SOURCE_DIR "/tests/fuzz/savedTasks"))
    {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string seed(std::istreambuf_iterator<char>(file), {});
        std::u16string saved;
        EXPECT_EQ(roundTrip(seed, &saved), tRoundTrip::fixedPoint);
        EXPECT_EQ(std::string(saved.begin(), saved.end()), seed);
        for (const std::string& variant : variantsOf(seed))
        {
            const tRoundTrip trip = roundTrip(variant);
            EXPECT_TRUE(trip == tRoundTrip::refused || trip == tRoundTrip::fixedPoint)
                << static_cast<int>(trip) << "\n" << variant;
        }
        EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
        ++seeds;
    }
    EXPECT_GE(seeds, 5);
    nQXZRTFUControl::reset();
}
