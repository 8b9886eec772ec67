/*
 * Puts a complete lobby under test: design constants, a signed-in user and a client connection to
 * a fake server on the same machine. The constructor fills the shared DataBase and connects; a
 * test may then change the data, and LoadLobby builds the scene from it. Nodes are looked up by
 * name under the lobby's canvas. What the client sends is read back from the server's record of
 * packets, and what the server says is pushed by the test. As that traffic takes real time, tests
 * wait for it with RunUntil or Settle.
 */
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "client/data/DataBase.h"
#include "client/lobby/LobbyPanel.h"
#include "client/lobby/LobbyScene.h"
#include "client/lobby/listeners/PagerPanelEventListener.h"
#include "client/net/ClientConfigurator.h"
#include "client/net/LPClient.h"
#include "client/scenes/GameLoadingScreen.h"
#include "client/scenes/LoadingScene.h"
#include "client/ui/ButtonWithValue.h"
#include "client/ui/OptionsContentView.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Screen.h"
#include "protocol/json/Json.h"
#include "protocol/packets/lobby/RequestChangeName.h"
#include "protocol/packets/lobby/RequestFindGame.h"
#include "tests/client/net/FakeGameServer.h"
#include "tests/client/net/RecordingAppFlow.h"
#include "tests/client/services/DataHome.h"
#include "tests/client/ui/DialogFixture.h"
#include "tests/support/RealTimeFrames.h"

// The lobby scene as the start-up loads it, over a signed-in connection to the fake server on
// loopback, with the user's data and the design constants it shows.
class LobbyFixture : public DialogFixture {
protected:
    LobbyFixture() {
        // The lobby brings its own background; the fixture's camera stands for the main one.
        TestScene().FindRoot("Backdrop")->SetActive(false);
        // The clip is one second of silence, 8000 zero samples at 8000 a second, long enough for a
        // test to find its source still playing.
        fightSounds = &SoundController::Create(
            {{SoundKey::FightButtonClick,
              {engine::AudioClip::Create("fight", std::vector<float>(8000), 1, 8000)}}},
            GameAudioMixer::Create());
        // Makes the scene known by name, which LoadLobby relies on.
        engine::SceneManager::Register(LobbyScene::SceneName, LobbyScene::Build);

        Ldb ldb;
        ldb.Consts.FameSteps = {100, 300, 600, 1000};
        // The lists for shards and coins hold one entry per rarity, Common first. A Rare token is
        // gathered with 3 shards and 40 coins and upgraded with 6 shards and 150 coins.
        ldb.Consts.ShardsToCollectToken = {2, 3, 4, 5};
        ldb.Consts.IncompleteTokenId = "NRT_Viking";
        ldb.Consts.ShardsToUpgradeToken = {4, 6, 8, 10};
        ldb.Consts.CoinsToCollectToken = {10, 40, 120, 400};
        ldb.Consts.CoinsToUpgradeToken = {50, 150, 400, 1000};
        ldb.Consts.ChestSize = {3, 4, 6, 8, 3};
        // Three hours left cost 180 * 0.25 = 45 essence.
        ldb.Consts.ChestUnlockEssencePerMinute = 0.25f;
        DataBase::SetLdb(ldb);
        // DataBase takes ownership of the user's data. It must be set before the first use of
        // udb(), which dereferences it.
        DataBase::SetUdb(std::make_unique<Udb>("player"));
        udb().SetDisplayName("Vestrik");
        udb().SetAvatarId("AVA_Default");
        udb().SetCoins(1250);
        udb().SetEssence(40);
        udb().SetFame(350);

        // The address has to be in the settings before the client connects on the next line.
        storage.settings->Set(ClientConfigurator::ServerUrlKey, server.BaseUrl());
        LPClient::Connect(ClientConfigurator::Instance());
    }
    ~LobbyFixture() override {
        // This runs before the members are destroyed, so the client leaves while the fake server
        // still exists, and one more frame is run after that.
        LPClient::Disconnect();
        Loop().RunFrame();
    }

