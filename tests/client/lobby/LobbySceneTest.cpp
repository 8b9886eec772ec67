/*
 * Loads the lobby scene in a test loop and checks what it shows and what it asks of the server.
 * The tests change the user data through udb(), step frames so that the views can follow, and then
 * read the scene's nodes back by name. Requests are read from the lists NamesAskedFor and
 * GamesAskedFor: RunUntil waits for an expected one to arrive, and Settle comes before the checks
 * that no further one was sent. State that decides how the lobby starts, such as the last game's
 * results or a game id, has to be set before LoadLobby.
 */
#include "client/lobby/LobbyScene.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "client/ui/LootSprite.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "tests/client/lobby/LobbyFixture.h"

namespace {

using namespace std::chrono_literals;

using LobbySceneTest = LobbyFixture;

// The user data here comes from the fixture, and the expected texts have to match it. The badge
// shows a level derived from the fame, while the bar and the header show the number itself: 350
// gives III and 700 gives IV.
TEST_F(LobbySceneTest, TheHeaderAndTheMainPageShowTheUserDataAndFollowItsChanges) {
    LoadLobby();
    RunUntilDrawn();
    EXPECT_EQ(TextOf(*Find("Coins").FindChild("Value")), "1250");
    EXPECT_EQ(TextOf(*Find("Essence").FindChild("Value")), "40");
    EXPECT_EQ(TextOf(*Find("Header Fame").FindChild("Value")), "350");
    EXPECT_EQ(TextOf(*Find("Fame Badge").FindChild("Level")), "III");
    EXPECT_EQ(TextOf(*Find("Fame Value").FindChild("Value")), "350");
    EXPECT_EQ(NameField().Text(), "Vestrik");
    EXPECT_EQ(Find("Avatar").GetComponent<LootSprite>()->ResourcePath(), "AVA_Default");
    EXPECT_NE(Find("Avatar").GetComponent<LootSprite>()->LootData(), nullptr);
    EXPECT_EQ(TextOf(*Find("Title").FindChild("Text")), "Lobby");

    // The changes are made on a lobby already on screen, and one frame is enough for the views to
    // follow. The fame goes from 350 to 700 so that the badge's level has to change along with the
    // number.
    udb().SetCoins(99);
    udb().SetFame(700);
    udb().SetAvatarId("AVA_Forest");
    Loop().RunFrame();
    EXPECT_EQ(TextOf(*Find("Coins").FindChild("Value")), "99");
    EXPECT_EQ(TextOf(*Find("Fame Badge").FindChild("Level")), "IV");
    EXPECT_EQ(TextOf(*Find("Fame Value").FindChild("Value")), "700");
    EXPECT_EQ(Find("Avatar").GetComponent<LootSprite>()->ResourcePath(), "AVA_Forest");
}

TEST_F(LobbySceneTest, ThePagesDrawBehindTheHeaderThroughTheMainCamera) {
    LoadLobby();
    const engine::Canvas& pages = *Lobby()->FindRoot("Canvas")->GetComponent<engine::Canvas>();
    EXPECT_EQ(pages.SortingLayerName(), C::SortingLayer_Background);
    EXPECT_EQ(pages.GetRenderMode(), engine::Canvas::RenderMode::ScreenSpaceCamera);
    // Checked before the comparison below, because two null cameras would compare equal and let a
    // missing main camera pass.
    ASSERT_NE(engine::Camera::Main(), nullptr);
    EXPECT_EQ(pages.WorldCamera(), engine::Camera::Main());
    const engine::Canvas& header = *Find("Header").GetComponent<engine::Canvas>();
    EXPECT_TRUE(header.OverrideSorting());
    EXPECT_EQ(header.SortingLayerName(), C::SortingLayer_FrontUI);

    // A dialog draws above the header.
    Click(Find("Coins Plus"));
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_EQ(OpenDialog()->Canvas()->SortingLayerName(), C::SortingLayer_FrontUI);
    // The sorting order decides only between canvases of the same layer, which is why the layer is
    // compared first: both are in the front UI layer, so the dialog needs the higher order.
    EXPECT_GT(OpenDialog()->Canvas()->SortingOrder(), header.SortingOrder());
}

// The change is read when the lobby loads, so it is set before LoadLobby. Its size gives the
// number of stars and its sign their kind: -3 makes three nodes named "Remove Star".
TEST_F(LobbySceneTest, TheLastBattlesFameChangeFliesOffTheBarOnce) {
    DataBase::LastGameResults().FameDelta = -3;
    LoadLobby();
    const auto stars = SpawnedStars();
    ASSERT_EQ(stars.size(), 3u);
    for (const engine::Node* star : stars)
        EXPECT_EQ(star->Name(), "Remove Star");
    // Showing the change also uses it up. The zero left behind is what keeps a later refresh of
    // the page from spawning the same stars again.
    EXPECT_EQ(DataBase::LastGameResults().FameDelta, 0);

    // The page shown again refreshes, with no change left to show.
    Click(Find("ICON_Deck Button"));
    Click(Find("ICON_Main Button"));
    // A fame event on top of the page switch gives the main page a second reason to refresh. The
    // count would grow past three if either refresh replayed the change.
    udb().SetFame(360);
    Loop().RunFrame();
    EXPECT_EQ(SpawnedStars().size(), 3u);
}

// An empty display name makes the lobby ask the server for a generated one: "Player#" and four
// lower-case hexadecimal digits, such as Player#3fa2.
TEST_F(LobbySceneTest, AUserWithoutANameIsGivenADefaultOneOncePerNameEvent) {
    udb().SetDisplayName("");
    LoadLobby();
    ASSERT_TRUE(RunUntil([&] { return NamesAskedFor().size() == 1; }));
    EXPECT_THAT(NamesAskedFor()[0], ::testing::MatchesRegex("Player#[0-9a-f]{4}"));
    // The generated name is only asked for, not shown: the field stays empty until the user data
    // itself carries a name.
    EXPECT_EQ(NameField().Text(), "");

    // The server has not stored a name yet: the next name event asks again.
    udb().SetDisplayName("");
    // Setting the same empty name again still counts as a name event, so a second request follows
    // although the value has not changed.
    ASSERT_TRUE(RunUntil([&] { return NamesAskedFor().size() == 2; }));
    EXPECT_THAT(NamesAskedFor()[1], ::testing::MatchesRegex("Player#[0-9a-f]{4}"));

    // A name that is not empty ends the asking. The field takes it over after a frame, and the
    // count stays at two even after Settle.
    udb().SetDisplayName("Player#3fa2");
    Loop().RunFrame();
    EXPECT_EQ(NameField().Text(), "Player#3fa2");
    Settle();
    EXPECT_EQ(NamesAskedFor().size(), 2u);
}

// Covers the three ways out of editing: leaving the field unchanged, leaving it changed and
// pressing the button, and pressing Return. The first sends nothing, the other two send one
// request each.
TEST_F(LobbySceneTest, TheAcceptButtonShowsWhileTheNameIsEditedAndSendsTheNewName) {
    LoadLobby();
    RunUntilDrawn();
    engine::Node& accept = Find("Accept Name");
    EXPECT_FALSE(accept.ActiveSelf());

    // Unchanged: leaving the field hides the button again.
    Click(Find("Name"));
    ASSERT_TRUE(NameField().IsFocused());
    EXPECT_TRUE(accept.ActiveSelf());
    // Nothing was typed, so the text still equals the stored name and there is nothing to accept.
    NameField().DeactivateInputField();
    EXPECT_FALSE(accept.ActiveSelf());

    // Changed: it stays, so the name can still be accepted.
    Click(Find("Name"));
    // Typing adds to the text already in the field, so "Vestrik" becomes "Vestrik II".
    pointer.Type(" II");
    NameField().DeactivateInputField();
    EXPECT_TRUE(accept.ActiveSelf());
    Loop().RunFrames(2);
    Click(accept);
    EXPECT_FALSE(accept.ActiveSelf());

    // Return accepts at once.
    Click(Find("Name"));
    // The field still holds the name accepted before, though the server has not confirmed it. One
    // more "I" therefore makes "Vestrik III", not "VestrikI".
    pointer.Type("I");
    pointer.PressKey(engine::Key::Return);
    EXPECT_FALSE(NameField().IsFocused());
    EXPECT_FALSE(accept.ActiveSelf());
    ASSERT_TRUE(RunUntil([&] { return NamesAskedFor().size() == 2; }));
    // Comparing the whole list checks the order too, and shows that the first, unchanged visit to
    // the field sent nothing.
    EXPECT_EQ(NamesAskedFor(), (std::vector<std::string>{"Vestrik II", "Vestrik III"}));
    // Only the server's answer changes the name.
    EXPECT_EQ(udb().DisplayName(), "Vestrik");
}

// Selecting the field is enough to hide the placeholder, before a single character is typed. The
// accept button shows at the same moment, even though the name is still empty.
TEST_F(LobbySceneTest, AnEmptyNameFieldHidesItsPlaceholderWhileSelected) {
    udb().SetDisplayName("");
    LoadLobby();
    engine::Node& placeholder = *Find("Name").FindChild("Placeholder");
    EXPECT_TRUE(placeholder.ActiveSelf());
    Click(Find("Name"));
    EXPECT_FALSE(placeholder.ActiveSelf());
    EXPECT_TRUE(Find("Accept Name").ActiveSelf());
}

TEST_F(LobbySceneTest, ThePagerShowsOnePageAndDisablesItsButton) {
    LoadLobby();
    const std::vector<std::string> buttons{"ICON_Main Button", "ICON_Deck Button",
                                           "ICON_Market Button"};
    const std::vector<std::string> pages{"Main Page", "Deck Page", "Market Page"};
    const std::vector<std::string> titles{"Lobby", "Deck", "Market"};
    // Checks the three pages together, so that a page left on beside the shown one also fails. For
    // shown = 1 the deck page alone is active, the deck button alone is disabled and the title
    // reads "Deck".
    const auto expectShown = [&](int shown) {
        SCOPED_TRACE(shown);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(Find(pages[i]).ActiveSelf(), i == shown) << pages[i];
            EXPECT_EQ(ButtonOf(buttons[i]).Interactable(), i != shown) << buttons[i];
        }
        EXPECT_EQ(TextOf(*Find("Title").FindChild("Text")), titles[shown]);
    };
    expectShown(0);
    // The lobby opens on page 0, so the order 1, 2, 0 opens each page by a click and ends where
    // the next step needs it, on the main page.
    for (int shown : {1, 2, 0}) {
        Click(Find(buttons[shown]));
        expectShown(shown);
    }
    // The page's own button is disabled: pressing it changes nothing.
    Click(Find(buttons[0]));
    expectShown(0);
}

