/*
 * Exercises FileStore over a LocalDirectoryBackend, with a temporary folder as the bucket. The
 * tests start a task and pass it to Succeeds, which runs frames until it completes and turns the
 * outcome into a bool. They pin the size cap, progress, missing files and refused paths.
 */
#include <gtest/gtest.h>

#include "engine/cloud/TempFolder.h"
#include "engine/cloud/WaitForWorker.h"
#include "engine/cloud/CloudError.h"
#include "engine/cloud/FileStore.h"
#include "engine/cloud/LocalDirectoryBackend.h"
#include "engine/testing/TestHost.h"

namespace fs = std::filesystem;
using engine::FileStore;
using testing_support::TempFolder;

namespace {

class LocalStore : public ::testing::Test {
protected:
    // Members are constructed in declaration order, so host_ and bucket_ must stay declared above
    // store_, which is built from them.
    LocalStore() : store_(std::make_unique<engine::LocalDirectoryBackend>(bucket_.Path()), host_.GetRuntime().Queue()) {}

    template <typename T>
    bool Succeeds(engine::Task<T>& task) {
        EXPECT_TRUE(testing_support::RunUntilWithWorkers(host_, [&] { return task.IsCompleted(); }));
        try {
            // Rethrows the task's failure; an exception other than CloudError escapes and fails
            // the test.
            task.GetResult();
            return true;
        } catch (const engine::CloudError&) {
            return false;
        }
    }

    engine::TestHost host_;
    TempFolder bucket_;
    TempFolder out_{};
    FileStore store_;
};

}  // namespace

TEST_F(LocalStore, ServesSizesAndFilesWithTheSameCapRule) {
    TempFolder::Write(bucket_ / "Android/UK/Pomsy_2_UK.mp4", std::string(4096, 'p'));
    auto ref = store_.Reference("Android/UK/Pomsy_2_UK.mp4");
    auto size = store_.GetMetadata(ref);
    ASSERT_TRUE(Succeeds(size));
    EXPECT_EQ(size.GetResult(), 4096);

    struct Case {
        int64_t cap;
        bool ok;
    };
    // The cap is inclusive: 4096 bytes are refused at 4095 and accepted at 4096.
    for (auto c : {Case{4095, false}, Case{4096, true}}) {
        auto target = out_ / "Pomsy_2_UK.mp4";
        // Without this, a file left by an earlier case could satisfy the exists check.
        fs::remove(target);
        int64_t progress = 0;
        auto file = store_.GetFile(ref, target, c.cap, [&](int64_t b) { progress = b; });
        EXPECT_EQ(Succeeds(file), c.ok) << c.cap;
        EXPECT_EQ(fs::exists(target), c.ok);
        EXPECT_EQ(progress, c.ok ? 4096 : 0);
    }
    // Reference accepts a well-formed path to an absent file; the failure arrives through the
    // task.
    auto missing = store_.GetMetadata(store_.Reference("Android/UK/none.mp4"));
    EXPECT_FALSE(Succeeds(missing));
}

TEST_F(LocalStore, PathsOutsideTheBucketAreRefused) {
    for (const char* bad : {"", "/etc/passwd", "../secret", "a/../../b", "a//b", "./a", "a/", "a\\b", "a\nb"}) {
        EXPECT_THROW((void)store_.Reference(bad), std::invalid_argument) << bad;
    }
    EXPECT_NO_THROW((void)store_.Reference("Android/EN/Fribi_1_EN.mp4"));
}
