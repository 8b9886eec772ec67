#include <gtest/gtest.h>

#include "client/battle/view/BoardTemplates.h"
#include "client/battle/view/GameTokenView.h"
#include "client/battle/view/GameTokenViewAnimations.h"
#include "engine/core/Template.h"
#include "tests/client/battle/logic/BattleFixture.h"

// The tutorial's demonstration glide on the battle scene, until the next state comes.
class TutorialMovementTest : public BattleFixture {};

TEST_F(TutorialMovementTest, TheCopyGlidesAgainAndAgainUntilANewerStateAndIsThenRemoved) {
    Queue(MakeState(1));
    Open();
    ASSERT_TRUE(PlayOut());
    engine::Node& node = BoardTemplates::TokenView().Instantiate();
    engine::Handle<engine::Node> copy(node);
    GameTokenView& token = *node.GetComponent<GameTokenView>();
    const engine::Vector3 start{-2, 0, 0};
    const engine::Vector3 finish{2, 0, 0};
    Game::Instance()->StartRoutine(
        GameTokenViewAnimations::TutorialMovement(&token, start, finish, 0.5f));
    // A pause of 0.5 s, then the glide of 0.5 s, cubic ease-in-out: half way through it the
    // token is half way.
    Loop().RunFrames(30 + 15);
    EXPECT_NEAR(token.GetTransform().Position().x, 0, 0.2f);
    Loop().RunFrames(16);
    EXPECT_NEAR(token.GetTransform().Position().x, finish.x, 1e-3f);
    // It starts over after the next pause.
    Loop().RunFrames(32);
    EXPECT_LT(token.GetTransform().Position().x, 0);
    ASSERT_TRUE(copy);

    Queue(MakeState(2));
    ASSERT_TRUE(PlayOut());
    Loop().RunFrames(70);
    EXPECT_FALSE(copy);
}