// Leaving a page must free its textures, and coming back must load them again, while the header,
// which stays visible, keeps the very same data throughout.
TEST_F(LobbySceneTest, APageLetsItsPicturesGoWhenLeftAndHasThemBackWhenShownAgain) {
    LoadLobby();
    // The pictures of a page, or of the header, that have come in.
    const auto loaded = [](engine::Node& part) {
        std::vector<LootSprite*> pictures;
        for (LootSprite* picture : part.GetComponentsInChildren<LootSprite>(true)) {
            if (picture->LootData()) pictures.push_back(picture);
        }
        return pictures;
    };
    const auto allBack = [](const std::vector<LootSprite*>& pictures) {
        return std::all_of(pictures.begin(), pictures.end(),
                           [](LootSprite* picture) { return picture->LootData() != nullptr; });
    };
    LootSprite& fight = *Find("Fight").FindChild("Face")->GetComponent<LootSprite>();
    // Pictures load over several frames. Waiting for the fight picture and at least one header
    // picture keeps the lists below from being taken while still empty; the ten frames after it
    // let more pictures come in.
    ASSERT_TRUE(RunUntil([&] { return fight.LootData() && !loaded(Find("Header")).empty(); }));
    Loop().RunFrames(10);
    const std::vector<LootSprite*> main = loaded(Find("Main Page"));
    const std::vector<LootSprite*> header = loaded(Find("Header"));
    std::vector<LootSprite::LootDataPointer> headerData;
    for (LootSprite* picture : header)
        headerData.push_back(picture->LootData());
    // A weak pointer, so that the test does not keep the texture alive itself. It expires when the
    // last owner lets go, which is the check made after the switch to the deck.
    const std::weak_ptr<engine::Texture> fightPage = fight.LootData()->Icon[0]->texture;

    Click(Find("ICON_Deck Button"));
    // Nothing holds the main page's pictures any more: their pages are gone.
    EXPECT_TRUE(loaded(Find("Main Page")).empty());
    EXPECT_TRUE(fightPage.expired());
    // Unlike the lambda above, this picks pictures by their resource path and not by loaded data,
    // because the deck's pictures may still be on their way when the list is taken.
    const auto pictures = [](engine::Node& part) {
        std::vector<LootSprite*> named;
        for (LootSprite* picture : part.GetComponentsInChildren<LootSprite>(true)) {
            if (!picture->ResourcePath().empty()) named.push_back(picture);
        }
        return named;
    };
    const std::vector<LootSprite*> deck = pictures(Find("Deck Page"));
    // allBack is true for an empty list, so without this check a deck page with no pictures would
    // pass the wait below.
    ASSERT_FALSE(deck.empty());
    ASSERT_TRUE(RunUntil([&] { return allBack(deck); }));

    Click(Find("ICON_Main Button"));
    EXPECT_TRUE(loaded(Find("Deck Page")).empty());
    EXPECT_TRUE(RunUntil([&] { return allBack(main); }));
    // Having the data back is not enough: the image must also draw the reloaded sprite and not the
    // one let go before.
    EXPECT_EQ(fight.Image()->Sprite(), fight.LootData()->Icon[0]);
    // A second visit to the deck shows that its pictures, let go on the way back to the main page,
    // load again as well.
    Click(Find("ICON_Deck Button"));
    EXPECT_TRUE(RunUntil([&] { return allBack(deck); }));
    // The header stays as it was all along.
    for (size_t i = 0; i < header.size(); ++i)
        EXPECT_EQ(header[i]->LootData(), headerData[i]) << header[i]->GetNode().Name();
}

