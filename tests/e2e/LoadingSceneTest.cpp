// The loading screen on its own over the lobby's background: one screen shared by its users,
// the bar's smoothing and the fades, and its picture for the docs.
#include "client/scenes/LoadingScene.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>

#include "client/scenes/Dummy.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "tests/client/ui/DialogFixture.h"

namespace {

// Runs the loading scene in the dialog fixture's loop, without a whole game host. Show starts a
// routine that awaits LoadingScene::Show and raises a flag when it returns, so a test can tell a
// call that has ended from a screen that is merely there. Each Show needs its own Hide, and the
// screen unloads after the last one. Progress is shared static state that drives the bar, and a
// test may set it while the screen is still coming in.
class LoadingSceneTest : public DialogFixture {
protected:
    LoadingSceneTest() {
        // The scene is loaded by name, so its builder has to be known before the first Show.
        engine::SceneManager::Register(LoadingScene::SceneName, LoadingScene::Build);
    }

    // Shows the screen as a user of it; true once the call has ended.
    std::shared_ptr<bool> Show(bool skipFade) {
        auto ended = std::make_shared<bool>(false);
        // The lambda captures nothing and takes its values as parameters: those are copied into
        // the coroutine, while captures would die with the temporary lambda at the first
        // suspension.
        Dummy::Instance().StartRoutine(
            [](bool skip, std::shared_ptr<bool> done) -> engine::Routine {
                co_await LoadingScene::Show(skip);
                *done = true;
            }(skipFade, ended));
        return ended;
    }

    static float Alpha() {
        return LoadingScene::Instance()->GetNode().GetComponent<engine::CanvasGroup>()->Alpha();
    }
};

TEST_F(LoadingSceneTest, UsersShareOneScreenThatFadesOutAfterTheLastHasLetItGo) {
    const auto first = Show(false);
    ASSERT_TRUE(Loop().RunUntil([&] { return *first; }, 120));
    EXPECT_FLOAT_EQ(Alpha(), 1);
    const auto second = Show(false);
    Loop().RunFrame();
    EXPECT_TRUE(*second) << "a later user waits for nothing";
    EXPECT_EQ(engine::SceneManager::SceneCount(), 2u) << "a second screen was loaded";

    LoadingScene::Hide();
    // The fade that follows the last Hide fits into these 90 frames, so a screen that had started
    // to go would show it.
    Loop().RunFrames(90);
    EXPECT_FLOAT_EQ(Alpha(), 1) << "the screen went while still in use";
    LoadingScene::Hide();
    Loop().RunFrames(30);
    EXPECT_LT(Alpha(), 0.6f);
    // The screen's second child grows while the screen fades.
    EXPECT_GT(LoadingScene::Instance()->GetNode().Child(1)->GetTransform().LocalScale().x, 1.1f);
    ASSERT_TRUE(Loop().RunUntil([] { return !LoadingScene::Instance(); }, 60));
    EXPECT_FALSE(engine::SceneManager::GetSceneByName(LoadingScene::SceneName));

    // The next user loads a fresh screen.
    const auto third = Show(true);
    // With skipFade the call ends within ten frames, while the screen is still mostly transparent.
    ASSERT_TRUE(Loop().RunUntil([&] { return *third; }, 10));
    EXPECT_LT(Alpha(), 0.5f) << "skipFade waits for the fade";
}

TEST_F(LoadingSceneTest, ItsArtIsLetGoWhileNoScreenShows) {
    const auto shown = Show(true);
    ASSERT_TRUE(Loop().RunUntil([&] { return *shown; }, 10));
    const engine::Node& art = *LoadingScene::Instance()->GetNode().FindInChildren("Art");
    // Held by reference, so that the loop below sees the sprite once it is set.
    const auto& sprite = art.GetComponent<engine::Image>()->Sprite();
    // The picture is drawn on the asset workers.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!sprite && std::chrono::steady_clock::now() < deadline)
        Loop().RunFrame();
    ASSERT_TRUE(sprite);
    // A weak pointer watches the texture without keeping it alive.
    const std::weak_ptr<const engine::Texture> page = sprite->texture;

    LoadingScene::Hide();
    ASSERT_TRUE(Loop().RunUntil([] { return !LoadingScene::Instance(); }, 120));
    Loop().RunFrame();
    EXPECT_TRUE(page.expired()) << "the loading screen's art outlived it";
}

TEST_F(LoadingSceneTest, TheBarFollowsTheProgressSmoothlyAndHidesWithoutOne) {
    const auto shown = Show(true);
    ASSERT_TRUE(Loop().RunUntil([&] { return *shown; }, 10));
    engine::Node& bar = *LoadingScene::Instance()->GetNode().FindInChildren("ProgressBg");
    Loop().RunFrame();
    EXPECT_FALSE(bar.ActiveSelf()) << "no progress shows no bar";

    LoadingScene::Progress() = 0.8f;
    Loop().RunFrames(15);  // one smoothing time
    EXPECT_TRUE(bar.ActiveSelf());
    const float early = LoadingScene::Instance()->FillAmount();
    EXPECT_GT(early, 0.3f);
    // The bounds tell a bar on its way from one that has hardly started or has jumped to 0.8.
    EXPECT_LT(early, 0.65f);
    Loop().RunFrames(120);
    EXPECT_NEAR(LoadingScene::Instance()->FillAmount(), 0.8f, 0.005f);

    LoadingScene::Progress().reset();
    Loop().RunFrame();
    EXPECT_FALSE(bar.ActiveSelf());
    EXPECT_EQ(LoadingScene::Instance()->FillAmount(), 0);
}

TEST_F(LoadingSceneTest, TheScreenWithItsBarPartlyFilled) {
    const auto shown = Show(false);
    LoadingScene::Progress() = 0.6f;
    ASSERT_TRUE(Loop().RunUntil([&] { return *shown; }, 120));
    RunUntilDrawn();
    // Gives the smoothed bar time to come to rest near 0.6.
    Loop().RunFrames(60);
    Screenshot("loading", {Locale::Loading()});
}

}  // namespace
