// The main page's chest slots against the fake server: their looks, unlocking, the open-now
// dialog, the countdown, the chest just won dropping in, and opening.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "client/lobby/ui/ChestPanel.h"
#include "client/lobby/ui/ForceOpenChestContentView.h"
#include "client/scenes/MessageScreen.h"
#include "protocol/packets/lobby/NotificationChestOpened.h"
#include "protocol/packets/lobby/RequestOpenChest.h"
#include "protocol/packets/lobby/RequestUnlockChest.h"
#include "tests/client/lobby/LobbyFixture.h"

namespace {

class ChestsPanelTest : public LobbyFixture {
protected:
    // The index must be that of an existing slot, 0 to 3, because the result of the search is
    // dereferenced.
    static ChestPanel& Slot(int i) {
        return *Find("Chest Slot " + std::to_string(i)).GetComponentInChildren<ChestPanel>();
    }
    // Searches the whole subtree of the slot, so the part may lie at any depth, but it must exist
    // under that name.
    static engine::Node& Part(int slot, std::string_view name) {
        return *Find("Chest Slot " + std::to_string(slot)).FindInChildren(name);
    }
    static bool Shown(int slot, std::string_view name) { return Part(slot, name).ActiveSelf(); }
    // The tappable plate is a direct child of the numbered slot node and is itself named without a
    // number.
    static engine::Button& Plate(int slot) {
        return *Find("Chest Slot " + std::to_string(slot))
                    .FindChild("Chest Slot")
                    ->GetComponent<engine::Button>();
    }
    // Compares the art by its resource path, which tells the three slot backgrounds apart without
    // looking at pixels.
    static std::string Background(int slot) {
        return Find("Chest Slot " + std::to_string(slot))
            .FindChild("Chest Slot")
            ->GetComponent<LootSprite>()
            ->ResourcePath();
    }
    static std::string Text(int slot, std::string_view name) {
        return Part(slot, name).GetComponent<engine::Text>()->GetText();
    }
    static MessageView* OpenDialog() {
        return engine::SceneManager::FindObjectOfType<MessageView>();
    }
    // With no dialog open this gives a marker text, so a wrong state shows up as a failed
    // comparison and not as a null dereference.
    static std::string DialogPrice() {
        auto* content = engine::SceneManager::FindObjectOfType<ForceOpenChestContentView>();
        return content ? content->ButtonWithValue()->Value()->GetText() : "<no dialog>";
    }
    // Reads the dialog's own countdown, which the tests compare with the counter on the slot.
    static std::string DialogCounter() {
        auto* content = engine::SceneManager::FindObjectOfType<ForceOpenChestContentView>();
        return content ? content->CounterLabel()->Text()->GetText() : "<no dialog>";
    }
};

TEST_F(ChestsPanelTest, EachChestTakesItsLook) {
    // One row of the look table: the chest put into the first slot and what the slot must then
    // show. A missing chest stands for no chest list at all, while the rows with an empty or
    // all-zero id send a list with one entry.
    struct Case {
        const char* what;
        std::optional<Chest> chest;
        const char* shown;  // "empty", "locked", "unlocking" or "unlocked"
        bool tutorialHint;
        const char* duration;  // the locked look's unlock hours, none when hidden
    };
    // The rows run one after another in the same lobby, so each also proves that the look of the
    // row before is fully undone. The row with -5 seconds has an end before the server's now: the
    // chest still says it is locked and unlocking, yet the slot must look unlocked.
    const std::vector<Case> cases{
        {"no chest", std::nullopt, "empty", false, nullptr},
        {"empty id", MakeChest("", ChestType::Gold, true), "empty", false, nullptr},
        {"all-zero id", MakeChest("00000000-0000-0000-0000-000000000000", ChestType::Gold, true),
         "empty", false, nullptr},
        {"locked wooden", MakeChest("a", ChestType::Wooden, true), "locked", false, "3h"},
        {"locked gold", MakeChest("a", ChestType::Gold, true), "locked", false, "24h"},
        // A tutorial chest has no unlock hours: no duration, and no crash.
        {"locked tutorial", MakeChest("a", ChestType::Tutorial, true), "locked", false, nullptr},
        {"unlocking", MakeChest("a", ChestType::Silver, true, true, 3600), "unlocking", false,
         nullptr},
        {"unlocking, the end passed", MakeChest("a", ChestType::Silver, true, true, -5), "unlocked",
         false, nullptr},
        {"unlocked bronze", MakeChest("a", ChestType::Bronze, false), "unlocked", false, nullptr},
        {"unlocked tutorial", MakeChest("a", ChestType::Tutorial, false), "unlocked", true,
         nullptr},
    };
    LoadLobby();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Either a list with the one chest or no list. The frame that follows delivers the change
        // to the panel.
        udb().SetChests(c.chest ? std::optional(std::vector<Chest>{*c.chest}) : std::nullopt);
        Loop().RunFrame();
        const std::string look = c.shown;
        // These five checks together ensure that the parts of different looks are never shown at
        // once: a filled slot shows its chest and just one of the three state parts.
        EXPECT_EQ(Shown(0, "Empty Place"), look == "empty");
        EXPECT_EQ(Shown(0, "Chest"), look != "empty");
        EXPECT_EQ(Shown(0, "Unlock"), look == "locked");
        EXPECT_EQ(Shown(0, "Unlocking"), look == "unlocking");
        EXPECT_EQ(Shown(0, "Open"), look == "unlocked");
        EXPECT_EQ(Shown(0, "Open Hint"), c.tutorialHint);
        EXPECT_EQ(Plate(0).Interactable(), look != "empty");
        // A chest that is unlocking still counts as locked. Both end when its time has passed,
        // even if the stored chest has not changed.
        EXPECT_EQ(Slot(0).Locked(), look == "locked" || look == "unlocking");
        EXPECT_EQ(Slot(0).Unlocking(), look == "unlocking");
        // Empty and locked slots share the normal background; the other two looks have their own.
        const std::string background = look == "unlocking"  ? "art/lobby/ChestSlot_Unlocking"
                                       : look == "unlocked" ? "art/lobby/ChestSlot_Unlocked"
                                                            : "art/lobby/ChestSlot_Normal";
        EXPECT_EQ(Background(0), background);
        if (look == "locked") {
            // The duration is checked for the locked look alone, as its part matters in no other.
            EXPECT_EQ(Shown(0, "Duration"), c.duration != nullptr);
            if (c.duration) EXPECT_EQ(Text(0, "Duration"), c.duration);
        }
        // MakeChest gives each chest fame level II, which is the numeral expected here.
        if (look != "empty") EXPECT_EQ(Text(0, "Level"), "II");
        // The other slots stay empty.
        EXPECT_TRUE(Shown(3, "Empty Place"));
    }
}