// The hint depends on the NRT_Viking token alone. It shows when there are at least three shards
// and the token is not gathered yet, and it hides on the deck page, where it points.
TEST_F(LobbySceneTest, TheHintPointsAtTheDeckWhileTheTutorialTokenWaitsToBeGathered) {
    struct Case {
        const char* what;
        // In the cases below the second value of a token is its shards and the third is above zero
        // once it is gathered: {3, 0} is ready to gather, {2, 0} is one shard short and {3, 1} is
        // done.
        std::vector<UserToken> owned;
        bool hint;
    };
    const std::vector<Case> cases{
        {"enough shards", {{"NRT_Viking", 3, 0}}, true},
        {"more than enough", {{"FRS_Spider", 0, 1}, {"NRT_Viking", 9, 0}}, true},
        {"too few shards", {{"NRT_Viking", 2, 0}}, false},
        {"already gathered", {{"NRT_Viking", 3, 1}}, false},
        {"another token", {{"FRS_Spider", 9, 0}}, false},
        {"no tokens", {}, false},
    };
    LoadLobby();
    engine::Node& hint = Find("Tutorial Hint");
    // The cases run one after another in the same lobby, so the hint must also go away again when
    // the tokens change from a case that shows it to one that does not.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        udb().SetOwnedTokens(c.owned);
        Loop().RunFrame();
        EXPECT_EQ(hint.ActiveSelf(), c.hint);
    }

    // The last case left the hint hidden. It has to be due again here, or its being hidden on the
    // deck page would prove nothing.
    udb().SetOwnedTokens({{"NRT_Viking", 3, 0}});
    Loop().RunFrame();
    Click(Find("ICON_Deck Button"));
    EXPECT_FALSE(hint.ActiveSelf());
    Click(Find("ICON_Market Button"));
    EXPECT_TRUE(hint.ActiveSelf());
}

