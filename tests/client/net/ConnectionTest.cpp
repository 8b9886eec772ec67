/*
 * Drives the client's connection from sign-in to disconnect against a fake HTTP server, and checks
 * both what the server received and what the game was told. A run goes through /auth, and
 * /register on a first start, then into a chain of polls on /packet that carry packets out and
 * bring notifications back. On a poll, "Id" numbers the packet it carries and "Last" is the newest
 * notification taken. The fixture stores the server URL before Connect(); the tests then queue
 * answers with Script() or notifications with Push() and run frames until the expected requests
 * have arrived.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "client/data/DataBase.h"
#include "client/net/ClientConfigurator.h"
#include "client/net/LPClient.h"
#include "client/net/LPClientImpl.h"
#include "client/services/cloudsave/ICloudSave.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/platform/LogCapture.h"
#include "engine/platform/http/HttpClient.h"
#include "protocol/json/Json.h"
#include "protocol/packets/lobby/NotificationChestOpened.h"
#include "protocol/packets/lobby/NotificationUserStatus.h"
#include "protocol/packets/lobby/NotificationVersion.h"
#include "protocol/packets/lobby/RequestCancelFindGame.h"
#include "protocol/packets/lobby/RequestOpenChest.h"
#include "protocol/packets/lobby/RequestUserStatus.h"
#include "protocol/packets/lobby/RequestVersion.h"
#include "protocol/records/CredentialsData.h"
#include "tests/client/net/FakeGameServer.h"
#include "tests/client/net/RecordingAppFlow.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/client/TestStorage.h"

namespace {

using namespace std::chrono_literals;
using Reply = FakeGameServer::Reply;
using Seen = FakeGameServer::Seen;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::Pair;

// Keeps what is written to it and answers a read at once with no account, so the accounts in these
// tests come from local storage or from the server.
class RecordingCloudSave final : public ICloudSave {
public:
    void Init() override {}
    void WriteCredentials(const std::string& login, const std::string& password) override {
        written.emplace_back(login, password);
    }
    void ReadCredentials(ReadCredentialsCallback callback) override {
        callback(std::nullopt, std::nullopt);
    }
    std::string DefaultName() const override { return {}; }

    std::vector<std::pair<std::string, std::string>> written;
};

class Host : public engine::Component {};

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value; a
// body that cannot be read is printed with the failure.
CredentialsData CredentialsIn(const Seen& request) {
    CredentialsData credentials;
    EXPECT_TRUE(Json<CredentialsData>::Read(request.body, credentials).Ok()) << request.body;
    return credentials;
}

// The connection as the game makes it, against the fake server, on the virtual clock.
class ConnectionTest : public EngineFixture {
protected:
    ConnectionTest() {
        // The log level is set through a static call and outlives the test, so the destructor puts
        // Info back. Debug lets the tests see the detailed lines too.
        engine::Log::SetMinimumLevel(engine::Log::Level::Debug);
        // The URL has to be in the settings before Connect() hands the configurator to the client.
        storage.settings->Set(ClientConfigurator::ServerUrlKey, server.BaseUrl());
        ClientConfigurator::Instance().SetCloudSave(cloudSave);
    }
    // The client is taken down and one more frame run while the server and the storage still
    // exist, since members are destroyed after this body.
    ~ConnectionTest() override {
        LPClient::Disconnect();
        Loop().RunFrame();
        engine::Log::SetMinimumLevel(engine::Log::Level::Info);
    }

    static void Connect() { LPClient::Connect(ClientConfigurator::Instance()); }
    static LPClientImpl& Client() {
        return *engine::SceneManager::FindObjectOfType<LPClientImpl>();
    }

    // Makes an account known on both sides: the server accepts it, and the device has the login in
    // the settings and the password in the credentials store.
    void StoreAccount(const std::string& clientId, const std::string& password) {
        server.AddAccount(clientId, password);
        storage.settings->Set(ClientConfigurator::LoginKey, clientId);
        storage.credentials->Set(ClientConfigurator::PasswordKey, password);
    }

    // Runs frames a little apart in real time until the condition holds, for five seconds at most.
    bool RunUntil(const std::function<bool()>& done) {
        return RealTimeFrames::RunUntil(Loop(), done, 5s);
    }
    // Counts the polls since the server started, so a test that waits for further ones adds to the
    // current count.
    bool RunUntilPolls(size_t count) {
        return RunUntil([&] { return server.Requests("/packet").size() >= count; });
    }

    std::vector<std::string> Errors() const {
        std::vector<std::string> errors;
        for (const auto& line : log.Lines()) {
            if (line.level == engine::Log::Level::Error) errors.push_back(line.text);
        }
        return errors;
    }

    // Declared first, so the capture is in place before the other members here are built and goes
    // away after them.
    engine::LogCapture log;
    TestStorage storage;
    FakeGameServer server;
    RecordingAppFlow flow;
    std::shared_ptr<RecordingCloudSave> cloudSave = std::make_shared<RecordingCloudSave>();
};

TEST_F(ConnectionTest, FirstStartRegistersAndStoresTheAccountThatTheNextRunSignsInWith) {
    Connect();
    // Sent before the sign-in has finished, the packet waits and rides on the first poll, as the
    // headers of polls[0] below show.
    const auto version = LPClient::SendPacketAndWait<NotificationVersion>(
        RequestVersion{ClientConfigurator::ProtocolVersion, ""});
    ASSERT_TRUE(RunUntil([&] { return !server.Received().empty(); }));
    server.Push("NotificationVersion", R"({"Status":0,"ApiVersion":15})");
    ASSERT_TRUE(RunUntil([&] { return !version->keepWaiting(); }));
    ASSERT_TRUE(version->Packet);
    EXPECT_EQ(version->Packet->ApiVersion, 15);
    // The pushed notification got id 1; a poll that reports "Last" 1 is the client's
    // acknowledgement of it.
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/packet").back().Header("Last") == "1"; }));

    const auto auths = server.Requests("/auth");
    ASSERT_EQ(auths.size(), 1u);
    EXPECT_EQ(CredentialsIn(auths[0]).ClientId, "");
    EXPECT_EQ(CredentialsIn(auths[0]).Password, "");
    const auto registrations = server.Requests("/register");
    ASSERT_EQ(registrations.size(), 1u);
    EXPECT_EQ(registrations[0].body, auths[0].body);

    const auto polls = server.Requests("/packet");
    EXPECT_EQ(polls[0].Header("Token"), "tk-91c2-1");
    EXPECT_EQ(polls[0].Header("Client-Id"), "client-1");
    EXPECT_EQ(polls[0].Header("Last"), "0");
    EXPECT_EQ(polls[0].Header("Id"), "1");
    EXPECT_EQ(polls[0].Header("Request"), "RequestVersion");
    EXPECT_EQ(polls[0].body, R"({"ApiVersion":15,"LDBHash":""})");
    // The answer's "Last" confirmed packet 1: the poll after it carries nothing.
    EXPECT_EQ(polls.back().Header("Id"), "<none>");

    // The login goes to the plain settings, the password to the credentials store and not the
    // settings, and both to the cloud save.
    EXPECT_EQ(storage.settings->Get(ClientConfigurator::LoginKey), "client-1");
    EXPECT_FALSE(storage.settings->Contains(ClientConfigurator::PasswordKey));
    EXPECT_EQ(storage.credentials->Get(ClientConfigurator::PasswordKey), "pw-7f3a-1");
    EXPECT_THAT(cloudSave->written, ElementsAre(Pair("client-1", "pw-7f3a-1")));

    LPClient::Disconnect();
    // Storage is restarted between the two connections so that the second sign-in uses what was
    // stored, not what was held in memory.
    storage.Restart();
    Connect();
    // The polls of the first run are still in the list, so the new run is recognized by a
    // different token.
    ASSERT_TRUE(
        RunUntil([&] { return server.Requests("/packet").back().Header("Token") != "tk-91c2-1"; }));
    const auto secondRun = server.Requests("/auth");
    ASSERT_EQ(secondRun.size(), 2u);
    EXPECT_EQ(CredentialsIn(secondRun[1]).ClientId, "client-1");
    EXPECT_EQ(CredentialsIn(secondRun[1]).Password, "pw-7f3a-1");
    EXPECT_EQ(server.Requests("/register").size(), 1u);
    EXPECT_EQ(server.Requests("/packet").back().Header("Last"), "0");
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ConnectionTest, APollAnswered403SignsInOnceMoreWithoutAnErrorReport) {
    // Right after the registration of a first start: signing in again keeps that account.
    Connect();
    ASSERT_TRUE(RunUntilPolls(1));
    server.RevokeTokens();
    // Counts the polls that carry the second token. Waiting for three of them shows that polling
    // goes on after the new sign-in, not just that one poll got through.
    const auto withNewToken = [&] {
        size_t count = 0;
        for (const Seen& poll : server.Requests("/packet"))
            count += poll.Header("Token") == "tk-91c2-2" ? 1 : 0;
        return count;
    };
    ASSERT_TRUE(RunUntil([&] { return withNewToken() >= 3; }));

    const auto auths = server.Requests("/auth");
    ASSERT_EQ(auths.size(), 2u);
    EXPECT_EQ(CredentialsIn(auths[1]).ClientId, "client-1");
    EXPECT_EQ(server.Requests("/register").size(), 1u);
    EXPECT_TRUE(Errors().empty());
    EXPECT_TRUE(flow.networkErrors.empty());
    EXPECT_TRUE(Client().Connected());
}

TEST_F(ConnectionTest, ANotificationWhoseAcknowledgementWasRefusedIsNotTakenAgainAfterSignIn) {
    Connect();
    ASSERT_TRUE(RunUntilPolls(1));
    // Until the next frame no poll can reach the server: the chest arrives with the last good
    // token, and the poll that would acknowledge it is refused.
    server.Push("NotificationChestOpened", R"({"ChestType":1,"Id":"c-1"})");
    server.RevokeTokens();
    // The scripted answer delivers the first chest with status 200 in spite of the revoked token.
    // The poll after it carries "Last" 1 and meets the refusal, which leads to the second /auth.
    server.Script("/packet",
                  Reply{200,
                        {{"Last", "0"}, {"Notification", "NotificationChestOpened"}, {"Id", "1"}},
                        R"({"ChestType":1,"Id":"c-1"})"});
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/auth").size() == 2; }));
    server.Push("NotificationChestOpened", R"({"ChestType":2,"Id":"c-2"})");
    ASSERT_TRUE(RunUntil([&] { return flow.chestOpenings.size() >= 2; }));

    const auto signedInAt = server.Requests("/auth")[1].at;
    const auto polls = server.Requests("/packet");
    // The first poll sent after the new sign-in still says 1: signing in again keeps the count,
    // while a new client starts from 0.
    const auto firstAfter =
        std::ranges::find_if(polls, [&](const Seen& poll) { return poll.at > signedInAt; });
    ASSERT_NE(firstAfter, polls.end());
    EXPECT_EQ(firstAfter->Header("Last"), "1");
    ASSERT_EQ(flow.chestOpenings.size(), 2u);
    // Type 2 is silver, so the second opening is the new chest and not a repeat of the first,
    // which was type 1.
    EXPECT_EQ(flow.chestOpenings[1].first, ChestType::Silver);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ConnectionTest, TwoQuickSendsGiveUpTheParkedPollAndTravelOneAfterTheOther) {
    // The server holds an idle poll open for 300 ms, long enough to tell a poll that was given up
    // from one that ran out.
    server.SetParkDelay(300ms);
    Connect();
    ASSERT_TRUE(RunUntilPolls(1));
    LPClient::SendPacket(RequestUserStatus{});
    // Received() lists a packet once even if it travels twice: three polls carry packets in this
    // test, but the count ends at 2.
    ASSERT_TRUE(RunUntil([&] { return server.Received().size() == 1; }));
    LPClient::SendPacket(RequestCancelFindGame{});
    ASSERT_TRUE(RunUntil([&] { return server.Received().size() == 2; }));

    const auto polls = server.Requests("/packet");
    std::vector<std::pair<std::string, std::string>> carried;
    for (const Seen& poll : polls) {
        if (poll.Header("Id") != "<none>")
            carried.emplace_back(poll.Header("Id"), poll.Header("Request"));
    }
    // Packet 1 rides again on the poll that replaced its own; packet 2 waits for its confirmation.
    EXPECT_THAT(carried, ElementsAre(Pair("1", "RequestUserStatus"), Pair("1", "RequestUserStatus"),
                                     Pair("2", "RequestCancelFindGame")));
    // The parked poll was not waited out.
    EXPECT_LT(polls[1].at - polls[0].at, 300ms);
    EXPECT_EQ(server.Received()[0].body, "{}");
}

TEST_F(ConnectionTest, AnEmptyAnswerStillConfirmsThePacketItCarried) {
    Connect();
    ASSERT_TRUE(RunUntilPolls(1));
    LPClient::SendPacket(RequestUserStatus{});
    ASSERT_TRUE(RunUntil([&] { return server.Received().size() == 1; }));
    // The newest poll at this moment is taken as the one that carried the packet. If it is the
    // second, carrying is 1 and the wait below asks for three polls, so polls[carrying + 1]
    // exists.
    const size_t carrying = server.Requests("/packet").size() - 1;
    ASSERT_TRUE(RunUntilPolls(carrying + 2));

    const auto polls = server.Requests("/packet");
    EXPECT_EQ(polls[carrying].Header("Id"), "1");
    EXPECT_EQ(polls[carrying + 1].Header("Id"), "<none>");
    EXPECT_EQ(polls[carrying + 1].Header("Last"), "0");
    EXPECT_EQ(log.Count("JsonClient.OnReceived"), 0);
}

TEST_F(ConnectionTest, ARepeatedNotificationIdIsDropped) {
    DataBase::SetUdb(std::make_unique<Udb>("me"));
    Connect();
    server.Push("NotificationNameChanged", R"({"Name":"Ann"})");
    ASSERT_TRUE(RunUntil([&] { return DataBase::Udb()->DisplayName() == "Ann"; }));
    // Repeats id 1, already used by "Ann", with another name, so that a repeat taken by mistake
    // would be visible.
    server.Script("/packet",
                  Reply{200,
                        {{"Last", "0"}, {"Notification", "NotificationNameChanged"}, {"Id", "1"}},
                        R"({"Name":"Bob"})"});
    const size_t before = server.Requests("/packet").size();
    // One poll takes the repeat, and the next one shows that its answer has been dealt with.
    ASSERT_TRUE(RunUntilPolls(before + 2));
    EXPECT_EQ(DataBase::Udb()->DisplayName(), "Ann");

    server.Push("NotificationNameChanged", R"({"Name":"Cid"})");
    ASSERT_TRUE(RunUntil([&] { return DataBase::Udb()->DisplayName() == "Cid"; }));
    EXPECT_EQ(log.Count("Bob"), 0);
    EXPECT_TRUE(Errors().empty());
}

TEST_F(ConnectionTest, UnreadableIdHeadersAreReportedAndPollingGoesOn) {
    Connect();
    ASSERT_TRUE(RunUntilPolls(1));
    // No "Last", and an "Id" that counts as 0, so the body is taken for a repeat.
    server.Script("/packet",
                  Reply{200, {{"Notification", "NotificationUserStatus"}, {"Id", "x1"}}, "{}"});
    server.Push("NotificationUserStatus", "{}");
    ASSERT_TRUE(RunUntil([&] { return log.Count("JsonClient.OnReceived") == 1; }));

    // Each of the two headers gives an error line, but both belong to one stretch of trouble and
    // raise one network error.
    EXPECT_THAT(Errors(), ElementsAre("invalid server response", "invalid server response"));
    EXPECT_EQ(flow.networkErrors.size(), 1u);
    // Asked after the recovery, this says false; in the next test the client is still failing and
    // it says true.
    EXPECT_FALSE(flow.lastInvalidNetworkState());
}

TEST_F(ConnectionTest, ARefusedConnectionIsReportedAndTriedAgainTwoSecondsLater) {
    std::string deadUrl;
    {
        // This server lives only inside the block. Once it is gone nothing listens at its address,
        // so a connection there is refused.
        const ScriptedHttpServer gone([](const auto&) { return Reply{}; });
        deadUrl = gone.BaseUrl();
    }
    storage.settings->Set(ClientConfigurator::ServerUrlKey, deadUrl);
    Connect();
    std::vector<double> failedAt;
    // Notes the game time when a new error line is seen; three failures give two gaps to measure.
    ASSERT_TRUE(RunUntil([&] {
        if (Errors().size() > failedAt.size()) failedAt.push_back(engine::Time::TimeSinceStart());
        return failedAt.size() == 3;
    }));

    for (size_t i = 1; i < failedAt.size(); ++i) {
        EXPECT_GE(failedAt[i] - failedAt[i - 1], 2.0);
        EXPECT_LT(failedAt[i] - failedAt[i - 1], 2.5);
    }
    // One network-error message for the whole stretch, watching a client that still fails.
    ASSERT_EQ(flow.networkErrors.size(), 1u);
    EXPECT_TRUE(flow.lastInvalidNetworkState());
    // Connected() says that the client has not stopped, not that the server can be reached: it
    // stays true while attempts keep failing.
    EXPECT_TRUE(Client().Connected());
}

TEST_F(ConnectionTest, ARefusedServerUrlIsReportedAndNothingConnects) {
    storage.settings->Set(ClientConfigurator::ServerUrlKey, "http://example.com");
    Connect();
    Loop().RunFrames(10);

    ASSERT_FALSE(Errors().empty());
    EXPECT_THAT(Errors()[0], HasSubstr("Cannot connect to \"http://example.com\""));
    EXPECT_THAT(Errors()[0], HasSubstr(engine::HttpClient::RefusedUrlText));
    EXPECT_FALSE(Client().Connected());
    EXPECT_EQ(flow.networkErrors.size(), 1u);
}

TEST_F(ConnectionTest, AnAuthAnswer404SignsInAgainRatherThanRegister) {
    StoreAccount("acc-1", "pw-7f3a-x");
    // Only the first sign-in gets this answer; the second reaches the stored account. Going to
    // /register instead would leave the player with a new account in place of the existing one.
    server.Script("/auth", Reply{404, {}, "try later"});
    Connect();
    ASSERT_TRUE(RunUntilPolls(1));

    EXPECT_EQ(server.Requests("/auth").size(), 2u);
    EXPECT_TRUE(server.Requests("/register").empty());
    EXPECT_TRUE(Errors().empty());
}

// The response is taken by value, so the coroutine keeps it alive while suspended. packet and
// resumed are references, so the caller's variables must outlive the routine.
engine::Routine AwaitChest(std::shared_ptr<Response<NotificationChestOpened>> response,
                           std::optional<NotificationChestOpened>& packet, bool& resumed) {
    co_await *response;
    packet = response->Packet;
    resumed = true;
}

TEST_F(ConnectionTest, AnAwaitedNotificationGoesOnlyToTheOldestWaiterOfItsType) {
    Host& host = TestScene().AddRoot("host").AddComponent<Host>();
    Connect();
    std::optional<NotificationChestOpened> first;
    bool resumed = false;
    // One waiter sits in a routine and the other is checked through keepWaiting(), which covers
    // both ways of waiting. This one asked first, so it gets the first chest pushed.
    host.StartRoutine(AwaitChest(
        LPClient::SendPacketAndWait<NotificationChestOpened>(RequestOpenChest{"c-1", false}), first,
        resumed));
    const auto second =
        LPClient::SendPacketAndWait<NotificationChestOpened>(RequestOpenChest{"c-2", true});

    server.Push("NotificationChestOpened", R"({"ChestType":2,"Reward":[{"Coins":5}],"Id":"c-1"})");
    server.Push("NotificationChestOpened", R"({"ChestType":3,"Id":"c-2"})");
    ASSERT_TRUE(RunUntil([&] { return resumed && !second->keepWaiting(); }));
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Id, "c-1");
    ASSERT_EQ(first->Reward.size(), 1u);
    EXPECT_EQ(first->Reward[0].Coins, 5);
    ASSERT_TRUE(second->Packet);
    EXPECT_EQ(second->Packet->Id, "c-2");
    // A notification handed to a waiter does not reach the processor as well, so the app flow is
    // not asked to show the chest.
    EXPECT_TRUE(flow.chestOpenings.empty());

    // With nobody waiting, the processor shows the chest.
    server.Push("NotificationChestOpened", R"({"ChestType":1,"Id":"c-3"})");
    ASSERT_TRUE(RunUntil([&] { return !flow.chestOpenings.empty(); }));
    EXPECT_EQ(flow.chestOpenings[0].first, ChestType::Bronze);
}

TEST_F(ConnectionTest, BadNotificationsRaiseErrorOccuredOncePerGoodStretch) {
    Connect();
    server.Push("NotificationUserStatus", "{}");
    server.Push("NotificationEmojiShown", R"({"PlayerId":"p","EmojiId":"e"})");
    server.Push("NotificationNameChanged", R"({"Name":)");
    server.Push("NotificationUserStatus", "{}");
    server.Push("NotificationEmojiShown", R"({"PlayerId":"p","EmojiId":"e"})");
    // Read fine, but there is no user data to apply it to.
    server.Push("NotificationNameChanged", R"({"Name":"Ann"})");
    ASSERT_TRUE(RunUntil([&] { return Errors().size() == 4; }));

    const auto errors = Errors();
    EXPECT_EQ(errors[0], "Unrecognized packet received: NotificationEmojiShown");
    EXPECT_THAT(errors[1], HasSubstr("NotificationNameChanged"));
    EXPECT_EQ(errors[2], "Unrecognized packet received: NotificationEmojiShown");
    EXPECT_EQ(errors[3], "NotificationNameChanged arrived while there is no user data");
    // Four errors raise three network errors. The second bad packet falls in the same stretch as
    // the first and adds none; the last one was read correctly, which starts a new stretch, so its
    // failure counts again.
    EXPECT_THAT(flow.networkErrors, ElementsAre(true, true, true));
    EXPECT_TRUE(LPClient::WasConnected());
}

// One row of the suite: the endpoint that refuses, the status it gives, and the text expected in
// the client's first error line.
struct Refusal {
    std::string target;
    int status;
    std::string error;
};

class AuthRefusalTest : public ConnectionTest, public ::testing::WithParamInterface<Refusal> {};

TEST_P(AuthRefusalTest, StopsTheConnectionAbortsTheWaitersAndALaterConnectStartsAgain) {
    const Refusal& refusal = GetParam();
    // With a stored account the client meets its refusal at /auth; without one it goes on to
    // /register, so the refusal can happen there.
    if (refusal.target == "/auth") StoreAccount("acc-1", "pw-7f3a-x");
    // Late enough that the caller below is waiting before it: the request goes out at once.
    server.Script(refusal.target, Reply{refusal.status, {}, "refused by the test", 300ms});
    Connect();
    const auto waiting = LPClient::SendPacketAndWait<NotificationUserStatus>(RequestUserStatus{});
    ASSERT_TRUE(RunUntil([&] { return !Client().Connected(); }));

    EXPECT_THAT(Errors(), ElementsAre(HasSubstr(refusal.error), "refused by the test"));
    // A refused account is the account's trouble, told as such; a refused registration is not.
    const bool account = refusal.target == "/auth";
    EXPECT_EQ(flow.signInRefusals, account ? 1 : 0);
    EXPECT_EQ(flow.networkErrors.size(), account ? 0u : 1u);
    // The waiter is released without a packet, so a caller awaiting it does not hang.
    EXPECT_FALSE(waiting->keepWaiting());
    EXPECT_FALSE(waiting->Packet);
    EXPECT_EQ(server.Requests("/register").size(), refusal.target == "/register" ? 1u : 0u);
    EXPECT_TRUE(server.Requests("/packet").empty());

    // The scripted refusal is used up by now, so the same server accepts this attempt.
    Connect();
    ASSERT_TRUE(RunUntilPolls(1));
    EXPECT_TRUE(Client().Connected());
    // The packet queued before the stop is still carried.
    EXPECT_EQ(server.Requests("/packet")[0].Header("Request"), "RequestUserStatus");
}

// Statuses 400 and 403 stop the client at either endpoint, whereas a 404 or 500 from /auth is
// tried again in other tests here.
INSTANTIATE_TEST_SUITE_P(ConnectionTest, AuthRefusalTest,
                         ::testing::Values(Refusal{"/auth", 400, "Cannot log in"},
                                           Refusal{"/auth", 403, "Cannot log in"},
                                           Refusal{"/register", 400, "Cannot register"},
                                           Refusal{"/register", 403, "Cannot register"}));

TEST_F(ConnectionTest, ConnectingTwiceKeepsOneClientConfiguredOnce) {
    Connect();
    ASSERT_TRUE(RunUntilPolls(1));
    ILPClient* const client = LPClient::Instance();
    const auto waiting = LPClient::SendPacketAndWait<NotificationVersion>(RequestVersion{});
    // The second call keeps the client and its sign-in, but ends the pending wait without a
    // packet.
    Connect();

    EXPECT_EQ(LPClient::Instance(), client);
    EXPECT_EQ(log.Count("Connecting to "), 1);
    EXPECT_EQ(log.Count("Connecting to " + server.BaseUrl()), 1);
    EXPECT_FALSE(waiting->keepWaiting());
    EXPECT_FALSE(waiting->Packet);
    const size_t polls = server.Requests("/packet").size();
    ASSERT_TRUE(RunUntilPolls(polls + 2));
    EXPECT_EQ(server.Requests("/auth").size(), 1u);
}

TEST_F(ConnectionTest, AfterDisconnectSendingIsDroppedAndAwaitingEndsAtOnce) {
    Connect();
    ASSERT_TRUE(RunUntilPolls(1));
    const auto pending = LPClient::SendPacketAndWait<NotificationVersion>(RequestVersion{});
    LPClient::Disconnect();

    EXPECT_EQ(LPClient::Instance(), nullptr);
    // Without a client the call still returns a response, already finished and holding no packet,
    // so callers can read it as usual.
    const auto later = LPClient::SendPacketAndWait<NotificationVersion>(RequestVersion{});
    EXPECT_FALSE(later->keepWaiting());
    EXPECT_FALSE(later->Packet);
    LPClient::SendPacket(RequestUserStatus{});
    // The frames give a packet kept by mistake the chance to go out, and the client object time to
    // be gone before the last check.
    Loop().RunFrames(5);
    // Nobody is left to answer the caller that was waiting.
    EXPECT_FALSE(pending->keepWaiting());
    EXPECT_FALSE(pending->Packet);
    EXPECT_TRUE(server.Received().empty());
    EXPECT_EQ(engine::SceneManager::FindObjectOfType<LPClientImpl>(), nullptr);
}

TEST_F(ConnectionTest, APasswordLeftInThePlainSettingsMovesToTheProtectedStore) {
    server.AddAccount("acc-1", "pw-7f3a-old");
    storage.settings->Set(ClientConfigurator::LoginKey, "acc-1");
    storage.settings->Set(ClientConfigurator::PasswordKey, "pw-7f3a-old");
    Connect();
    ASSERT_TRUE(RunUntilPolls(1));

    EXPECT_EQ(CredentialsIn(server.Requests("/auth")[0]).Password, "pw-7f3a-old");
    EXPECT_FALSE(storage.settings->Contains(ClientConfigurator::PasswordKey));
    // After the restart the checks read what was stored, so the move must have been written and
    // not just held in memory.
    storage.Restart();
    EXPECT_FALSE(storage.settings->Contains(ClientConfigurator::PasswordKey));
    EXPECT_EQ(storage.credentials->Get(ClientConfigurator::PasswordKey), "pw-7f3a-old");
    EXPECT_EQ(ClientConfigurator::Instance().Password(), "pw-7f3a-old");
}

TEST_F(ConnectionTest, SettingsThatLostTheLoginStillSignInToTheAccountBesideThePassword) {
    Connect();
    ASSERT_TRUE(RunUntilPolls(1));
    // Registration also stores the login beside the password; that copy is what the second sign-in
    // falls back on.
    EXPECT_EQ(storage.credentials->Get(ClientConfigurator::LoginKey), "client-1");
    LPClient::Disconnect();

    storage.settings->Remove(ClientConfigurator::LoginKey);
    storage.Restart();
    Connect();
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/auth").size() == 2; }));
    EXPECT_EQ(CredentialsIn(server.Requests("/auth")[1]).ClientId, "client-1");
    EXPECT_EQ(server.Requests("/register").size(), 1u) << "no second account";
    EXPECT_EQ(storage.settings->Get(ClientConfigurator::LoginKey), "client-1");
}

TEST_F(ConnectionTest, TheLoginInTheSettingsAndItsCopyBesideThePasswordRecoverEachOther) {
    // An absent optional means that the store has no login at all. When the two differ the copy
    // wins: "acc-old" in the settings and "acc-1" beside the password give "acc-1".
    struct Case {
        std::optional<std::string> setting;
        std::optional<std::string> copy;
        std::string login;
    };
    const std::vector<Case> cases = {
        {.setting = "acc-1", .copy = std::nullopt, .login = "acc-1"},
        {.setting = std::nullopt, .copy = "acc-1", .login = "acc-1"},
        {.setting = "acc-1", .copy = "acc-1", .login = "acc-1"},
        // The copy was written with the password it stands beside.
        {.setting = "acc-old", .copy = "acc-1", .login = "acc-1"},
        {.setting = std::nullopt, .copy = std::nullopt, .login = ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.login);
        // Both stores are cleared so that one case cannot leak into the next.
        storage.settings->Remove(ClientConfigurator::LoginKey);
        storage.credentials->Remove(ClientConfigurator::LoginKey);
        if (c.setting) storage.settings->Set(ClientConfigurator::LoginKey, *c.setting);
        if (c.copy) storage.credentials->Set(ClientConfigurator::LoginKey, *c.copy);
        // This call does the repair, so it comes before the two checks that both stores now hold
        // the chosen login.
        EXPECT_EQ(ClientConfigurator::Instance().ClientId(), c.login);
        EXPECT_EQ(storage.settings->GetString(ClientConfigurator::LoginKey, ""), c.login);
        EXPECT_EQ(storage.credentials->Get(ClientConfigurator::LoginKey).value_or(""), c.login);
    }
}

TEST_F(ConnectionTest, AServerInTroubleIsAskedAgainAfterGrowingPausesNotEveryFrame) {
    StoreAccount("acc-1", "pw-7f3a-1");
    // Two failed sign-ins make three /auth requests, and three failed polls are followed by a
    // fourth, so the pauses between them can be measured.
    for (int i = 0; i < 2; ++i)
        server.Script("/auth", Reply{500, {}, "sign-in trouble"});
    for (int i = 0; i < 3; ++i)
        server.Script("/packet", Reply{500, {}, "poll trouble"});
    Connect();
    // When each request was sent, on the game's clock. The requests go out and come in on other
    // threads in real time: the frames keep to it too, so that a busy machine's delays count
    // as much game time as they take.
    std::map<std::string, std::vector<double>> sentAt;
    ASSERT_TRUE(RealTimeFrames::RunUntil(
        [&] { Loop().RunFrame(); },
        [&] {
            for (const std::string target : {"/auth", "/packet"}) {
                if (server.Requests(target).size() > sentAt[target].size())
                    sentAt[target].push_back(engine::Time::TimeSinceStart());
            }
            return sentAt["/packet"].size() >= 4;
        },
        30s, std::chrono::microseconds(1'000'000 / 60)));

    // The pause doubles from half a second. /auth reaches the 1 second pause before it succeeds,
    // yet /packet starts at 0.5 again.
    const std::vector<double> pauses = {0.5, 1, 2};
    for (const auto& [target, times] : sentAt) {
        for (size_t i = 1; i < times.size() && i <= pauses.size(); ++i) {
            SCOPED_TRACE(target + " " + std::to_string(i));
            EXPECT_GE(times[i] - times[i - 1], pauses[i - 1]);
            // Half a second of slack covers the request's own time and the frame in which it is
            // noticed.
            EXPECT_LT(times[i] - times[i - 1], pauses[i - 1] + 0.5);
        }
    }
    EXPECT_EQ(sentAt["/auth"].size(), 3u);
    EXPECT_EQ(server.Requests("/register").size(), 0u);
}

TEST_F(ConnectionTest, NoPasswordOrTokenEverReachesTheLog) {
    Connect();
    LPClient::SendPacket(RequestUserStatus{});
    server.Push("NotificationUserStatus", "{}");
    ASSERT_TRUE(RunUntil([&] { return log.Count("JsonClient.OnReceived") == 1; }));
    server.RevokeTokens();
    // The scripted 500 puts a server error into the log; a later poll meets the revoked token and
    // causes the second sign-in.
    server.Script("/packet", Reply{500, {}, "server trouble"});
    ASSERT_TRUE(RunUntil([&] { return server.Requests("/auth").size() == 2; }));
    ASSERT_TRUE(RunUntilPolls(server.Requests("/packet").size() + 1));

    const auto secrets = server.IssuedSecrets();
    // These are the password from the registration and the tokens issued before and after the
    // revocation.
    ASSERT_EQ(secrets.size(), 3u);
    for (const std::string& secret : secrets)
        EXPECT_EQ(log.Count(secret), 0) << secret;
    // Shows that the log did record the packets; with an empty log the checks above would pass
    // without meaning anything.
    EXPECT_GT(log.Count("JsonClient.SendPacket / Packet RequestUserStatus serialized: \n{}"), 0);
    EXPECT_EQ(log.Count("500 server trouble"), 1);
}

}  // namespace
