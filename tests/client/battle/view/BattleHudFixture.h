#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "client/battle/logic/Game.h"
#include "client/battle/view/BoardTemplates.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/Hands.h"
#include "client/battle/view/MoveToken.h"
#include "client/battle/view/RotateTokenUI.h"
#include "client/battle/view/Sticking.h"
#include "client/battle/view/Tile.h"
#include "client/battle/view/TileData.h"
#include "client/battle/view/UIHolder.h"
#include "client/data/DataBase.h"
#include "client/net/ClientConfigurator.h"
#include "client/net/LPClient.h"
#include "engine/core/Node.h"
#include "engine/render/Camera.h"
#include "protocol/model/State.h"
#include "tests/client/net/FakeGameServer.h"
#include "tests/client/ui/DialogFixture.h"
#include "tests/support/RealTimeFrames.h"

// The battle scene's HUD and input as the battle builds them, on a headless 720 x 1280 screen:
// the HUD and the hands under the battle's root, a battle controller that takes no states of
// its own (the test sets them), a small board of tile views and the local player's tokens in
// the hand, all reached through the real pointer path.
class BattleHudFixture : public DialogFixture {
protected:
    static constexpr const char* Me = "11111111-1111-1111-1111-111111111111";
    static constexpr const char* Them = "22222222-2222-2222-2222-222222222222";

    BattleHudFixture() {
        DataBase::SetUdb(std::make_unique<Udb>(Me));
        battle = &TestScene().AddRoot("Battle");
        hud = &UIHolder::Build(*battle);
        hands = &Hands::Build(*battle, *hud);
        auto controller = engine::Node::Create("Controller");
        Game& made = controller->AddComponent<Game>();
        made.SetEnabled(false);
        made.SetCamera(engine::Camera::Main());
        made.SetUIHolder(hud);
        made.SetHands(hands);
        battle->AddChild(std::move(controller));
        game = &made;
        Loop().RunFrames(2);
    }
    ~BattleHudFixture() override {
        LPClient::Disconnect();
        Loop().RunFrame();
    }

    struct TileSpec {
        engine::Vector2Int cell;
        std::string owner;
        bool playable = true;
    };
    struct TokenSpec {
        std::string owner;
        int arrows = 0;
        int walls = 0;
    };

    // The state and its views: tile and token ids are the indexes of the lists.
    void SetUpBoard(const std::vector<TileSpec>& tiles, const std::vector<TokenSpec>& tokens,
                    std::vector<PlayersTurn> turns) {
        State state;
        state.GameId = "game";
        state.PlayerState.Players = {{Me, "Me", 0, "AVA_Default"}, {Them, "Them", 0, "AVA_Forest"}};
        state.PlayerState.CurrentPlayerId = Me;
        state.PlayerState.AvailableTurns = std::move(turns);
        for (const TileSpec& spec : tiles) {
            TileState tile;
            tile.CellIndex = {spec.cell.x, spec.cell.y};
            tile.PlayerId = spec.owner;
            tile.Playable = spec.playable;
            tile.PrefabId = "TILE_Northerners";
            state.MapState.Tiles.push_back(tile);
        }
        for (const TokenSpec& spec : tokens) {
            TokenState token;
            token.LDBTokenId = "NRT_Spearman";
            token.PlayerId = spec.owner;
            token.Arrows = spec.arrows;
            token.Walls = spec.walls;
            token.Health = 2;
            token.MaxHealth = 2;
            state.TokensState.Tokens.push_back(token);
        }
        game->SetCurrentState(state);
        GameRuntime& runtime = game->Runtime();
        for (size_t i = 0; i < tiles.size(); ++i) {
            Tile& tile = *BoardTemplates::Tile()
                              .Instantiate(mapRoot ? mapRoot : battle)
                              .GetComponent<Tile>();
            tile.SetRuntimeId(static_cast<int>(i));
            tile.SetData(std::make_shared<TileData>("TILE_Northerners", tiles[i].playable,
                                                    TileData::Frames{}, TileData::Frames{}, nullptr,
                                                    nullptr));
            tile.SetCellIndex(tiles[i].cell);
            tile.SetPlayerId(tiles[i].owner);
            runtime.TileInstances.emplace_back(&tile);
        }
        hands->UpdateTokenLines();
        for (size_t i = 0; i < tokens.size(); ++i) {
            auto& token =
                *BoardTemplates::TokenView().Instantiate(battle).GetComponent<GameTokenView>();
            token.RuntimeId = static_cast<int>(i);
            token.PlayerId = tokens[i].owner;
            token.TokenView().SetBasement("BAS_Default", DirectionMask(tokens[i].arrows),
                                          DirectionMask(tokens[i].walls), false, false);
            token.GetTransform().SetPosition(
                hands->GetTokenPosition(tokens[i].owner, static_cast<float>(i) / 6));
            token.GetTransform().SetLocalScale({0.6f, 0.6f, 1});
            engine::Handle<engine::Node> marker;
            hands->CastTokenShadow(marker, tokens[i].arrows, tokens[i].walls);
            if (marker) {
                marker->GetTransform().SetPosition(token.GetTransform().Position());
                marker->GetTransform().SetLocalScale({0.6f, 0.6f, 1});
            }
            runtime.TokenShadowInstances.push_back(marker);
            runtime.TokenInstances.emplace_back(&token);
        }
        MoveToken::TokenMoveTime = true;
        Loop().RunFrames(2);
    }