TEST_F(LobbySceneTest, TheOptionsTutorialButtonStartsTheTutorialAndClosingSendsNothing) {
    LoadLobby();
    RunUntilDrawn();
    Click(Find("Options"));
    MessageView* options = OpenDialog();
    ASSERT_NE(options, nullptr);
    EXPECT_EQ(options->TitleText()->Text()->GetText(), "Settings");
    EXPECT_NE(options->GetNode().GetComponentInChildren<OptionsContentView>(), nullptr);
    ASSERT_EQ(options->Buttons().size(), 1u);
    engine::Node& tutorial = options->Buttons()[0]->GetNode();
    EXPECT_EQ(tutorial.GetComponent<ButtonWithValue>()->Value()->GetText(), "Tutorial");
    RunUntilDrawn();

    // The handle turns false once the dialog is destroyed, which a plain pointer could not tell.
    // It is taken before the click that closes the dialog.
    const engine::Handle<MessageView> first = options;
    Click(tutorial);
    Loop().RunFrame();
    EXPECT_FALSE(first);
    ASSERT_TRUE(RunUntil([&] { return GamesAskedFor().size() == 1; }));
    EXPECT_EQ(GamesAskedFor()[0], GameType::Tutorial);

    Click(Find("Options"));
    MessageView* again = OpenDialog();
    ASSERT_NE(again, nullptr);
    RunUntilDrawn();
    const engine::Handle<MessageView> second = again;
    Click(again->CloseButton()->GetNode());
    Loop().RunFrame();
    EXPECT_FALSE(second);
    // The count was already one from the tutorial button, so closing the second dialog must leave
    // it there.
    Settle();
    EXPECT_EQ(GamesAskedFor().size(), 1u);
}

