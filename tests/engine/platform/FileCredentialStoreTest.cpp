/*
 * Checks that credentials persist across store objects, stay in a file with mode 0600, and appear
 * neither in the settings file nor in the log. A restart is imitated by building a second
 * FileCredentialStore on the same directory, which has to load what the first one wrote. The
 * fixture opens the log to its lowest level for each test, so that a leak in a debug line would be
 * caught too.
 */
#include "engine/platform/FileCredentialStore.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <memory>

#include "engine/platform/LogCapture.h"
#include "engine/platform/SettingsStore.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using engine::FileCredentialStore;
using engine::ICredentialStore;
using engine::Log;
using engine::LogCapture;

class FileCredentialStoreTest : public ::testing::Test {
protected:
    // Mixes non-ASCII letters, a newline and quotes, so that storing it also tests bytes a text
    // format could mangle.
    static constexpr std::string_view Secret = "s3cr3t-Пароль\n\"x\"";

    FileCredentialStoreTest() { Log::SetMinimumLevel(Log::Level::Debug); }
    ~FileCredentialStoreTest() override { Log::SetMinimumLevel(_savedLevel); }

    std::filesystem::path File() const { return directory.Path() / FileCredentialStore::FileName; }

    // The second count looks for "s3cr3t" alone, which would still match if the secret were logged
    // cut short or with its later characters escaped.
    void ExpectSecretNeverLogged(const LogCapture& log) const {
        EXPECT_EQ(log.Count(Secret), 0);
        EXPECT_EQ(log.Count(Secret.substr(0, 6)), 0);
    }

    TemporaryDirectory directory;

private:
    // Initialised before the constructor body lowers the level, so it holds the level to restore.
    Log::Level _savedLevel = Log::MinimumLevel();
};

TEST_F(FileCredentialStoreTest, CredentialsSurviveARestart) {
    {
        std::unique_ptr<ICredentialStore> store =
            std::make_unique<FileCredentialStore>(directory.Path());
        EXPECT_TRUE(store->Set("Auth:Password", std::string(Secret)));
        EXPECT_TRUE(store->Set("Other", "x"));
        EXPECT_TRUE(store->Remove("Other"));
    }
    FileCredentialStore store(directory.Path());
    EXPECT_EQ(store.Get("Auth:Password"), Secret);
    EXPECT_EQ(store.Get("Other"), std::nullopt);
}

TEST_F(FileCredentialStoreTest, TheFileIsCreatedReadableByTheUserOnly) {
    const mode_t savedMask = ::umask(0);
    FileCredentialStore store(directory.Path());
    store.Set("Auth:Password", std::string(Secret));
    ::umask(savedMask);

    struct stat info {};
    ASSERT_EQ(::stat(File().c_str(), &info), 0);
    EXPECT_EQ(info.st_mode & 07777, 0600u);
}

TEST_F(FileCredentialStoreTest, AFileAndItsPreviousCopyReadableByOthersAreMadeTheUsersAlone) {
    {
        FileCredentialStore store(directory.Path());
        store.Set("Auth:Password", std::string(Secret));
        // The second Set makes the store keep the file from the first one as the previous copy,
        // which already holds the password.
        store.Set("Auth:Login", "player-1");
    }
    const std::filesystem::path previous = File().string() + ".previous";
    ASSERT_EQ(::chmod(File().c_str(), 0644), 0);
    // Group access alone, 0640, has to be noticed as well as 0644.
    ASSERT_EQ(::chmod(previous.c_str(), 0640), 0);

    LogCapture log;
    FileCredentialStore store(directory.Path());
    EXPECT_EQ(store.Get("Auth:Password"), Secret);
    for (const std::filesystem::path& file : {File(), previous}) {
        struct stat info {};
        ASSERT_EQ(::stat(file.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 07777, 0600u) << file;
    }
    EXPECT_EQ(log.Count("readable by others"), 2);
    ExpectSecretNeverLogged(log);
}

TEST_F(FileCredentialStoreTest, CredentialsStayOutOfTheSettings) {
    engine::SettingsStore settings(directory.Path());
    settings.Set("Auth:Login", "player-1");
    FileCredentialStore store(directory.Path());
    store.Set("Auth:Password", std::string(Secret));

    // A new SettingsStore reads the directory afresh, so this checks what is on disk and not the
    // memory of the one above.
    EXPECT_FALSE(engine::SettingsStore(directory.Path()).Contains("Auth:Password"));
    const std::string settingsBytes =
        TemporaryDirectory::ReadBytes(directory.Path() / engine::SettingsStore::FileName);
    EXPECT_EQ(settingsBytes.find(Secret), std::string::npos);
}

TEST_F(FileCredentialStoreTest, TheSecretIsNeverLogged) {
    LogCapture log;
    {
        FileCredentialStore store(directory.Path());
        store.Set("Auth:Password", std::string(Secret));
        EXPECT_EQ(FileCredentialStore(directory.Path()).Get("Auth:Password"), Secret);
    }

    const std::string whole = TemporaryDirectory::ReadBytes(File());
    TemporaryDirectory::WriteBytes(File(), whole.substr(0, whole.size() - 2));
    EXPECT_EQ(FileCredentialStore(directory.Path()).Get("Auth:Password"), Secret)
        << "the entry is whole, only the end marker is cut";

    std::filesystem::remove(File());
    // A directory in the file's place can be neither read nor replaced, which takes the store
    // through its error messages while it holds the secret.
    std::filesystem::create_directory(File());
    EXPECT_FALSE(FileCredentialStore(directory.Path()).Set("Auth:Password", std::string(Secret)));

    EXPECT_EQ(log.Count(File().string()), 4)
        << "damaged, readable by others and unreadable, unwritable";
    ExpectSecretNeverLogged(log);
}

}  // namespace
