/*
 * Runs the log file writer against a real temporary folder and inspects the names, sizes,
 * permissions and contents it leaves behind. A virtual clock makes file names and headers
 * predictable. Constructing a writer picks an existing file or starts a new one, Append adds a
 * line, and CheckRotate is the separate step that may switch files, so the size tests append first
 * and then call it.
 */
#include "core/log/LogFileWriter.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <set>

#include "core/log/LogTestDirectory.h"
#include "platform/engine/Exceptions.h"
#include "platform/engine/Time.h"

namespace seekpix {
namespace {

using testing::LogTestDirectory;
using testing::ReadAll;
namespace fs = std::filesystem;

constexpr std::size_t kMiB = 1048576;

class LogFileWriterTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The second argument is the local offset in seconds: 09:00 UTC plus 3600 gives the 10:00
        // seen in file names and headers.
        plat::engine::Time::UseVirtualClock(std::chrono::sys_days{std::chrono::year{2024} / 3 / 5} + std::chrono::hours{9},
                                            3600);
    }
    void TearDown() override { plat::engine::Time::UseRealClock(); }

    // Directory iteration has no fixed order, so the names go into a set that can be compared
    // directly.
    std::set<std::string> FileNames() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(dir.Logs())) names.insert(entry.path().filename().string());
        return names;
    }

    LogTestDirectory dir;
};

// A new file starts with the three bytes of the UTF-8 byte-order mark, then the header line. The
// size is asserted first because substr(3) throws on a shorter text.
void ExpectFreshFile(const std::string& path) {
    const std::string text = ReadAll(path);
    ASSERT_GE(text.size(), 3u);
    EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
    EXPECT_EQ(text.substr(3), "Log of Seekpix, started 2024-03-05 10:00:00\n");
}

TEST_F(LogFileWriterTest, EmptyFolderGetsOneNewFileWithHeader) {
    LogFileWriter writer(dir.PathFormat());
    EXPECT_EQ(writer.CurrentName(), "log_20240305_100000_000");  // local time: UTC+1
    EXPECT_EQ(FileNames(), (std::set<std::string>{"log_20240305_100000_000.log"}));
    ExpectFreshFile(writer.CurrentPath());
}

// At start the oldest file with room is reused; a file of exactly 1 MiB still counts as having room.
TEST_F(LogFileWriterTest, StartUpReusesTheOldestFileWithRoom) {
    struct Case {
        std::vector<std::size_t> sizes;  // oldest first
        int expected;                    // index of the file taken
    };
    // In the first row 2 MiB and 1.5 MiB are over the limit, which leaves index 2. In the second,
    // indexes 1 and 2 both have room and the older one wins. The last two rows sit on the
    // boundary: 1 MiB is still taken, one byte more is not.
    const Case cases[] = {
        {{2 * kMiB, kMiB + kMiB / 2, kMiB * 9 / 10}, 2},
        {{2 * kMiB, 100, kMiB * 9 / 10}, 1},
        {{kMiB, 10}, 0},
        {{kMiB + 1, 0}, 1},
    };
    for (const Case& c : cases) {
        LogTestDirectory local;
        // The files are written in list order and their names sort the same way, so index 0 is the
        // oldest by either measure.
        for (std::size_t i = 0; i < c.sizes.size(); ++i) local.WriteFile("f" + std::to_string(i) + ".old.log", c.sizes[i]);
        LogFileWriter writer(local.PathFormat());
        // The name ends at the first dot, so "f1.old.log" gives "f1", while the path keeps the
        // whole file name.
        EXPECT_EQ(writer.CurrentName(), "f" + std::to_string(c.expected));
        EXPECT_EQ(writer.CurrentPath(), (local.Logs() / ("f" + std::to_string(c.expected) + ".old.log")).string());
        // Nothing was created or pruned.
        EXPECT_EQ(static_cast<std::size_t>(std::distance(fs::directory_iterator(local.Logs()), fs::directory_iterator())),
                  c.sizes.size());
    }
}

TEST_F(LogFileWriterTest, StartUpWithOnlyFullFilesStartsANewOneAndKeepsTheNewestThree) {
    // Four full files and the new one make five. The two oldest are removed, so the limit of three
    // includes the file just started.
    for (int i = 0; i < 4; ++i) dir.WriteFile("full" + std::to_string(i) + ".log", kMiB + 1);
    LogFileWriter writer(dir.PathFormat());
    EXPECT_EQ(FileNames(),
              (std::set<std::string>{"full2.log", "full3.log", "log_20240305_100000_000.log"}));
    ExpectFreshFile(writer.CurrentPath());
}

TEST_F(LogFileWriterTest, RotatesOnceTheFileHasReachedOneMiBAndKeepsThreeFiles) {
    LogFileWriter writer(dir.PathFormat());
    const std::string first = writer.CurrentPath();
    writer.CheckRotate();
    EXPECT_EQ(writer.CurrentPath(), first) << "a file with room is kept";

    const std::size_t headerSize = fs::file_size(first);
    writer.Append(std::string(kMiB - headerSize - 2, 'a'));  // one byte short of 1 MiB with its line feed
    writer.CheckRotate();
    EXPECT_EQ(writer.CurrentPath(), first);
    // An empty line still adds its line feed, which takes the file from 1 MiB minus one byte to
    // exactly 1 MiB. At that size CheckRotate switches, although a start-up would still reuse such
    // a file.
    writer.Append("");
    EXPECT_EQ(fs::file_size(first), kMiB);
    writer.CheckRotate();
    EXPECT_NE(writer.CurrentPath(), first);

    // Rotations within one millisecond of the clock never land in a full file again: each goes to a fresh
    // file with one header.
    for (int i = 0; i < 4; ++i) {
        const std::string previous = writer.CurrentPath();
        writer.Append(std::string(kMiB, 'b'));
        writer.CheckRotate();
        EXPECT_NE(writer.CurrentPath(), previous);
        ExpectFreshFile(writer.CurrentPath());
    }
    EXPECT_EQ(FileNames().size(), 3u);
    EXPECT_TRUE(fs::exists(writer.CurrentPath()));
}

TEST_F(LogFileWriterTest, TheFolderAndFilesArePrivateWhateverTheUmask) {
    // With no mask in force, the modes checked below must come from the writer itself. The test
    // fixture has already made the folder, so the writer also has to set the mode of an existing
    // one. The mask belongs to the whole process and is put back before the checks.
    const mode_t before = ::umask(0);
    LogFileWriter writer(dir.PathFormat());
    writer.Append("line");
    ::umask(before);
    EXPECT_EQ(fs::status(dir.Logs()).permissions(), fs::perms::owner_all);
    EXPECT_EQ(fs::status(writer.CurrentPath()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

TEST_F(LogFileWriterTest, FolderThatCannotBeMadeFails) {
    dir.WriteFile("blocker", 1);
    // A regular file stands where a parent folder would be needed, so creating the path fails for
    // every user.
    EXPECT_ANY_THROW(LogFileWriter((dir.Logs() / "blocker" / "sub").string() + "/{0}.log"));
}

TEST_F(LogFileWriterTest, AppendThatCannotWriteThrows) {
    LogFileWriter writer(dir.PathFormat());
    // The file is replaced after construction so that the error arises in Append. The expected
    // throw also shows that Append goes by the path: a handle kept open would go on writing to the
    // removed file.
    fs::remove(writer.CurrentPath());
    fs::create_directory(writer.CurrentPath());  // even root cannot append to a directory
    EXPECT_THROW(writer.Append("line"), plat::engine::IOException);
}

}  // namespace
}  // namespace seekpix