TEST_F(LobbySceneTest, TheShopButtonsOpenTheirShops) {
    LoadLobby();
    RunUntilDrawn();
    for (const auto& [button, title] : std::vector<std::pair<std::string, std::string>>{
             {"Coins Plus", "Coin Shop"}, {"Essence Plus", "Essence Shop"}}) {
        // Each shop is closed at the end of its round, so the dialog found in the next round is
        // the new shop and not the one before.
        Click(Find(button));
        MessageView* shop = OpenDialog();
        ASSERT_NE(shop, nullptr) << button;
        EXPECT_EQ(shop->TitleText()->Text()->GetText(), title);
        EXPECT_TRUE(shop->Buttons().empty());
        RunUntilDrawn();
        Click(shop->CloseButton()->GetNode());
        Loop().RunFrame();
    }
}

TEST_F(LobbySceneTest, TheFightButtonAsksForABattleOnceAndStaysDisabled) {
    // Filled in so that the clearing can be seen: pressing Fight must reset the player id and the
    // coins of the last battle at once, before the server answers.
    DataBase::LastGameResults() = {"player", GameEndReason::Won, {}, 30, 12};
    LoadLobby();
    RunUntilDrawn();
    Click(Find("Fight"));
    EXPECT_FALSE(ButtonOf("Fight").Interactable());
    EXPECT_EQ(DataBase::LastGameResults().PlayerId, "");
    EXPECT_EQ(DataBase::LastGameResults().CoinsAmount, 0);
    EXPECT_EQ(FightSoundsPlaying(), 1);
    Loop().RunFrames(2);
    // The button is still disabled, so this second press must not send another request. The list
    // compared at the end would otherwise hold two games.
    Click(Find("Fight"));
    ASSERT_TRUE(RunUntil([&] { return GamesAskedFor().size() == 1; }));
    Settle();
    EXPECT_EQ(GamesAskedFor(), std::vector<GameType>{GameType::Normal});
}

TEST_F(LobbySceneTest, AUserWithACurrentGameLeavesForTheBattleLoadingScreen) {
    // Both scenes are registered before the lobby loads, because a user who is already in a game
    // is sent on without any click, and the scenes are looked up by name.
    engine::SceneManager::Register(LoadingScene::SceneName, LoadingScene::Build);
    engine::SceneManager::Register(GameLoadingScreen::SceneName, GameLoadingScreen::Build);
    udb().SetGameId("6f0c1d2e-8a3b-4c5d-9e6f-0a1b2c3d4e5f");
    LoadLobby();
    ASSERT_TRUE(RunUntil([] { return Lobby() == nullptr; }));
    EXPECT_NE(engine::SceneManager::GetSceneByName(GameLoadingScreen::SceneName), nullptr);
}

// The server's way of saying "no game" is an id of zeros, which is not an empty string and so has
// to be recognised as such.
TEST_F(LobbySceneTest, TheAllZeroGameIdIsNoGame) {
    // Registered although it must not open: the lobby could then really leave, and the missing
    // scene below shows that it chose to stay.
    engine::SceneManager::Register(GameLoadingScreen::SceneName, GameLoadingScreen::Build);
    udb().SetGameId("00000000-0000-0000-0000-000000000000");
    LoadLobby();
    Loop().RunFrames(5);
    EXPECT_NE(Lobby(), nullptr);
    EXPECT_EQ(engine::SceneManager::GetSceneByName(GameLoadingScreen::SceneName), nullptr);
}

