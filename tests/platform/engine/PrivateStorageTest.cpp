/*
 * Checks the files and folders that PrivateStorage makes on the real file system: their permission
 * bits, what a failed write leaves behind, and how files are set aside under free names. Each test
 * works in its own temporary folder, made before it and removed after it. Results are read back
 * with stat and plain streams rather than through the class under test, so a mistake there cannot
 * hide itself.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/engine/Exceptions.h"
#include "platform/engine/PrivateStorage.h"
#include "support/DiskLimits.h"

using namespace plat::engine;
namespace fs = std::filesystem;

namespace {

unsigned ModeOf(const fs::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
    // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
    // If stat fails, the check above reports it and the zeroed struct gives 0.
    return info.st_mode & 07777;
}

std::string Read(const fs::path& path) {
    // A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class PrivateStorageTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and test name keep runs side by side apart. Whatever an earlier run left
        // under the same name is removed first.
        folder = fs::temp_directory_path() / ("seekpix-private-" + std::to_string(::getpid()) + "-" +
                                              ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }
    fs::path folder;
};

}  // namespace

// Under umask 000 the library defaults would make 0777 folders and 0666 files; under 0277 the owner could not
// even write. Neither may change what the private storage makes.
TEST_F(PrivateStorageTest, FoldersAre0700AndFiles0600WhateverTheUmask) {
    for (const mode_t mask : {mode_t{0}, mode_t{0277}}) {
        // The umask belongs to the whole process, so it is changed only around the calls under
        // test and put back before the checks.
        const mode_t before = ::umask(mask);
        // to_string writes the mask in decimal, so 0277 gives "umask191"; the name only has to
        // differ between the two rounds.
        const fs::path top = folder / ("umask" + std::to_string(mask));
        PrivateStorage::CreateFolders((top / "a" / "b").string());
        PrivateStorage::WriteAtomically((top / "a" / "b" / "record.json").string(), "{}");
        // The caller owns the returned descriptor and closes it.
        const int fd = PrivateStorage::OpenForAppend((top / "a" / "log.txt").string());
        ::close(fd);
        ::umask(before);
        EXPECT_EQ(ModeOf(top), 0700u) << mask;
        EXPECT_EQ(ModeOf(top / "a" / "b"), 0700u) << mask;
        EXPECT_EQ(ModeOf(top / "a" / "b" / "record.json"), 0600u) << mask;
        EXPECT_EQ(ModeOf(top / "a" / "log.txt"), 0600u) << mask;
    }

    // Files and own folders that an earlier version made open become private when next written or opened.
    const fs::path old = folder / "old";
    fs::create_directories(old);
    // Set explicitly, because the umask would have taken bits away when the folder was created.
    fs::permissions(old, fs::perms::all);
    std::ofstream(old / "record.json") << "{}";
    fs::permissions(old / "record.json", fs::perms::all);
    PrivateStorage::CreateFolders(old.string());
    EXPECT_EQ(ModeOf(old), 0777u) << "a folder the player chose keeps its mode";
    PrivateStorage::CreateOwnFolder(old.string());
    EXPECT_EQ(ModeOf(old), 0700u);
    PrivateStorage::WriteAtomically((old / "record.json").string(), "{}");
    EXPECT_EQ(ModeOf(old / "record.json"), 0600u);
}

TEST_F(PrivateStorageTest, AFailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    const fs::path file = folder / "record.json";
    PrivateStorage::WriteAtomically(file.string(), "old");
    {
        // The disk is full after 10 bytes.
        const disktest::FileSizeLimit full(10);
        EXPECT_THROW(PrivateStorage::WriteAtomically(file.string(), std::string(100, 'x')), IOException);
    }
    EXPECT_EQ(Read(file), "old");
    EXPECT_FALSE(fs::exists(file.string() + PrivateStorage::TemporarySuffix));
    // One entry, the record itself, so a leftover under any other name would show too.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 1);
}

TEST_F(PrivateStorageTest, SetAsideAndCopyAsideTakeTheNextFreeName) {
    const fs::path file = folder / "prefs.json";
    std::ofstream(file) << "one";
    // Copying leaves the original in place. SetAside then moves it, and as ".kept" is taken it
    // goes to ".kept-2".
    EXPECT_EQ(PrivateStorage::CopyAside(file.string(), ".kept"), file.string() + ".kept");
    EXPECT_EQ(Read(file), "one");
    EXPECT_EQ(PrivateStorage::SetAside(file.string(), ".kept"), file.string() + ".kept-2");
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(Read(file.string() + ".kept"), "one");
    EXPECT_EQ(Read(file.string() + ".kept-2"), "one");
    EXPECT_EQ(ModeOf(file.string() + ".kept"), 0600u);
    // The source has been moved away: setting it aside again throws, while reading it gives an
    // empty result.
    EXPECT_THROW(PrivateStorage::SetAside(file.string(), ".kept"), IOException);
    EXPECT_FALSE(PrivateStorage::ReadText(file.string()));
}