TEST_F(ChestsPanelTest, ChestsBeyondTheSlotsAreNotShown) {
    LoadLobby();
    std::vector<Chest> chests;
    // Five chests for four slots.
    for (const char* id : {"a", "b", "c", "d", "e"})
        chests.push_back(MakeChest(id, ChestType::Wooden, true));
    udb().SetChests(chests);
    Loop().RunFrame();
    // Slots take the chests in list order, slot 0 the first and slot 3 the fourth; the fifth gets
    // none.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(Slot(i).Chest()->Id, chests[static_cast<size_t>(i)].Id);
    }
    // Searches the scenes directly because the fixture's own Find reports a failure when a node is
    // absent, and absence is what is expected here.
    EXPECT_EQ(engine::SceneManager::Find("Chest Slot 4"), nullptr);
}

TEST_F(ChestsPanelTest, TappingALockedChestUnlocksItUnlessAnotherIsUnlocking) {
    LoadLobby();
    RunUntilDrawn();
    udb().SetChests(std::vector<Chest>{MakeChest("first", ChestType::Wooden, true),
                                       MakeChest("second", ChestType::Bronze, true)});
    Loop().RunFrame();
    Click(Plate(0).GetNode());
    // The tap disables the plate at once, before any answer, so a second tap cannot send the
    // request again. It becomes tappable once the changed chests arrive.
    EXPECT_FALSE(Plate(0).Interactable());
    // The request travels over a real connection, so the test waits for it in real time and not
    // for a fixed number of frames.
    ASSERT_TRUE(RunUntil([&] { return Sent<RequestUnlockChest>().size() == 1; }));
    EXPECT_EQ(Sent<RequestUnlockChest>()[0].Id, "first");

    // The server's answer: the first unlocks, so the second only offers open-now at its full
    // price of 8 hours at 0.25 essence a minute.
    udb().SetChests(std::vector<Chest>{MakeChest("first", ChestType::Wooden, true, true, 3 * 3600),
                                       MakeChest("second", ChestType::Bronze, true)});
    Loop().RunFrame();
    EXPECT_TRUE(Plate(0).Interactable());
    Click(Plate(1).GetNode());
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_EQ(OpenDialog()->TitleText()->Text()->GetText(), "Bronze Chest");
    // 8 hours are 480 minutes, and 480 * 0.25 = 120.
    EXPECT_EQ(DialogPrice(), "120");
    EXPECT_EQ(DialogCounter(), "8:00:00");
    // Gives a wrongly sent second unlock request time to arrive. Without the wait the count below
    // would pass simply because the packet was still on its way.
    Settle();
    EXPECT_EQ(Sent<RequestUnlockChest>().size(), 1u);
}

