// Pictures of the battle for the docs, from recorded bot battles shown headless on the virtual
// clock: a board mid-battle in each camp's look (one in Russian, one in Thai), an attack in
// flight, walls rising and breaking, and the first-turn coin.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <string>

#include "app/host/GameHost.h"
#include "client/battle/logic/BattleSound.h"
#include "client/battle/logic/DigitalVestrikStateObserver.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/AbilityTooltip.h"
#include "client/battle/view/FirstTurnVisualization.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/TileData.h"
#include "client/battle/view/UIHolder.h"
#include "client/battle/view/Wall.h"
#include "client/ui/Locale.h"
#include "engine/core/Node.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasGroup.h"
#include "protocol/replay/Replay.h"
#include "server/game/lobby/DesignDatabase.h"
#include "server/game/rules/BotBattle.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using namespace std::chrono_literals;

// Each test plays a bot battle straight from the server's rules, saves it as a replay in a
// temporary directory and lets a headless GameHost show it, so a picture depends on its seed and
// not on a live match. Show has to come first: it creates the host the other helpers use and
// listens to the battle's sounds. A test then steps frames until a condition or a sound marks its
// moment, checks that the subject is really there and writes a PNG. The batching test compares two
// renderings of one frame byte for byte instead.
class BattleScreensTest : public ::testing::Test {
protected:
    // Shows the seed's bot battle, stopping after `lastState` when given.
    void Show(std::uint64_t seed, std::optional<int> lastState, std::string language = "English") {
        server::BotBattle battle =
            server::BotBattle::Play(seed, server::DesignDatabase::Embedded().Data().Tokens);
        Replay replay;
        replay.Header = battle.Header;
        replay.States = std::move(battle.States);
        const auto file = directory.Path() / "battle.jsonl";
        ASSERT_TRUE(replay.Save(file));
        GameHost::Options options;
        options.headless = true;
        options.virtualClock = true;
        options.dataDirectory = directory.Path();
        options.replay = file;
        options.replayState = lastState;
        options.language = std::move(language);
        host = std::make_unique<GameHost>(options);
        // Each sound overwrites the one before, so when several play within one frame only the
        // last is left in `heard`.
        _sounds = BattleSound::Played().Subscribe([this](SoundKey key) { heard = key; });
    }

    bool RunUntil(const std::function<bool()>& done, std::chrono::seconds limit = 120s) {
        return RealTimeFrames::RunUntil([this] { host->RunFrame(); }, done, limit,
                                        RealTimeFrames::NoPause);
    }

    // Runs until the sound is played, then `frames` more.
    bool RunUntilSound(SoundKey key, int frames) {
        // Forgets the sound heard before, so that waiting twice for the same key stops at a new
        // sound and not at the old one.
        heard.reset();
        if (!RunUntil([&] { return heard == key; })) return false;
        host->Run(frames);
        return true;
    }

    void Screenshot(const std::string& name) {
        const std::filesystem::path docs = VESTRIK_SCREENS_DOCS;
        std::filesystem::create_directories(docs);
        const std::filesystem::path file = docs / (name + ".png");
        ASSERT_TRUE(host->GetRenderer().Screenshot(file.string())) << file;
        // A plain empty frame compresses to a small PNG, so the size floor tells a drawn picture
        // from a blank one.
        EXPECT_GT(std::filesystem::file_size(file), 20000u) << file;
    }

    // Every tile view shows a look of the camp.
    static bool BoardOfCamp(const std::string& camp) {
        const Game* game = Game::Instance();
        // With no tiles the loop below would have nothing to object to and would answer true, so
        // an empty board is turned down first.
        if (!game || game->Runtime().TileInstances.empty()) return false;
        for (const auto& tile : game->Runtime().TileInstances) {
            if (!tile || !tile->Data() || tile->Data()->PrefabId().find(camp) == std::string::npos)
                return false;
        }
        return true;
    }

    // Members are destroyed in reverse order: the host goes before the directory it keeps its data
    // in.
    TemporaryDirectory directory;
    std::unique_ptr<GameHost> host;
    std::optional<SoundKey> heard;

private:
    // Declared last and so destroyed first, since its handler writes to `heard` through the
    // fixture.
    engine::Subscription _sounds;
};

}  // namespace

TEST_F(BattleScreensTest, ABoardMidBattleInEachCampsLook) {
    // The seed decides which camp's board comes up, so a change to how battles are generated can
    // call for other seeds; BoardOfCamp checks that the pair still fits.
    struct Case {
        std::uint64_t seed;
        const char* camp;
        const char* language;
        const char* name;
    };
    for (const Case& c : {Case{83, "Northerners", "English", "battle-northerners"},
                          Case{3, "Forest", "Russian", "battle-forest-ru"},
                          Case{6, "Boneyard", "Thai", "battle-boneyard-th"}}) {
        Show(c.seed, std::nullopt, c.language);
        // Mid-battle, with the ability tooltip naming an ability in the language.
        ASSERT_TRUE(RunUntil([&] {
            // The game and its UIHolder may not exist during the first frames, so each pointer is
            // tested before it is used.
            const Game* game = Game::Instance();
            const AbilityTooltip* tooltip =
                game && game->UIHolder() ? game->UIHolder()->Tooltip() : nullptr;
            return game && game->CurrentState().CurrentTurn >= 5 && tooltip && tooltip->Visible();
        })) << c.name;
        host->Run(20);
        ASSERT_TRUE(BoardOfCamp(c.camp)) << c.name;
        const Game& game = *Game::Instance();
        int placed = 0;
        for (const auto& token : game.Runtime().TokenInstances)
            placed += token && token->Tile;
        EXPECT_GT(placed, 2) << c.name << ": the board has tokens on it";
        Screenshot(c.name);
        // Without this the next Show would build its new host before the assignment destroyed the
        // old one, and two hosts would briefly share globals such as Game::Instance().
        host.reset();
    }
}

