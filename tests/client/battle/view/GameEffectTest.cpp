/*
 * Takes board effects from the pool and follows each one until its node is inactive again. A test
 * instantiates a template, gets the component on the node and steps the frame loop. The death
 * effect is taken twice, to check that reuse starts it afresh, and the score badge is filled in
 * before its rise is stepped.
 */
#include "client/battle/view/GameEffect.h"

#include <gtest/gtest.h>

#include "brask/pooling/Pool.h"
#include "client/battle/view/BoardTemplates.h"
#include "client/battle/view/ScoreEffect.h"
#include "tests/client/battle/view/BoardFixture.h"

class GameEffectTest : public BoardFixture {
protected:
    // Runs before the base fixture is destroyed, so the pooled nodes are dropped while it still
    // exists and the next test's pool counts start from nothing.
    ~GameEffectTest() override { brask::Pool::Cleanup(); }
};

TEST_F(GameEffectTest, AnEffectPlaysItsSoundAndAnimationOnceEachTimeAndGoesBackToThePool) {
    engine::Node& first = brask::Pool::Instantiate(BoardTemplates::DeathEffect());
    GameEffect& effect = *first.GetComponent<GameEffect>();
    EXPECT_EQ(Playing(SoundKey::UnitDeath), 1);
    auto wait = effect.Wait();
    EXPECT_TRUE(wait.keepWaiting());
    RunUntil([&] { return !wait.keepWaiting(); });
    // Once the animation is over the effect goes back to the pool.
    Loop().RunFrames(2);
    EXPECT_FALSE(first.ActiveSelf());
    EXPECT_EQ(brask::Pool::GetPool(BoardTemplates::DeathEffect()).size(), 1u);

    // Taken again, it is the same object, playing from the start.
    const int playing = Playing(SoundKey::UnitDeath);
    engine::Node& again = brask::Pool::Instantiate(BoardTemplates::DeathEffect());
    EXPECT_EQ(&again, &first);
    // Checked as a rise of one, because the first play may still be counted.
    EXPECT_EQ(Playing(SoundKey::UnitDeath), playing + 1);
    EXPECT_TRUE(effect.Wait().keepWaiting());
    // The drop ring is silent: the token's own sound plays with it.
    brask::Pool::Instantiate(BoardTemplates::DropEffect());
    EXPECT_EQ(Playing(SoundKey::DropUnit), 0);
}

TEST_F(GameEffectTest, TheScoreBadgeShowsThePointsAndAvatarInThePlayersColourAndRisesAway) {
    engine::Node& node = brask::Pool::Instantiate(BoardTemplates::ScoreEffect());
    ScoreEffect& badge = *node.GetComponent<ScoreEffect>();
    const engine::Color red{1, 94 / 255.0f, 94 / 255.0f, 1};
    badge.Initialze(-3, "AVA_Default", red);
    EXPECT_EQ(badge.GetParts().scoreDelta->GetText(), "-3");
    // Filled in a second time without leaving the pool: the new points must replace the -3.
    badge.Initialze(12, "AVA_Default", red);
    EXPECT_EQ(badge.GetParts().scoreDelta->GetText(), "12");
    EXPECT_EQ(badge.GetParts().avatar->ResourcePath(), "AVA_Default");
    ASSERT_FALSE(badge.GetParts().colorable.empty());
    for (const auto& sprite : badge.GetParts().colorable)
        EXPECT_EQ(sprite->Color(), red);
    engine::Node& body = *node.FindChild("Body");
    Loop().RunFrames(30);
    EXPECT_GT(body.GetTransform().LocalPosition().y, 0.2f);
    // With the 30 frames above this makes 90, by which time the badge must be inactive.
    Loop().RunFrames(60);
    EXPECT_FALSE(node.ActiveSelf());
}