TEST_F(ChestsPanelTest, TheCountdownAndTheOpenDialogTickTogetherAndEndInTheUnlockedLook) {
    LoadLobby();
    RunUntilDrawn();
    // The device's clock runs on meanwhile: the seconds are left out.
    const auto minutes = [](const std::string& clock) { return clock.substr(0, clock.size() - 2); };
    // The 40 extra seconds keep the clock within the same minute, and the price at the same step,
    // while the test itself takes some real time.
    udb().SetChests(std::vector<Chest>{MakeChest("a", ChestType::Gold, true, true, 3 * 3600 + 40)});
    Loop().RunFrame();
    EXPECT_EQ(minutes(Text(0, "Counter")), "3:00:");
    // 10840 seconds are about 180.7 minutes, which at 0.25 each make about 45.2 essence. The price
    // is rounded up to a whole 46.
    EXPECT_EQ(Text(0, "Price"), "46");
    Click(Plate(0).GetNode());
    ASSERT_NE(OpenDialog(), nullptr);
    EXPECT_EQ(DialogPrice(), "46");
    EXPECT_EQ(minutes(DialogCounter()), "3:00:");

    // The server's clock moves on: both move in the same frame.
    DataBase::SetTimeCorrection(DataBase::TimeCorrection() + 3 * 3600);
    Loop().RunFrame();
    EXPECT_EQ(minutes(Text(0, "Counter")), "0:00:");
    // Some 40 seconds are left, worth about 0.17 essence, and rounding up makes the lowest price
    // 1.
    EXPECT_EQ(Text(0, "Price"), "1");
    EXPECT_EQ(DialogPrice(), "1");
    // Here the seconds are compared too, since both labels were drawn in the same frame.
    EXPECT_EQ(DialogCounter(), Text(0, "Counter"));

    // Run out: the unlocked look at once, the price left at its last value.
    DataBase::SetTimeCorrection(DataBase::TimeCorrection() + 41);
    // 41 seconds are more than the 40 that were left, so the end has passed however fast the test
    // ran.
    Loop().RunFrame();
    // No new chest data was set: the look changes from the clock alone, without waiting for the
    // server.
    EXPECT_TRUE(Shown(0, "Open"));
    EXPECT_FALSE(Slot(0).Unlocking());
    EXPECT_EQ(Text(0, "Price"), "1");
}

TEST_F(ChestsPanelTest, ASlotThatIsEmptiedWhileUnlockingStaysEmpty) {
    LoadLobby();
    udb().SetChests(std::vector<Chest>{MakeChest("a", ChestType::Wooden, true, true, 10)});
    Loop().RunFrame();
    // The same unlock end but an empty id, so the slot must drop the countdown it was running.
    udb().SetChests(std::vector<Chest>{MakeChest("", ChestType::Wooden, true, true, 10)});
    Loop().RunFrame();
    // Goes past the old end by about 10 seconds. A countdown left over from the first chest would
    // now switch the slot to the unlocked look.
    DataBase::SetTimeCorrection(DataBase::TimeCorrection() + 20);
    Loop().RunFrames(3);
    EXPECT_TRUE(Shown(0, "Empty Place"));
    EXPECT_FALSE(Shown(0, "Open"));
    EXPECT_FALSE(Plate(0).Interactable());
}

