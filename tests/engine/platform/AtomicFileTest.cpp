/*
 * Drives AtomicFile against a real temporary directory and checks that a write either replaces the
 * whole file or leaves the old one untouched. Write returns an error code, so success reads as
 * false in these assertions. Failures are provoked through the system itself: a cap on file size,
 * a directory standing in the target's place, a missing parent. Listing the directory afterwards
 * shows whether a temporary file was left behind.
 */
#include "engine/platform/AtomicFile.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>

#include "tests/support/TemporaryDirectory.h"

namespace {

using engine::AtomicFile;

mode_t Permissions(const std::filesystem::path& path) {
    struct stat info {};
    EXPECT_EQ(::stat(path.c_str(), &info), 0);
    return info.st_mode & 07777;
}

// Caps the size of files this process may write, so a write fails part way even as root.
class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        ::getrlimit(RLIMIT_FSIZE, &_saved);
        // By default SIGXFSZ ends the process, so it is ignored before the limit drops; the
        // oversized write then returns an error instead.
        _savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        // Only the soft limit changes. The hard limit stays, since an unprivileged process could
        // not raise it again in the destructor.
        const rlimit limit{bytes, _saved.rlim_max};
        EXPECT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
    }
    ~FileSizeLimit() {
        ::setrlimit(RLIMIT_FSIZE, &_saved);
        std::signal(SIGXFSZ, _savedSignal);
    }

private:
    rlimit _saved{};
    void (*_savedSignal)(int) = nullptr;
};

class AtomicFileTest : public ::testing::Test {
protected:
    TemporaryDirectory directory;
    std::filesystem::path file = directory.Path() / "data";
};

TEST_F(AtomicFileTest, WriteReplacesTheFileAndLeavesNothingElse) {
    ASSERT_FALSE(AtomicFile::Write(file, "first"));
    // The explicit length, 6 + 1 + 8 = 15, carries the text past its embedded nul.
    ASSERT_FALSE(AtomicFile::Write(file, std::string("second\0with nul", 15)));

    std::error_code error;
    EXPECT_EQ(AtomicFile::Read(file, error), std::string("second\0with nul", 15));
    EXPECT_FALSE(error);
    EXPECT_EQ(directory.FileNames(), std::set<std::string>{"data"});
}

TEST_F(AtomicFileTest, FilesAreReadableByTheUserOnlyWhateverTheUmask) {
    // With an empty mask, the bits seen below come from Write alone.
    const mode_t savedMask = ::umask(0);
    EXPECT_FALSE(AtomicFile::Write(file, "new"));
    EXPECT_EQ(Permissions(file), 0600u);

    TemporaryDirectory::WriteBytes(file, "old");
    ::chmod(file.c_str(), 0644);
    EXPECT_FALSE(AtomicFile::Write(file, "replaced"));
    EXPECT_EQ(Permissions(file), 0600u) << "replacing a wider file narrows it";
    ::umask(savedMask);
}

TEST_F(AtomicFileTest, FailedWriteKeepsTheOldFileAndLeavesNoTemporaryFile) {
    ASSERT_FALSE(AtomicFile::Write(file, "old contents"));
    std::error_code error;
    {
        FileSizeLimit limit(4096);
        error = AtomicFile::Write(file, std::string(64 * 1024, 'x'));
    }
    EXPECT_EQ(error, std::errc::file_too_large);
    EXPECT_EQ(TemporaryDirectory::ReadBytes(file), "old contents");
    EXPECT_EQ(directory.FileNames(), std::set<std::string>{"data"});
}

TEST_F(AtomicFileTest, FailedRenameLeavesNoTemporaryFile) {
    // A file cannot be renamed over a directory, so Write fails at its last step.
    std::filesystem::create_directory(file);
    EXPECT_TRUE(AtomicFile::Write(file, "contents"));
    EXPECT_EQ(directory.FileNames(), std::set<std::string>{"data"});
}

TEST_F(AtomicFileTest, WriteIntoAMissingDirectoryFails) {
    EXPECT_EQ(AtomicFile::Write(directory.Path() / "missing" / "data", "x"),
              std::errc::no_such_file_or_directory);
    EXPECT_TRUE(directory.FileNames().empty());
}

TEST_F(AtomicFileTest, ReadTellsAnAbsentFileFromAnUnreadableOne) {
    std::error_code error;
    EXPECT_FALSE(AtomicFile::Read(file, error));
    EXPECT_EQ(error, std::errc::no_such_file_or_directory);

    std::filesystem::create_directory(file);
    EXPECT_FALSE(AtomicFile::Read(file, error));
    EXPECT_EQ(error, std::errc::is_a_directory);
}

}  // namespace