    GameTokenView& Token(int id) { return *game->Runtime().TokenAt(id); }
    Tile& TileView(int id) { return *game->Runtime().TileAt(id); }
    RotateTokenUI& Rotate() { return *hud->RotateTokenUI(); }

    static engine::Vector2 ScreenOf(engine::Vector3 world) {
        const engine::Vector3 screen = engine::Camera::Main()->WorldToScreenPoint(world);
        return {screen.x, screen.y};
    }
    static engine::Vector3 WorldOf(const engine::Component& component) {
        return component.GetTransform().Position();
    }
    // The token's own place on the screen: the middle of its touch area.
    engine::Vector2 TokenPoint(int id) {
        return ScreenOf(WorldOf(Token(id)) + engine::Vector3(0, 0.2f, 0));
    }
    engine::Vector3 TileCentre(int id) { return WorldOf(TileView(id)); }

    // Presses the token, moves the pointer to the world point in steps over a few frames and
    // releases it there.
    void DragTokenTo(int id, engine::Vector3 world, int steps = 6) {
        const engine::Vector2 from = TokenPoint(id);
        const engine::Vector2 to = ScreenOf(world);
        pointer.Press(from);
        Loop().RunFrame();
        for (int i = 1; i <= steps; ++i) {
            pointer.Move(from + (to - from) * (static_cast<float>(i) / steps));
            Loop().RunFrame();
        }
        pointer.Release(to);
        Loop().RunFrame();
    }
    void Tap(engine::Vector2 screen) {
        pointer.Press(screen);
        Loop().RunFrame();
        pointer.Release(screen);
        Loop().RunFrame();
    }
    void ClickButton(const char* name) {
        engine::Node* button = Rotate().GetNode().FindInChildren(name);
        ASSERT_NE(button, nullptr) << name;
        Tap(ScreenOf(button->GetTransform().Position()));
    }

    // The real connection to a fake game server, to see what the battle sends.
    void Connect() {
        storage.settings->Set(ClientConfigurator::ServerUrlKey, server.BaseUrl());
        LPClient::Connect(ClientConfigurator::Instance());
        ASSERT_TRUE(RunUntil([&] { return !server.Requests("/packet").empty(); }));
    }
    bool RunUntil(const std::function<bool()>& done) {
        using namespace std::chrono_literals;
        return RealTimeFrames::RunUntil(Loop(), done, 20s);
    }
    // Every packet the server has taken, after a few more polls so that nothing is on its way.
    std::vector<FakeGameServer::Packet> Sent() {
        const size_t polls = server.Requests("/packet").size();
        EXPECT_TRUE(RunUntil([&] { return server.Requests("/packet").size() >= polls + 3; }));
        return server.Received();
    }

    FakeGameServer server;
    engine::Node* battle = nullptr;
    // The map root the tiles go under, when a test fits the board to the screen.
    engine::Node* mapRoot = nullptr;
    UIHolder* hud = nullptr;
    Hands* hands = nullptr;
    Game* game = nullptr;
};