TEST_F(ChestsPanelTest, TheChestJustWonDropsInOnce) {
    LoadLobby();
    const Chest won = MakeChest("won", ChestType::Silver, true);
    // The won chest is recorded before the chest list is set, so that the panel finds it when it
    // draws the slot.
    DataBase::LastGameResults().Chest = won;
    udb().SetChests(std::vector<Chest>{won});
    Loop().RunFrames(2);
    engine::Node& image = Part(0, "Chest");
    const float start = image.GetTransform().LocalPosition().y;
    // 22 is the height at which the chest comes to rest, as the checks after the drop show.
    EXPECT_GT(start, 22 + 300.0f) << "the chest starts high above its place";
    // The record of the won chest is emptied as soon as the drop has begun, which keeps a later
    // redraw from starting it again.
    EXPECT_TRUE(DataBase::LastGameResults().Chest.Id.empty());
    Loop().RunFrames(200);
    // The tolerances leave room for the last small steps of the animation.
    EXPECT_NEAR(image.GetTransform().LocalPosition().y, 22, 0.5f);
    EXPECT_NEAR(image.GetTransform().LocalScale().x, 1, 0.01f);

    // The same list again, now with no won chest on record: the image must stay at its place and
    // not jump back up.
    udb().SetChests(std::vector<Chest>{won});
    Loop().RunFrames(2);
    EXPECT_NEAR(image.GetTransform().LocalPosition().y, 22, 0.5f);
}

TEST_F(ChestsPanelTest, AnUnlockedChestOpensFromAShakingCopyOfItsSlot) {
    LoadLobby();
    RunUntilDrawn();
    udb().SetChests(std::vector<Chest>{MakeChest("ready", ChestType::Bronze, false)});
    Loop().RunFrame();
    Click(Plate(0).GetNode());
    EXPECT_FALSE(Plate(0).Interactable());
    engine::Node* copy = engine::SceneManager::Find("Chest Slot Opening");
    ASSERT_NE(copy, nullptr);
    // The slot's own plate serves as the reference for the copy's movement.
    const float x0 = Plate(0).GetNode().GetTransform().Position().x;
    ASSERT_TRUE(RunUntil([&] { return Sent<RequestOpenChest>().size() == 1; }));
    EXPECT_EQ(Sent<RequestOpenChest>()[0].Id, "ready");
    // The chest is already unlocked, so the request does not ask for a forced opening.
    EXPECT_FALSE(Sent<RequestOpenChest>()[0].Force);
    Loop().RunFrames(20);
    // Compared after 20 frames, when the copy must have left the position of the original.
    EXPECT_NE(copy->GetTransform().Position().x, x0) << "the copy does not shake";

    NotificationChestOpened opened;
    opened.ChestType = ChestType::Bronze;
    opened.Id = "ready";
    opened.Reward = {{"FRS_Boar", false, 0, 0}, {"", false, 40, 0}};
    server.Push(std::string(NotificationChestOpened::PacketName),
                Json<NotificationChestOpened>::Write(opened));
    // The notification leads to the app flow being asked to show the opening. The recording flow
    // stores the chest type and the rewards and so lets the test read them.
    ASSERT_TRUE(RunUntil([&] { return flow.chestOpenings.size() == 1; }));
    EXPECT_EQ(flow.chestOpenings[0].first, ChestType::Bronze);
    // Both rewards are passed on, the one with a token id and the one without.
    EXPECT_EQ(flow.chestOpenings[0].second.size(), 2u);
    Loop().RunFrame();
    // The copy lives until the opening starts and is gone a frame later.
    EXPECT_EQ(engine::SceneManager::Find("Chest Slot Opening"), nullptr);
}

// An unknown chest: the server refuses, the server-error message says so and the slot keeps
// the chest.
TEST_F(ChestsPanelTest, ARefusedOpeningShowsTheServerErrorAndKeepsTheChest) {
    MessageScreen::Register();
    LoadLobby();
    RunUntilDrawn();
    udb().SetChests(std::vector<Chest>{MakeChest("unknown", ChestType::Wooden, false)});
    Loop().RunFrame();
    Click(Plate(0).GetNode());
    ASSERT_TRUE(RunUntil([&] { return Sent<RequestOpenChest>().size() == 1; }));
    NotificationChestOpened refused;
    // A refusal comes as the same notification with another status, so the handler has to look at
    // the status before it treats the chest as opened.
    refused.Status = NotificationStatus::NotFound;
    refused.Id = "unknown";
    server.Push(std::string(NotificationChestOpened::PacketName),
                Json<NotificationChestOpened>::Write(refused));
    ASSERT_TRUE(RunUntil([&] { return MessageScreen::Instance() != nullptr; }));
    // Checks the text key and not the wording, which depends on the language.
    EXPECT_EQ(MessageScreen::Message().TextKey, "Server_Error");
    EXPECT_TRUE(flow.chestOpenings.empty());
    // The chest is still in its slot because the refusal did not touch the user's chest list.
    EXPECT_EQ(Slot(0).Chest()->Id, "unknown");
}

}  // namespace
