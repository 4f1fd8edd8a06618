// Every seed of the saved-task fuzz corpus, a saved task of each shape, run through the fuzz
// body as an ordinary test: each makes a task whose task string reads back to itself.
#include "savedTaskFuzz.h"

#include "qxzrtfu/frameworkControl.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

TEST(SavedTaskSeeds, EverySeedMakesATaskThatReadsBackToItself)
{
    nQXZRTFUControl::reset();
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(QX_SOURCE_DIR "/tests/fuzz/savedTasks"))
    {
        SCOPED_TRACE(entry.path().filename().string());
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string seed(std::istreambuf_iterator<char>(file), {});
        EXPECT_TRUE(qxfuzz::runSavedTask(reinterpret_cast<const uint8_t*>(seed.data()), seed.size()));
        EXPECT_EQ(nQXZRTFUControl::liveTasks(), 0);
        ++seeds;
    }
    EXPECT_GE(seeds, 5);
    nQXZRTFUControl::reset();
}
