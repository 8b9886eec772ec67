/*
 * Checks how change events scheduled on UdbMonitor reach their subscribers. Scheduling marks a
 * kind as pending, and running a frame on the fixture's loop delivers it. Handlers write their
 * names into one shared list, so its order and length show what was raised and when. The last test
 * looks instead at the node that carries the monitor.
 */
#include "client/data/UdbMonitor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/engine/core/EngineFixture.h"

namespace {

using Kind = UdbMonitor::ChangeEvent;

class UdbMonitorTest : public EngineFixture {
protected:
    // The name is recorded before the extra action runs, so an action that reads the list's size
    // already counts its own call.
    void Listen(engine::Event<>& event, std::string name, std::function<void()> also = {}) {
        _subscriptions.push_back(event.Subscribe([this, name, also] {
            seen.push_back(name);
            if (also) also();
        }));
    }

    std::vector<std::string> seen;

private:
    // Declared after the list the callbacks write to, and so destroyed before it.
    std::vector<engine::Subscription> _subscriptions;
};

TEST_F(UdbMonitorTest, DeliversOncePerKindAtTheEndOfTheFrameInFixedOrder) {
    Listen(UdbMonitor::QuestsChanged(), "Quests");
    Listen(UdbMonitor::ValuesChanged(), "Values");
    Listen(UdbMonitor::GameChanged(), "Game");
    UdbMonitor::ScheduleEvent(Kind::Quests);
    UdbMonitor::ScheduleEvent(Kind::Values);
    UdbMonitor::ScheduleEvent(Kind::Values);
    UdbMonitor::ScheduleEvent(Kind::Values);
    UdbMonitor::ScheduleEvent(Kind::Game);
    EXPECT_TRUE(seen.empty()) << "nothing is raised by scheduling itself";
    Loop().RunFrame();
    // Neither the order of scheduling nor that of subscribing decides this, since both began with
    // Quests.
    EXPECT_EQ(seen, (std::vector<std::string>{"Game", "Values", "Quests"}));
    Loop().RunFrame();
    EXPECT_EQ(seen.size(), 3u) << "a delivered event is not raised again";
}

TEST_F(UdbMonitorTest, ChangesMadeByHandlersAreDeliveredInThisPassOrTheNext) {
    Listen(UdbMonitor::GameChanged(), "Game", [] { UdbMonitor::ScheduleEvent(Kind::Values); });
    Listen(UdbMonitor::ValuesChanged(), "Values", [this] {
        // The size is 2 just on the first Values call, after Game and Values. Without this limit
        // the two handlers would schedule each other in every frame.
        if (seen.size() == 2) UdbMonitor::ScheduleEvent(Kind::Game);
    });
    UdbMonitor::ScheduleEvent(Kind::Game);
    Loop().RunFrame();
    // A later kind joins the same pass.
    EXPECT_EQ(seen, (std::vector<std::string>{"Game", "Values"}));
    // An earlier kind is not lost: it comes with the next frame.
    Loop().RunFrame();
    EXPECT_EQ(seen, (std::vector<std::string>{"Game", "Values", "Game", "Values"}));
}

TEST_F(UdbMonitorTest, PendingEventsAreClearedWithoutSubscribers) {
    UdbMonitor::ScheduleEvent(Kind::Chests);
    // This frame uses up the pending event with nobody listening, so the later subscriber must not
    // receive it.
    Loop().RunFrame();
    Listen(UdbMonitor::ChestsChanged(), "Chests");
    Loop().RunFrame();
    EXPECT_TRUE(seen.empty());
}

TEST_F(UdbMonitorTest, TheMonitorLivesOnOnePersistentObject) {
    UdbMonitor::ScheduleEvent(Kind::Name);
    UdbMonitor::ScheduleEvent(Kind::Deck);
    engine::Node* node = engine::SceneManager::Find("UdbMonitor");
    ASSERT_NE(node, nullptr);
    EXPECT_TRUE(node->GetScene()->Persistent());
    engine::SceneManager::Load("Test");  // a single load replaces every other scene
    Loop().RunFrames(3);
    EXPECT_EQ(engine::SceneManager::Find("UdbMonitor"), node);
}

}  // namespace