TEST_F(BattleScreensTest, AnAttackInFlight) {
    Show(83, std::nullopt);
    // Four frames into the lunge's eighth of a second, of an attack the ability tooltip leaves in
    // sight.
    const auto tooltipUp = [] {
        // Needs a running battle, as Game::Instance() is used unchecked; the wait for an attack
        // sound below comes first for that reason. Any alpha above zero counts as up, so a tooltip
        // that is still fading does too.
        const AbilityTooltip* tooltip = Game::Instance()->UIHolder()->Tooltip();
        const auto* group = tooltip ? tooltip->GetComponent<engine::CanvasGroup>() : nullptr;
        return group && group->Alpha() > 0;
    };
    ASSERT_TRUE(RunUntilSound(SoundKey::UnitAttack, 4));
    // Moves on to a later attack while the tooltip is in the way. The bound keeps the loop finite:
    // after twenty more attacks the picture is taken either way.
    for (int attacks = 0; attacks < 20 && tooltipUp(); ++attacks)
        ASSERT_TRUE(RunUntilSound(SoundKey::UnitAttack, 4));
    bool away = false;
    for (const auto& token : Game::Instance()->Runtime().TokenInstances) {
        if (token && token->Tile) {
            const engine::Vector3 a = token->GetTransform().Position();
            const engine::Vector3 b = token->Tile->GetTransform().Position();
            // One token more than 0.05 units from its own tile is enough, measured in x and y
            // only.
            away = away || std::hypot(a.x - b.x, a.y - b.y) > 0.05f;
        }
    }
    EXPECT_TRUE(away) << "no token is on its way to the tile it attacks";
    Screenshot("battle-attack");
}

TEST_F(BattleScreensTest, WallsRisingAndBreaking) {
    Show(83, std::nullopt);
    // With `moving` false every wall in the scene counts, with true only those whose animation is
    // playing. Without a game or a scene the count is 0.
    const auto walls = [](bool moving) {
        int count = 0;
        engine::Scene* scene = Game::Instance() ? Game::Instance()->GetScene() : nullptr;
        for (std::size_t r = 0; scene && r < scene->RootCount(); ++r) {
            for (const Wall* wall : scene->Root(r)->GetComponentsInChildren<Wall>())
                count += !moving || (wall->AnimatedSprite() && wall->AnimatedSprite()->IsPlaying());
        }
        return count;
    };
    ASSERT_TRUE(RunUntilSound(SoundKey::BuildWall, 8));
    EXPECT_GT(walls(false), 0) << "no wall stands";
    Screenshot("battle-walls-rising");
    ASSERT_TRUE(RunUntilSound(SoundKey::BreakWall, 10));
    // Standing walls would satisfy a plain count, so the breaking one is looked for by its playing
    // animation.
    EXPECT_GT(walls(true), 0) << "no wall is breaking";
    Screenshot("battle-walls-breaking");
}

TEST_F(BattleScreensTest, TheFirstTurnCoin) {
    Show(83, 1);
    ASSERT_TRUE(RunUntil([] { return DigitalVestrikStateObserver::ShowingTurnHistory(); }));
    // The toss starts after its short pause; the coin is up and spinning a second in.
    host->Run(60);
    const FirstTurnVisualization* coin = Game::Instance()->UIHolder()->FirstTurnVisualization();
    ASSERT_NE(coin, nullptr);
    bool shown = false;
    // The overlay's own node says too little, so a child active in the hierarchy is what counts as
    // shown.
    for (std::size_t i = 0; i < coin->GetNode().ChildCount(); ++i)
        shown = shown || coin->GetNode().Child(i)->ActiveInHierarchy();
    EXPECT_TRUE(shown) << "the first-turn overlay is not shown";
    Screenshot("battle-first-turn");
}

TEST_F(BattleScreensTest, BatchesBroughtTogetherDrawTheSameFramesAsOneCallAnItem) {
    Show(83, std::nullopt);
    engine::Renderer& renderer = host->GetRenderer();
    const auto frameFile = [&](const char* name) {
        const std::filesystem::path file = directory.Path() / name;
        EXPECT_TRUE(renderer.Screenshot(file.string())) << file;
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    // Frames of attacks, with tokens, hearts, effects, texts and the HUD over one another.
    for (int attack = 0; attack < 3; ++attack) {
        // The pictures are taken 4, 7 and 10 frames after the sound, so each round catches a
        // different moment of an attack.
        ASSERT_TRUE(RunUntilSound(SoundKey::UnitAttack, 4 + 3 * attack));
        const std::string batched = frameFile("batched.png");
        // Read before the second rendering, which replaces the count of the last frame.
        const int batchedCalls = renderer.DrawCallsLastFrame();
        // Only the renderer runs here and not the host, so the game does not move on and the same
        // frame is drawn again without batching.
        renderer.SetBatching(false);
        renderer.Redraw();
        renderer.RenderFrame();
        const std::string apart = frameFile("apart.png");
        // If batching had saved no calls, equal pictures would prove nothing.
        EXPECT_GT(renderer.DrawCallsLastFrame(), batchedCalls) << "attack " << attack;
        // Switched back on before the next round, whose first picture has to be a batched one.
        renderer.SetBatching(true);
        // Compared inside EXPECT_TRUE because EXPECT_EQ would print both PNG files' bytes on a
        // failure.
        EXPECT_TRUE(batched == apart) << "attack " << attack << ": the frames differ";
    }
}
