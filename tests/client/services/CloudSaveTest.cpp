/*
 * Checks how a login id and password are kept in a saved-games folder, and how start-up reconciles
 * that copy with the local account. The first fixture works on GooglePlayGamesCloudSave alone: it
 * writes and reads the slot file, damages it or blocks its place, and expects failures to show as
 * warnings without the password. The second drives CloudCredentials::Merge over the
 * ClientConfigurator singleton and compares both sides afterwards. A cloud save needs Init before
 * it reads or writes anything.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "client/net/ClientConfigurator.h"
#include "client/net/CloudCredentials.h"
#include "client/services/cloudsave/DummyCloudSave.h"
#include "client/services/cloudsave/GooglePlayGamesCloudSave.h"
#include "client/services/cloudsave/SavedGamesClient.h"
#include "engine/platform/LogCapture.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/TemporaryDirectory.h"
#include "tests/support/client/TestStorage.h"

namespace {

using Account = std::pair<std::string, std::string>;
using Credentials = std::pair<std::optional<std::string>, std::optional<std::string>>;

const std::string Separator(GooglePlayGamesCloudSave::Separator);
constexpr const char* Password = "s3cr3t-Pa55";

class CloudSaveTest : public ::testing::Test {
protected:
    // The body runs after all members exist, so log already captures what Init reports.
    CloudSaveTest() { cloudSave.Init(); }

    std::filesystem::path Slot() const { return folder / "credentials"; }

    // Turns the callback into a return value. It relies on the answer arriving before
    // ReadCredentials returns, since the lambda refers to a local variable; a missing or second
    // answer fails the test.
    Credentials Read() {
        std::optional<Credentials> answer;
        cloudSave.ReadCredentials(
            [&](std::optional<std::string> login, std::optional<std::string> password) {
                EXPECT_FALSE(answer) << "answered twice";
                answer.emplace(std::move(login), std::move(password));
            });
        EXPECT_TRUE(answer) << "no answer";
        return answer.value_or(Credentials{});
    }

    TemporaryDirectory directory;
    // Only named here, not created, so that the first test can check the access rights the folder
    // gets from a write.
    const std::filesystem::path folder = directory.Path() / "saved-games";
    GooglePlayGamesCloudSave cloudSave{folder};
    // Every warning of a test; none may ever hold the password.
    engine::LogCapture log;

    void TearDown() override { EXPECT_EQ(log.Count(Password), 0); }
};

}  // namespace

TEST_F(CloudSaveTest, WrittenCredentialsReadBackFromAUserOnlyFileOfTheSlot) {
    cloudSave.WriteCredentials("player-7", Password);
    // Spells out the separator's three bytes, the UTF-8 form of U+2028, instead of using the
    // constant: if that changed, credentials already saved would no longer split, and this check
    // would fail.
    EXPECT_EQ(TemporaryDirectory::ReadBytes(Slot()),
              "player-7\xE2\x80\xA8" + std::string(Password));
    struct stat file {};
    ASSERT_EQ(::stat(Slot().c_str(), &file), 0);
    // The mask drops the file type bits of st_mode. 0600 here and 0700 below leave group and
    // others no access.
    EXPECT_EQ(file.st_mode & 0777, 0600u);
    struct stat folderStat {};
    ASSERT_EQ(::stat(folder.c_str(), &folderStat), 0);
    EXPECT_EQ(folderStat.st_mode & 0777, 0700u);
    EXPECT_EQ(Read(), Credentials("player-7", Password));

    // Another device with the same saved games: a new client over the folder.
    GooglePlayGamesCloudSave other(folder);
    other.Init();
    other.WriteCredentials("player-8", "other");
    // The first client sees what the second one wrote, so it cannot be answering from a copy of
    // its own.
    EXPECT_EQ(Read(), Credentials("player-8", "other"));
}

TEST_F(CloudSaveTest, DataThatIsNotExactlyALoginAndAPasswordReadsAsNone) {
    // An expected {} means two absent values, which is different from a present but empty
    // password. The fifth case cuts the separator off after two of its three bytes.
    const struct {
        const char* what;
        std::string data;
        Credentials expected;
    } cases[] = {
        {"a login id, the separator, a password",
         "player-7" + Separator + Password,
         {"player-7", Password}},
        {"an empty password", "player-7" + Separator, {"player-7", ""}},
        {"no separator", std::string("player-7") + Password, {}},
        {"two separators", "player-7" + Separator + Password + Separator, {}},
        {"the separator's bytes apart", "player-7\xE2\x80" + std::string(Password), {}},
        {"nothing", "", {}},
    };
    // The slot is written directly, bypassing the client, so the folder has to exist first.
    std::filesystem::create_directory(folder);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory::WriteBytes(Slot(), c.data);
        const int before = log.Count("Decode credentials");
        EXPECT_EQ(Read(), c.expected);
        // The log spans all cases, hence the comparison with the count before. The two readable
        // cases add no warning and the other four add one apiece, the empty file included.
        EXPECT_EQ(log.Count("Decode credentials"), before + (c.expected.first ? 0 : 1));
    }
}

TEST_F(CloudSaveTest, AMissingSlotReadsAsNone) {
    EXPECT_EQ(Read(), Credentials());
    EXPECT_FALSE(std::filesystem::exists(Slot()));
}

TEST_F(CloudSaveTest, StorageFailuresAreWarningsAndReadAsNone) {
    // The folder's place is taken by a file: nothing opens.
    TemporaryDirectory::WriteBytes(folder, "in the way");
    cloudSave.WriteCredentials("player-7", Password);
    EXPECT_EQ(log.Count("OpenWithAutomaticConflictResolution (for write)"), 1);
    EXPECT_EQ(Read(), Credentials());
    EXPECT_EQ(log.Count("OpenWithAutomaticConflictResolution (for read)"), 1);

    // The slot's place is taken by a folder: it opens but neither reads nor commits.
    std::filesystem::remove(folder);
    // Creates the folder again and, inside it, a directory with the slot's name.
    std::filesystem::create_directories(Slot());
    EXPECT_EQ(Read(), Credentials());
    EXPECT_EQ(log.Count("ReadBinaryData "), 1);
    cloudSave.WriteCredentials("player-7", Password);
    EXPECT_EQ(log.Count("CommitUpdate "), 1);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.level, engine::Log::Level::Warning) << line.text;
}

TEST_F(CloudSaveTest, BeforeInitNothingIsWrittenOrFoundAndThereIsNoPlayerName) {
    GooglePlayGamesCloudSave idle(folder);
    idle.WriteCredentials("player-7", Password);
    // The fixture's own cloudSave has been initialised by now, so this also shows that Init alone
    // creates no folder.
    EXPECT_FALSE(std::filesystem::exists(folder));
    std::optional<Credentials> answer;
    idle.ReadCredentials([&](auto login, auto password) { answer.emplace(login, password); });
    // Without an answer the optional would be empty, which does not equal a pair of absent values,
    // so this also proves that the callback ran.
    EXPECT_EQ(answer, Credentials());
    EXPECT_EQ(idle.DefaultName(), "");
    EXPECT_EQ(cloudSave.DefaultName(), SavedGamesClient::PlayerName());
}

namespace {

// The real client configuration over settings and credentials of the test's own, with a cloud
// save that start-up merges from.
class CloudCredentialsTest : public EngineFixture {
protected:
    CloudCredentialsTest() { ClientConfigurator::Instance().SetCloudSave(cloud); }

    void StoreLocally(const std::string& login, const std::string& password) {
        storage.settings->Set(ClientConfigurator::LoginKey, login);
        storage.credentials->Set(ClientConfigurator::PasswordKey, password);
    }
    // What start-up finds: whether it went on, and the login id and password it then holds.
    Account MergeFrom(ICloudSave& cloudSave) {
        int continued = 0;
        // The continuation has to run exactly once and before Merge returns, whatever was found;
        // otherwise start-up would stall or go on twice.
        CloudCredentials::Merge(cloudSave, ClientConfigurator::Instance(), [&] { ++continued; });
        EXPECT_EQ(continued, 1);
        return {ClientConfigurator::Instance().ClientId(),
                ClientConfigurator::Instance().Password()};
    }
    std::string InTheCloud() const {
        return TemporaryDirectory::ReadBytes(directory.Path() / "credentials");
    }

    TestStorage storage;
    TemporaryDirectory directory;
    // Initialised in place so that a ready cloud save exists when the constructor body registers
    // it. It uses directory, which therefore has to be declared above it.
    std::shared_ptr<GooglePlayGamesCloudSave> cloud = [&] {
        auto cloudSave = std::make_shared<GooglePlayGamesCloudSave>(directory.Path());
        cloudSave->Init();
        return cloudSave;
    }();
};

}  // namespace

// A complete cloud pair wins over both an empty and a different local account, and the slot's
// content stays as it was.
TEST_F(CloudCredentialsTest, ACompletePairFromTheCloudBecomesTheLocalAccount) {
    const struct {
        const char* what;
        std::string localLogin;
        std::string localPassword;
    } cases[] = {{"new device", "", ""}, {"another account here", "player-1", "old"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        StoreLocally(c.localLogin, c.localPassword);
        cloud->WriteCredentials("player-7", Password);
        EXPECT_EQ(MergeFrom(*cloud), Account("player-7", Password));
        EXPECT_EQ(InTheCloud(), "player-7" + Separator + Password);
    }
}

TEST_F(CloudCredentialsTest, AnEmptyCloudReceivesTheLocalAccount) {
    // A pair with one empty half counts as no account, so the local pair overwrites it just as it
    // overwrites undecodable data or an empty file.
    const struct {
        const char* what;
        std::string cloudData;
    } cases[] = {{"nothing saved", ""},
                 {"a login id only", "player-1" + Separator},
                 {"a password only", Separator + "old"},
                 {"undecodable", "player-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TemporaryDirectory::WriteBytes(directory.Path() / "credentials", c.cloudData);
        StoreLocally("player-7", Password);
        EXPECT_EQ(MergeFrom(*cloud), Account("player-7", Password));
        EXPECT_EQ(InTheCloud(), "player-7" + Separator + Password);
    }
}

TEST_F(CloudCredentialsTest, WithoutAnyAccountNothingIsWritten) {
    EXPECT_EQ(MergeFrom(*cloud), Account());
    EXPECT_FALSE(std::filesystem::exists(directory.Path() / "credentials"));
    // Half an account, a login id without a password, is kept locally but not uploaded.
    StoreLocally("player-7", "");
    EXPECT_EQ(MergeFrom(*cloud), Account("player-7", ""));
    EXPECT_FALSE(std::filesystem::exists(directory.Path() / "credentials"));
}

// The dummy has to answer its callback too, because MergeFrom expects Merge to go on once.
TEST_F(CloudCredentialsTest, TheDummyCloudSaveFindsNothingAndKeepsTheLocalAccount) {
    auto dummy = std::make_shared<DummyCloudSave>();
    ClientConfigurator::Instance().SetCloudSave(dummy);
    StoreLocally("player-7", Password);
    EXPECT_EQ(MergeFrom(*dummy), Account("player-7", Password));
    EXPECT_EQ(dummy->DefaultName(), "");
}
