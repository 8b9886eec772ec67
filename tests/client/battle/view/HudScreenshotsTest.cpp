/*
 * Sets up a whole battle screen and takes named pictures of it, each with the texts expected on
 * it. The constructor builds the board, hands, skins, panels and timer, and waits for the pictures
 * to load. A test then changes one thing, such as a drag, a turn, an end screen or the language,
 * steps enough frames for it to appear, settles and takes the picture. The language and the grid's
 * map are shared static state, so the destructor puts them back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "client/assets/ResourcesCache.h"
#include "client/battle/view/EndGameUI.h"
#include "client/battle/view/EndTurnTimer.h"
#include "client/battle/view/MapScaler.h"
#include "client/battle/view/PlayerUI.h"
#include "client/battle/view/TimerSun.h"
#include "client/battle/view/TurnUI.h"
#include "client/ui/Locale.h"
#include "client/ui/Localized.h"
#include "client/ui/OwnerMarks.h"
#include "tests/client/battle/view/BattleHudFixture.h"

namespace {

// The battle's HUD drawn over a small board of the Northerners' tiles with the local player's
// tokens in the hand, for the pictures in docs/screens.
class HudScreenshotsTest : public BattleHudFixture {
protected:
    HudScreenshotsTest() {
        map = &MapScaler::AddTo(TestScene(), *engine::Camera::Main());
        mapRoot = &map->GetNode();
        // Set before the board is built and cleared again in the destructor, so the grid is not
        // left pointing at this test's map.
        Sticking::UpdateDelta(mapRoot);
        std::vector<TileSpec> tiles;
        // Tiles are added row by row from the lowest, so the index is (y + 1) * 3 + (x + 1). The
        // centre is 4, Me owns {1, -1}, which is 2, and Them owns {-1, 1}, which is 6.
        for (int y = -1; y <= 1; ++y)
            for (int x = -1; x <= 1; ++x)
                tiles.push_back({{x, y}, x == -1 && y == 1 ? Them : x == 1 && y == -1 ? Me : ""});
        // The order matters: 0 to 3 are the local player's and 4 to 6 the opponent's, and the
        // loops below rely on these indices.
        std::vector<TokenSpec> tokens{{Me, 1 | 4}, {Me, 16},  {Me, 1 | 64, 4}, {Me, 1},
                                      {Them, 1},   {Them, 4}, {Them, 16}};
        std::vector<PlayersTurn> turns;
        // These five tiles form a cross around the centre. Corner tiles such as 0 are left out,
        // and so are shaded during the drag of token 0.
        for (int tile : {1, 3, 4, 5, 7})
            turns.push_back({0, tile, false});
        SetUpBoard(tiles, tokens, turns);
        for (size_t i = 0; i < tiles.size(); ++i) {
            // The data may arrive after the tile is gone. A handle can be tested for that inside
            // the callback, where a plain reference could not, and the owner is captured by value
            // for the same reason.
            engine::Handle<Tile> tile = &TileView(static_cast<int>(i));
            const std::string owner = tiles[i].owner;
            ResourcesCache::Instance().ContinueWithResource<TileData>(
                "TILE_Northerners", [tile, owner](std::shared_ptr<const TileData> data) {
                    if (!tile) return;
                    tile->SetData(std::move(data));
                    tile->SetPlayerId(owner, true);
                });
        }
        const char* skins[] = {"NRT_Spearman", "NRT_Viking", "NRT_Shieldmaiden", "NRT_Axeman",
                               "FRS_Boar",     "FRS_Owl",    "FRS_Thornling"};
        for (int i = 0; i < 7; ++i)
            Token(i).TokenView().SetSkin(skins[i]);
        for (int i = 4; i < 7; ++i) {
            // Takes the opponent's places 0, 1/6 and 2/6 of the line, and the slot marker is moved
            // along with each token.
            Token(i).GetTransform().SetPosition(hands->GetTokenPosition(Them, (i - 4) / 6.0f));
            Token(i).GetTransform().SetLocalScale({0.45f, 0.45f, 1});
            engine::Node& marker = *game->Runtime().TokenShadowAt(i);
            marker.GetTransform().SetPosition(Token(i).GetTransform().Position());
            marker.GetTransform().SetLocalScale({0.45f, 0.45f, 1});
        }
        // The tile data comes through the callback above, so the loop has to run before the board
        // can be drawn with it.
        EXPECT_TRUE(RunUntil([&] { return TileView(0).Data() && TileView(0).Data()->Playable(); }));
        PlayerUI& mine = *hud->PlayersUI()[0];
        PlayerUI& theirs = *hud->PlayersUI()[1];
        // Turned off before the ids are set, because Panels() expects the plain names.
        mine.DisablePlayerNameLocalization();
        theirs.DisablePlayerNameLocalization();
        mine.SetPlayerId(Me);
        theirs.SetPlayerId(Them);
        // These four counters are the "4", "3", "2" and "1" in Panels(); change them together.
        mine.UpdateScoreUI(4);
        theirs.UpdateScoreUI(3);
        mine.UpdateManaCountUI(2);
        theirs.UpdateManaCountUI(1);
        AppFlowTurn(Me, 22, 30, false);
        EXPECT_TRUE(RunUntil(AllPicturesLoaded));
        Loop().RunFrames(2);
        // The board fitted between the hands, as the map synchroniser fits it.
        map->UpdateMapScale();
        Loop().RunFrames(150);
    }
    ~HudScreenshotsTest() override {
        Locale::SetCurrent(Locale::Locales::English);
        Sticking::UpdateDelta(nullptr);
    }

    static void AppFlowTurn(const char* player, int remaining, int total, bool panic) {
        TimerSun::Sync(player, remaining, total, panic);
    }
    // The panels' names and counters, which every picture of the battle shows.
    static ShownTexts::Expected Panels() { return {"Me", "Them", "4", "3", "2", "1"}; }
    // The list is taken by value, so adding to it leaves the caller's own list as it was.
    static ShownTexts::Expected With(ShownTexts::Expected texts,
                                     std::initializer_list<std::string> more) {
        for (const std::string& text : more)
            texts.push_back(text);
        return texts;
    }
    MapScaler* map = nullptr;

    // A change may ask for new pictures, so a screenshot waits for them and then for two more
    // frames to have them drawn.
    void Settle() {
        EXPECT_TRUE(RunUntil(AllPicturesLoaded));
        Loop().RunFrames(2);
    }
    // The amounts depend on the result: a win gives 25 coins, 12 fame and a silver chest, a draw 5
    // coins and no fame, a defeat 5 coins and -8. The texts expected in TheEndScreens repeat these
    // numbers.
    void ShowEnd(GameEndReason reason) {
        GameEndedInfo info;
        info.PlayerId = Me;
        info.Reason = reason;
        info.CoinsAmount = reason == GameEndReason::Won ? 25 : 5;
        info.FameDelta = reason == GameEndReason::Won ? 12 : reason == GameEndReason::Draw ? 0 : -8;
        if (reason == GameEndReason::Won) {
            info.Chest.Id = "0f0e0d0c-0000-0000-0000-000000000001";
            info.Chest.ChestType = ChestType::Silver;
        }
        hud->EndGameUI()->Show(info);
        Loop().RunFrames(70);
        Settle();
    }
};

TEST_F(HudScreenshotsTest, ATokenDraggedOverAnAllowedTileWithTheOthersShaded) {
    pointer.Press(TokenPoint(0));
    // The press gets a frame of its own before the pointer moves.
    Loop().RunFrame();
    // Off the centre but still over tile 4, so the picture shows the token being dragged and not
    // yet placed.
    pointer.Move(ScreenOf(TileCentre(4) + engine::Vector3(0.3f, -0.2f, 0)));
    Loop().RunFrames(10);
    EXPECT_TRUE(TileView(0).Shaded());
    EXPECT_FALSE(TileView(4).Shaded());
    Settle();
    Screenshot("battle-drag", Panels());
    pointer.Release(ScreenOf(TileCentre(4)));
    Loop().RunFrames(40);
    // Stops here if the control did not open, since the next picture is of it.
    ASSERT_TRUE(Rotate().IsVisible());
    Settle();
    Screenshot("battle-rotate", Panels());
}

TEST_F(HudScreenshotsTest, TheTimerInPanicAndTheOpponentsBanner) {
    AppFlowTurn(Me, 5, 30, true);
    Loop().RunFrames(40);
    Settle();
    Screenshot("battle-panic", With(Panels(), {"5"}));
    AppFlowTurn(Them, 30, 30, false);
    // AppFlowTurn changes only the sun timer, so the panels' moving marks are switched by hand to
    // match the turn.
    hud->PlayersUI()[0]->SetPlayerMoving(false);
    hud->PlayersUI()[1]->SetPlayerMoving(true);
    hud->TurnUI()->StartRoutine(hud->TurnUI()->Show(Them, false));
    Loop().RunFrames(60);
    Settle();
    Screenshot("battle-opponent-turn", With(Panels(), {Locale::Enemy_Turn()}));
}

TEST_F(HudScreenshotsTest, TheEndScreens) {
    ShowEnd(GameEndReason::Won);
    Screenshot("battle-end-victory",
               {Locale::Victory(), "25", "12", Locale::SilverChest(), Locale::Ok()});
    // The same end screen is shown again without being closed, so each result must replace the
    // texts and chest of the one before.
    ShowEnd(GameEndReason::Defeat);
    Screenshot("battle-end-defeat", {Locale::Defeat(), "5", "-8", Locale::Ok()});
    ShowEnd(GameEndReason::Draw);
    Screenshot("battle-end-draw", {Locale::Draw(), "5", Locale::Ok()});
}

TEST_F(HudScreenshotsTest, TheHudInRussianAndThaiAndTheOwnerMarks) {
    hud->TurnUI()->StartRoutine(hud->TurnUI()->Show(Me, false));
    Locale::SetCurrent(Locale::Locales::Russian);
    // Sent after SetCurrent, so that a text refreshed by it reads the new language.
    Localized::FireLocaleChanged();
    Loop().RunFrames(40);
    Settle();
    Screenshot("battle-hud-ru", With(Panels(), {"Ваш ход"}));
    Locale::SetCurrent(Locale::Locales::Thai);
    Localized::FireLocaleChanged();
    hud->TurnUI()->StartRoutine(hud->TurnUI()->Show(Them, true));
    Loop().RunFrames(40);
    Settle();
    // Looked up while Thai is current, so the expected text is the Thai one.
    Screenshot("battle-hud-th", With(Panels(), {Locale::Turn_Skip()}));
    Locale::SetCurrent(Locale::Locales::English);
    Localized::FireLocaleChanged();
    OwnerMarks::SetOn(true);
    Loop().RunFrames(80);
    Settle();
    Screenshot("battle-owner-marks", Panels());
}

}  // namespace