// The main page as a player sees it, in each language, and the options opened from it.
TEST_F(LobbySceneTest, Screenshots) {
    udb().SetDisplayName("Vestrik");
    udb().SetCoins(12480);
    udb().SetEssence(365);
    udb().SetFame(420);
    LoadLobby();
    for (const auto& [locale, name] :
         std::vector<std::pair<Locale::Locales, std::string>>{{Locale::Locales::English, "en"},
                                                              {Locale::Locales::Russian, "ru"},
                                                              {Locale::Locales::Thai, "th"}}) {
        // Setting the locale does not redraw anything by itself; the event after it makes the
        // texts already on screen look themselves up again. The expected texts are fetched after
        // the switch, so they are in the new language too.
        Locale::SetCurrent(locale);
        Localized::FireLocaleChanged();
        RunUntilDrawn();
        Screenshot("lobby-" + name, {"12480", "365", "III", "Vestrik", *Locale::Find("MainScreen"),
                                     *Locale::Find("Fight"), "420", "100", "1000"});
    }
    // The locale is shared static state, so it is put back to English before the options are
    // opened.
    Locale::SetCurrent(Locale::Locales::English);
    Localized::FireLocaleChanged();
    Click(Find("Options"));
    RunUntilDrawn();
    Screenshot("lobby-options", {Locale::Settings(), Locale::Music(), Locale::Sound(),
                                 Locale::Language(), Locale::PrivacyPolicy(), Locale::Tutorial()});
}

// Every part of the lobby stays on the screen, and the blocks of the main page keep apart, on a
// phone held sideways, on a tall one and in a wide desktop window.
TEST_F(LobbySceneTest, TheLayoutHoldsOnOtherScreens) {
    LoadLobby();
    for (const engine::Vector2Int size :
         {engine::Vector2Int{1280, 600}, {1200, 700}, {720, 1560}, {720, 1280}}) {
        SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
        // The lobby is loaded once and then resized, so the layout has to adapt in place, from
        // sideways to tall, and not just come out right when built.
        renderer.Resize(size);
        RunUntilDrawn();
        // Turns a node's world corners into a screen rectangle. Corners 0 and 2 are opposite each
        // other, lower left and upper right, so their difference is the width and height.
        const auto screenRect = [&](std::string_view name) {
            const auto corners =
                Find(name).GetComponent<engine::RectTransform>()->GetWorldCorners();
            const engine::Camera& camera = *engine::Camera::Main();
            const engine::Vector3 a = camera.WorldToScreenPoint(corners[0]);
            const engine::Vector3 b = camera.WorldToScreenPoint(corners[2]);
            return engine::Rect{a.x, a.y, b.x - a.x, b.y - a.y};
        };
        // Listed from the bottom of the screen to the top, since y grows upwards here. Each block
        // must start no lower than the top of the one before it, so the order of the names
        // matters.
        const std::vector<std::string> column{
            "ICON_Main Button", "Fight", "Chest Slot 0", "Fame Step 1", "Fame Bar",
            "Fame Value",       "Name",  "Avatar",       "Title",       "Header"};
        // Carries the top edge of the block just checked. With half a pixel of tolerance, a block
        // whose top is at 300 lets the next one start at 299.5 or higher.
        float below = -1;
        for (const std::string& name : column) {
            const engine::Rect r = screenRect(name);
            EXPECT_GE(r.x, -0.5f) << name;
            EXPECT_LE(r.XMax(), static_cast<float>(size.x) + 0.5f) << name;
            EXPECT_GE(r.y, below - 0.5f) << name << " overlaps the block below it";
            EXPECT_LE(r.YMax(), static_cast<float>(size.y) + 0.5f) << name;
            below = r.YMax();
        }
        // The header's controls, each whole on the screen; from left to right the fame (badge
        // over bar), each currency (plate and plus) and the options, clear of each other.
        const std::vector<std::vector<const char*>> groups{{"Fame Badge", "Header Fame"},
                                                           {"Coins", "Coins Plus"},
                                                           {"Essence", "Essence Plus"},
                                                           {"Options"}};
        float left = -0.5f;
        for (const auto& group : groups) {
            // The right edge is gathered apart from the left one, so members of a group may
            // overlap sideways, as the badge over its bar does, and only the next group has to
            // clear them both.
            float right = left;
            for (const char* name : group) {
                const engine::Rect r = screenRect(name);
                EXPECT_GE(r.x, left) << name << " overlaps what is left of it or leaves the screen";
                EXPECT_LE(r.XMax(), static_cast<float>(size.x) + 0.5f) << name;
                EXPECT_GE(r.y, -0.5f) << name;
                EXPECT_LE(r.YMax(), static_cast<float>(size.y) + 0.5f) << name;
                // The half pixel of tolerance is taken off here: a group ending at x = 200 lets
                // the next one start from 199.5.
                right = std::max(right, r.XMax() - 0.5f);
            }
            left = right;
        }
    }
}

}  // namespace
