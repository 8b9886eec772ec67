// The game playing itself from a returning player's lobby, headless on the virtual clock,
// against the embedded server's bot over HTTP, only through the pointer.

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/host/GameHost.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/AutoPlay.h"
#include "client/battle/view/EndGameUI.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/TileData.h"
#include "client/battle/view/UIHolder.h"
#include "client/data/DataBase.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "protocol/model/OnboardingProgress.h"
#include "tests/engine/ui/ShownTexts.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using namespace std::chrono_literals;

// Each test makes the host itself, since the options decide whether the player is new, and then
// drives it frame by frame from its own thread.
class AutoPlayTest : public ::testing::Test {
protected:
    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit) {
        // There is no pause between frames, so the virtual clock runs ahead as fast as frames can
        // be made. False means the limit passed before the condition held.
        return RealTimeFrames::RunUntil([this] { host->RunFrame(); }, done, limit,
                                        RealTimeFrames::NoPause);
    }

    static bool Shown(const std::string& text) {
        for (const ShownTexts::Label& label : ShownTexts::All())
            if (label.text == text) return true;
        return false;
    }

    // What the battle on screen shows, by resource path: its tiles' looks and its pictures.
    static void NoteBattleArt(std::map<std::string, std::weak_ptr<const void>>& art) {
        // Called on every frame, also between battles, when there is no game or scene and nothing
        // is noted. The pointers are weak, so noting a picture does not keep it alive, and a path
        // already in the map keeps its first entry.
        Game* game = Game::Instance();
        engine::Scene* scene = game ? game->GetScene() : nullptr;
        if (!scene) return;
        for (const engine::Handle<Tile>& tile : game->Runtime().TileInstances) {
            // A handle may have lost its tile and a tile may have no data yet; both are passed
            // over. The prefix keeps tile names apart from picture paths in the shared map.
            if (tile && tile->Data()) art.emplace("tile " + tile->Data()->PrefabId(), tile->Data());
        }
        for (size_t i = 0; i < scene->RootCount(); ++i) {
            for (LootSprite* sprite : scene->Root(i)->GetComponentsInChildren<LootSprite>(true)) {
                if (sprite->LootData()) art.emplace(sprite->ResourcePath(), sprite->LootData());
            }
        }
    }

    TemporaryDirectory directory;
    // Declared after the directory and so destroyed before it: the host is gone when its data
    // folder is removed.
    std::unique_ptr<GameHost> host;
};

TEST_F(AutoPlayTest, ThreeBattlesEachEndOnTheEndScreenAndComeBackToTheLobbyWithoutTheirArt) {
    GameHost::Options options;
    options.headless = true;
    options.virtualClock = true;
    options.dataDirectory = directory.Path();
    // This makes the player a returning one, who comes straight to the lobby.
    options.localGame.TutorialCompleted = true;
    // A short estimate and a bot that neither waits to join nor thinks keep the battles' waiting
    // time down.
    options.localGame.Battles.Estimate = 1s;
    options.localGame.Battles.BotJoinDelay = 0ms;
    options.localGame.Battles.BotThinkDelay = 0ms;
    host = std::make_unique<GameHost>(options);
    ASSERT_TRUE(
        RunUntil([] { return engine::SceneManager::GetSceneByName("Lobby") != nullptr; }, 60s));

    std::vector<std::string> lines;
    int endScreens = 0;
    bool onEndScreen = false;
    // Each battle's art, and what of it was still held once the lobby was back.
    std::map<std::string, std::weak_ptr<const void>> art;
    std::vector<std::string> kept;
    // The callback comes once per battle, when the lobby is back, so whatever art has not expired
    // by then is still held by something. The map is emptied afterwards, so that the next battle
    // is judged by its own art.
    AutoPlay& play = AutoPlay::Start(3, 11, [&](const std::string& line) {
        lines.push_back(line);
        // Guards the check below, which would pass for nothing if no art had been noted.
        EXPECT_GT(art.size(), 20u) << line;
        for (const auto& [path, picture] : art)
            if (!picture.expired()) kept.push_back(line + ": " + path);
        art.clear();
    });
    ASSERT_TRUE(RunUntil(
        [&] {
            // Noted each frame because pictures come and go during a battle; a single look would
            // miss many.
            NoteBattleArt(art);
            Game* game = Game::Instance();
            const bool shown = game && game->UIHolder() && game->UIHolder()->EndGameUI() &&
                               game->UIHolder()->EndGameUI()->Shown();
            // Counts the moment the end screen appears, not the frames it stays: the flag is true
            // until it has gone again.
            if (shown && !onEndScreen) ++endScreens;
            onEndScreen = shown;
            return play.Done();
        },
        900s));
    ASSERT_EQ(lines.size(), 3u);
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE(lines[i]);
        // Searching backwards from position 0 can match only at the start, so 0 means the line
        // begins with that text.
        EXPECT_EQ(lines[i].rfind("battle " + std::to_string(i + 1) + ": ", 0), 0u);
        EXPECT_EQ(lines[i].find("unfinished"), std::string::npos);
    }
    EXPECT_EQ(endScreens, 3);
    // Compared as a list, so that a failure prints the battle and path of every picture still
    // held.
    EXPECT_EQ(kept, std::vector<std::string>{});
    // Back in the lobby, whose header shows what the server says the player has now.
    ASSERT_TRUE(RunUntil([] { return !Game::Instance(); }, 30s));
    // Lets the lobby run on before its header is read.
    host->Run(60);
    ASSERT_TRUE(DataBase::Udb());
    EXPECT_TRUE(Shown(std::to_string(DataBase::Udb()->Coins())));
    EXPECT_TRUE(Shown(std::to_string(DataBase::Udb()->Fame())));
}

TEST_F(AutoPlayTest, ANewPlayerIsTakenThroughTheTutorialFirstTheSameWay) {
    // The tutorial flag is left at its default here, which makes the player a new one.
    GameHost::Options options;
    options.headless = true;
    options.virtualClock = true;
    options.dataDirectory = directory.Path();
    options.localGame.Battles.Estimate = 1s;
    options.localGame.Battles.BotJoinDelay = 0ms;
    options.localGame.Battles.BotThinkDelay = 0ms;
    host = std::make_unique<GameHost>(options);

    std::vector<std::string> lines;
    AutoPlay& play = AutoPlay::Start(1, 5, [&](const std::string& line) { lines.push_back(line); });
    ASSERT_TRUE(RunUntil([&] { return play.Done(); }, 900s));
    // One battle was asked for, but two lines come: the tutorial reports as well and is not
    // counted as a battle.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].rfind("tutorial: ", 0), 0u) << lines[0];
    EXPECT_EQ(lines[1].rfind("battle 1: ", 0), 0u) << lines[1];
    for (const std::string& line : lines)
        EXPECT_EQ(line.find("unfinished"), std::string::npos);
    ASSERT_TRUE(DataBase::Udb());
    // The progress is read from the client's user data, so the finished tutorial has to have
    // reached it there too.
    EXPECT_EQ(DataBase::Udb()->OnboardingProgress(), OnboardingProgress::BattleTutorialCompleted);
}

}  // namespace
