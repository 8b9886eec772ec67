#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/logic/BattleSound.h"
#include "client/battle/logic/Game.h"
#include "client/data/DataBase.h"
#include "client/sound/GameAudioMixer.h"
#include "client/sound/SoundController.h"
#include "client/ui/Locale.h"
#include "engine/audio/AudioDevice.h"
#include "engine/core/SceneManager.h"
#include "engine/render/SortingLayers.h"
#include "protocol/model/C.h"
#include "protocol/model/StateWithHistory.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/client/TestStorage.h"

// The battle scene of the game on a fresh engine with fresh settings, for the user "me" in the
// battle "g": states go into the game-state queue, the scene loads as the loading screen loads it,
// and every battle sound is written down in order.
class BattleFixture : protected TestStorage, public EngineFixture {
protected:
    static constexpr const char* Me = "me";
    static constexpr const char* Opponent = "them";
    static constexpr const char* GameId = "g";

    BattleFixture() {
        engine::AudioDevice::Close();
        Locale::SetCurrent(Locale::Locales::English);
        engine::SortingLayers::Set({C::SortingLayers.begin(), C::SortingLayers.end()});
        SoundController::Create({}, GameAudioMixer::Create());
        auto udb = std::make_unique<Udb>(Me);
        udb->SetGameId(GameId);
        DataBase::SetUdb(std::move(udb));
        engine::SceneManager::Register(Game::SceneName, Game::Build);
        _sounds = BattleSound::Played().Subscribe([this](SoundKey key) { sounds.push_back(key); });
    }
    ~BattleFixture() override { engine::SortingLayers::Set({}); }

    // A board of `width` × 2 playable tiles, the first crowned, two players with `tokens` units
    // each in the hand.
    static StateWithHistory MakeState(int turn, int width = 3, int tokens = 2) {
        StateWithHistory sh;
        State& s = sh.State;
        s.GameId = GameId;
        s.CurrentTurn = turn;
        for (int y = 0; y < 2; ++y) {
            for (int x = 0; x < width; ++x) {
                TileState tile;
                tile.CellIndex = {x, y};
                tile.PrefabId = "TILE_Northerners";
                tile.Playable = true;
                tile.Crown = x == 0 && y == 0;
                s.MapState.Tiles.push_back(tile);
            }
        }
        s.PlayerState.Players = {{Me, "Me", 0, "AVA_Default"}, {Opponent, "Them", 0, "AVA_Forest"}};
        s.PlayerState.FirstPlayerId = Me;
        s.PlayerState.CurrentPlayerId = Me;
        for (int i = 0; i < 2 * tokens; ++i) {
            TokenState token;
            token.LDBTokenId = "NRT_Spearman";
            token.PlayerId = i < tokens ? Me : Opponent;
            token.Arrows = 1;
            token.Health = token.MaxHealth = 2;
            s.TokensState.Tokens.push_back(token);
        }
        return sh;
    }

    static HistoryItem Item(std::string kind, HistoryItemData data = {}) {
        return {std::move(kind), std::move(data)};
    }

    static void Queue(StateWithHistory sh) { DataBase::Gdb().States.push_back(std::move(sh)); }

    // Loads the battle scene as the loading screen does and waits for the controller.
    void Open() {
        engine::SceneManager::Load(Game::SceneName, engine::LoadSceneMode::Additive);
        for (int frame = 0; frame < 10 && !Game::Instance(); ++frame)
            Loop().RunFrame();
        ASSERT_NE(Game::Instance(), nullptr);
    }

    // Runs frames until the controller is idle with nothing queued, for at most that much real
    // time (the looks of tiles load on workers); false when it never got there.
    bool PlayOut(std::chrono::seconds limit = std::chrono::seconds(20)) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (std::chrono::steady_clock::now() < deadline) {
            Loop().RunFrame();
            if (Idle()) return true;
        }
        return false;
    }

    static bool Idle() {
        const Game* game = Game::Instance();
        return game && game->HasCurrentState() && !game->ShowingHistory() &&
               DataBase::Gdb().States.empty();
    }

    std::vector<SoundKey> sounds;

private:
    engine::Subscription _sounds;
};
