// Every seed of the status-text fuzz corpus run through the fuzz body as an ordinary test.
#include "statusTextFuzz.h"

#include "qxqoru/allocatorControl.h"

#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> seedNames()
{
    std::vector<std::string> names;
    DIR* folder = opendir(QX_SOURCE_DIR "/tests/fuzz/corpus");
    // A missing folder gives an empty list, which the test then refuses because it wants at least
    // five seeds.
    if (folder == nullptr) return names;
    while (dirent* entry = readdir(folder))
    {
        // Leaves out "." and ".." along with hidden files. The name is copied at once, since the
        // next readdir may overwrite the entry.
        if (entry->d_name[0] != '.') names.push_back(entry->d_name);
    }
    closedir(folder);
    return names;
}

// Binary mode keeps the bytes of the seed as they are.
std::string readSeed(const std::string& name)
{
    std::ifstream file(QX_SOURCE_DIR "/tests/fuzz/corpus/" + name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}
}

TEST(StatusTextSeeds, EverySeedRunsCleanlyAndTheMergedOnesCarryWholeStatuses)
{
    const std::vector<std::string> names = seedNames();
    ASSERT_GE(names.size(), 5u);
    // The baseline for the leak check, compared after every seed so that the trace names the one
    // that leaked.
    const int64_t before = nQXQORUControl::liveBlocks();
    for (const std::string& name : names)
    {
        SCOPED_TRACE(name);
        const std::string seed = readSeed(name);
        const qxfuzz::tStatusTextOutcome outcome =
            qxfuzz::runStatusText(reinterpret_cast<const uint8_t*>(seed.data()), seed.size());
        // The file name carries the expectation: seeds starting with "merged-" must yield a
        // carried status, and all others must not.
        const bool merged = name.rfind("merged-", 0) == 0;
        EXPECT_EQ(outcome.carriedStatusTaken, merged);
        if (name == "base64-only.txt")
        {
            EXPECT_TRUE(outcome.decodedWhole);
        }
        EXPECT_EQ(nQXQORUControl::liveBlocks(), before);
    }
}