    static Udb& udb() { return *DataBase::Udb(); }
    // A chest of the fame level II, unlocking until that many seconds from the server's now.
    static Chest MakeChest(std::string id, ChestType type, bool locked, bool unlocking = false,
                           int64_t secondsLeft = 0) {
        Chest chest;
        chest.Id = std::move(id);
        chest.ChestType = type;
        chest.FameLevel = FameLevel::FameLevel2;
        chest.Locked = locked;
        chest.Unlocking = unlocking;
        // The end is fixed when the chest is made, so real time spent afterwards shortens what is
        // left. Negative seconds give an end that has already passed.
        chest.UnlockTime = DataBase::ServerNow() + secondsLeft;
        return chest;
    }

    void LoadLobby() {
        // Loaded next to the test's own scene, which stays. Change the user's data before this
        // call if the first drawing must show it.
        engine::SceneManager::Load(LobbyScene::SceneName, engine::LoadSceneMode::Additive);
        Loop().RunFrames(3);
        ASSERT_NE(Lobby(), nullptr);
    }
    static engine::Scene* Lobby() {
        return engine::SceneManager::GetSceneByName(LobbyScene::SceneName);
    }
    // Needs a loaded lobby, and the node must exist: a missing one is reported by name, but the
    // reference is still formed from the result.
    static engine::Node& Find(std::string_view name) {
        engine::Node* node = Lobby()->FindRoot("Canvas")->FindInChildren(name);
        EXPECT_NE(node, nullptr) << name;
        return *node;
    }
    static std::string TextOf(engine::Node& node) {
        return node.GetComponent<engine::Text>()->GetText();
    }
    static engine::Button& ButtonOf(std::string_view name) {
        return *Find(name).GetComponent<engine::Button>();
    }
    static engine::InputField& NameField() {
        return *Find("Name").GetComponent<engine::InputField>();
    }
    static MessageView* OpenDialog() {
        return engine::SceneManager::FindObjectOfType<MessageView>();
    }

    // Runs frames a little apart in real time until the condition holds, for five seconds at most.
    bool RunUntil(const std::function<bool()>& done) {
        // Frames alone would run too fast for the connection to answer, so time passes between
        // them. False means the limit was reached first.
        return RealTimeFrames::RunUntil(Loop(), done, std::chrono::seconds(5));
    }
    // Lets the connection carry whatever was sent: two more polls reach the server.
    void Settle() {
        // Counts from the polls seen so far, so earlier traffic does not shorten the wait. Call it
        // before checking that something was not sent.
        const size_t polls = server.Requests("/packet").size();
        ASSERT_TRUE(RunUntil([&] { return server.Requests("/packet").size() >= polls + 2; }));
    }

    template <typename Packet>
    std::vector<Packet> Sent() const {
        // Goes through everything received since the test began, in order of arrival, so counts
        // grow over a test and are not reset by reading. Packets with another name are skipped,
        // and a body that cannot be read fails the test.
        std::vector<Packet> packets;
        for (const auto& received : server.Received()) {
            if (received.request != Packet::PacketName) continue;
            Packet packet;
            EXPECT_TRUE(Json<Packet>::Read(received.body, packet).Ok()) << received.body;
            packets.push_back(packet);
        }
        return packets;
    }
    std::vector<GameType> GamesAskedFor() const {
        std::vector<GameType> types;
        for (const auto& packet : Sent<RequestFindGame>())
            types.push_back(packet.Type);
        return types;
    }
    std::vector<std::string> NamesAskedFor() const {
        std::vector<std::string> names;
        for (const auto& packet : Sent<RequestChangeName>())
            names.push_back(packet.Name);
        return names;
    }

    // Takes the direct children of the spawn area as they are now; the list is empty if no star
    // has been spawned.
    std::vector<engine::Node*> SpawnedStars() {
        engine::Node& area = Find("Stars Spawn Area");
        std::vector<engine::Node*> stars;
        for (size_t i = 0; i < area.ChildCount(); ++i)
            stars.push_back(area.Child(i));
        return stars;
    }

    // Counts the sources that are playing at this moment, so the result falls back to 0 as the
    // clips end.
    int FightSoundsPlaying() const {
        int playing = 0;
        for (const auto* source : fightSounds->GetNode().GetComponents<engine::AudioSource>())
            playing += source->IsPlaying() ? 1 : 0;
        return playing;
    }

    DataHome home;
    FakeGameServer server;
    RecordingAppFlow flow;
    // Points to a controller that sits on a scene node. The fixture sets it in its constructor and
    // does not delete it.
    SoundController* fightSounds = nullptr;
};
