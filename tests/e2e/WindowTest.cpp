// The game in a real window on a display, as a player on a desktop has it: the window opens,
// the lobby comes, and when the window is made smaller from outside, as a player drags its
// border, the lobby is laid out again for it. Without a display these tests are skipped; the
// test command runs them under a virtual X server and requires the display there.

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "app/host/GameHost.h"
#include "client/data/DataBase.h"
#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/ShownTexts.h"
#include "tests/support/RealTimeFrames.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using namespace std::chrono_literals;

class WindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::getenv("DISPLAY")) {
            if (std::getenv("VESTRIK_REQUIRE_DISPLAY"))
                FAIL() << "a display was required, and there is none";
            GTEST_SKIP() << "no display";
        }
        GameHost::Options options;
        options.size = {720, 1280};
        options.virtualClock = true;
        options.dataDirectory = directory.Path();
        options.localGame.TutorialCompleted = true;
        host = std::make_unique<GameHost>(options);
        ASSERT_NE(host->GetRenderer().Window(), nullptr);
    }

    bool RunUntil(const std::function<bool()>& done) {
        return RealTimeFrames::RunUntil([this] { host->RunFrame(); }, done, 60s,
                                        RealTimeFrames::NoPause);
    }

    // Where a node's rectangle is on the screen, in pixels from the bottom left.
    static engine::Rect OnScreen(std::string_view name) {
        const engine::Node* node = engine::SceneManager::Find(name);
        EXPECT_NE(node, nullptr) << name;
        if (!node) return {};
        const auto corners = node->GetComponent<engine::RectTransform>()->GetWorldCorners();
        const engine::Camera& camera = *engine::Camera::Main();
        const engine::Vector3 a = camera.WorldToScreenPoint(corners[0]);
        const engine::Vector3 b = camera.WorldToScreenPoint(corners[2]);
        return {a.x, a.y, b.x - a.x, b.y - a.y};
    }

    TemporaryDirectory directory;
    std::unique_ptr<GameHost> host;
};

TEST_F(WindowTest, TheLobbyIsLaidOutAgainWhenTheWindowIsMadeSmaller) {
    ASSERT_TRUE(RunUntil([] { return engine::SceneManager::GetSceneByName("Lobby") != nullptr; }));
    SDL_Window* window = host->GetRenderer().Window();
    int width = 0;
    int height = 0;
    SDL_GetWindowSize(window, &width, &height);
    EXPECT_EQ(width, 720);
    EXPECT_EQ(height, 1280);

    // The display resizes the window: the game hears of it through its events.
    SDL_SetWindowSize(window, 1200, 700);
    ASSERT_TRUE(RunUntil([] { return engine::Screen::Width() == 1200; }));
    EXPECT_EQ(engine::Screen::Height(), 700);
    host->Run(30);

    const Udb& user = *DataBase::Udb();
    ShownTexts::ExpectReadable({std::to_string(user.Coins()), std::to_string(user.Essence())});
    const engine::Rect options = OnScreen("Options");
    EXPECT_GE(options.x, OnScreen("Essence Plus").XMax()) << "the options overlap the essence";
    EXPECT_LE(options.XMax(), 1200.5f) << "the options leave the window";
    EXPECT_LE(options.YMax(), 700.5f) << "the options leave the window";
    EXPECT_GE(OnScreen("Fame Badge").x, -0.5f);
}

}  // namespace
