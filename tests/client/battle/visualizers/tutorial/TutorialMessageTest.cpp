/*
 * Shows tutorial bubbles on the battle HUD and checks their text fit, drawing order, motion,
 * fading and effect on input. Most tests go through Shown, which creates a bubble, shows it and
 * runs frames until it has faded in; the fading test drives Create, Show and Hide itself to look
 * at the steps between. A panel holds the shared flag MoveToken::TokenMoveTime false until its
 * fade-out ends, while a hint leaves it alone, so tests of that flag set it first.
 */
#include "client/battle/visualizers/tutorial/TutorialMessage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/ui/Locale.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Text.h"
#include "tests/client/battle/view/BattleHudFixture.h"

namespace {

// The fit test walks this list, so a new message type is covered only once it is added here.
constexpr TutorialMessageType AllTypes[] = {
    TutorialMessageType::Welcome,
    TutorialMessageType::ShowUnitDragging,
    TutorialMessageType::ShowUnitAttack,
    TutorialMessageType::RotateUnitToCaptureBothTiles,
    TutorialMessageType::ShowManaExplanation,
    TutorialMessageType::ScorePointsExplanation1,
    TutorialMessageType::ScorePointsExplanation2,
    TutorialMessageType::EndOfGameExplanation,
    TutorialMessageType::ShowSpellDragging,
};

// The bubbles on the battle HUD's real front canvas.
class TutorialMessageTest : public BattleHudFixture {
protected:
    TutorialMessage& Shown(TutorialMessageType type, engine::Vector2 position = {},
                           bool topAnchored = false) {
        TutorialMessage* message = TutorialMessage::Create();
        EXPECT_NE(message, nullptr);
        message->Show(type, position, topAnchored);
        // Thirty frames outlast the fade-in, so callers get a bubble at rest. Hiding it is left to
        // them.
        Loop().RunFrames(30);
        return *message;
    }

    // A rectangle's corners on the screen, in pixels: bottom left and top right.
    static std::pair<engine::Vector3, engine::Vector3> OnScreen(const engine::RectTransform& rect) {
        // The rectangle must lie under a canvas that has an event camera, since both are used
        // directly. Corners 0 and 2 are opposite each other, which is enough to give the width and
        // height.
        const auto corners = rect.GetWorldCorners();
        const auto* canvas = rect.GetNode().GetComponentInParent<engine::Canvas>();
        const engine::Camera& camera = *canvas->EventCamera();
        return {camera.WorldToScreenPoint(corners[0]), camera.WorldToScreenPoint(corners[2])};
    }
};

}  // namespace

// Tried as a new player on a large and a small phone: every text of every bubble, in every
// language, set at the size best fit chose, lies inside its frame, and every bubble lies on the
// screen.
TEST_F(TutorialMessageTest, EveryTextFitsItsBubbleInEveryLanguageOnLargeAndSmallScreens) {
    for (const engine::Vector2Int screen : {engine::Vector2Int{720, 1280}, {480, 854}}) {
        renderer.Resize(screen);
        // Lets the canvas follow the new screen size before any bubble is placed on it.
        Loop().RunFrames(2);
        for (const Locale::Locales locale :
             {Locale::Locales::English, Locale::Locales::Russian, Locale::Locales::Thai}) {
            Locale::SetCurrent(locale);
            for (const TutorialMessageType type : AllTypes) {
                SCOPED_TRACE(std::to_string(screen.x) + " " +
                             std::to_string(static_cast<int>(type)) + " " +
                             Locale::Translation(locale).LocaleName);
                // At the left edge, as the first drag lesson's tile is.
                TutorialMessage& message = Shown(type, {-400, 300});
                renderer.RenderFrame();
                const auto [low, high] = OnScreen(*message.Background());
                // Half a pixel of slack on each side allows for rounding in the projection.
                EXPECT_GE(low.x, -0.5f);
                EXPECT_GE(low.y, -0.5f);
                EXPECT_LE(high.x, screen.x + 0.5f);
                EXPECT_LE(high.y, screen.y + 0.5f);
                for (engine::RectTransform* frame : {message.Caption(), message.Content()}) {
                    // A bubble may leave its caption or content switched off, and then there is no
                    // frame to measure.
                    if (!frame->GetNode().ActiveInHierarchy()) continue;
                    engine::Text& text = *frame->GetNode().GetComponent<engine::Text>();
                    // A text made only of spaces, like the single space used as a blank caption,
                    // has nothing that could overflow.
                    if (text.GetText().find_first_not_of(' ') == std::string::npos) continue;
                    const auto [a, b] = OnScreen(*frame);
                    const float width = b.x - a.x;
                    const float height = b.y - a.y;
                    // The scale is screen pixels per canvas unit: a frame 300 units wide that
                    // covers 150 pixels gives 0.5. The layout then comes out in pixels and can be
                    // compared with the frame's size on the screen.
                    const engine::TextLayout& layout = text.Layout(width / frame->Width());
                    EXPECT_GT(layout.lineCount, 0) << text.GetText();
                    EXPECT_LE(layout.size.x, width + 1) << text.GetText();
                    EXPECT_LE(layout.size.y, height + 1) << text.GetText();
                }
                message.Hide();
                // Lets this bubble fade before the next type is shown.
                Loop().RunFrames(20);
            }
        }
    }
}

TEST_F(TutorialMessageTest, TheTurnBannerDrawsAboveABubble) {
    TutorialMessage& message = Shown(TutorialMessageType::Welcome);
    engine::Node& canvas = *message.GetNode().Parent();
    ASSERT_EQ(canvas.Name(), "FrontCanvas");
    // Sibling indices compare only under one parent, so the banner is looked up in the bubble's
    // own canvas. The lower index is drawn first and ends up underneath.
    const int banner = canvas.FindChild("TurnUI")->SiblingIndex();
    EXPECT_LT(message.GetNode().SiblingIndex(), banner);
}

TEST_F(TutorialMessageTest, AHintBobsTenUnitsUpAndDownEachHalfSecond) {
    TutorialMessage& message = Shown(TutorialMessageType::ShowUnitDragging, {100, 200});
    auto& rect = *message.GetComponent<engine::RectTransform>();
    float low = 1e9f;
    float high = -1e9f;
    // Seventy frames at 60 a second cover a whole cycle of half a second up and half a second
    // down, so both extremes are met.
    for (int frame = 0; frame < 70; ++frame) {
        Loop().RunFrame();
        low = std::min(low, rect.AnchoredPosition().y);
        high = std::max(high, rect.AnchoredPosition().y);
        EXPECT_NEAR(rect.AnchoredPosition().x, 100, 0.01f);
    }
    // The given position is the lowest point, not the middle: the hint moves between 200 and 200 +
    // AnimationMoveDelta.
    EXPECT_NEAR(low, 200, 0.5f);
    EXPECT_NEAR(high, 200 + TutorialMessage::AnimationMoveDelta, 0.5f);
}

TEST_F(TutorialMessageTest, APanelFadesInAndOutAndBlocksTheHandsOnlyWhileShown) {
    // Starts true, so that the false seen after Show can only come from the panel.
    MoveToken::TokenMoveTime = true;
    TutorialMessage* message = TutorialMessage::Create();
    ASSERT_NE(message, nullptr);
    auto closed = message->Show(TutorialMessageType::ShowManaExplanation, {}, false);
    ASSERT_TRUE(closed);
    EXPECT_FALSE(MoveToken::TokenMoveTime);
    // Three frames land partway through the fade, where alpha is strictly between 0 and 1.
    Loop().RunFrames(3);
    EXPECT_GT(message->Alpha(), 0);
    EXPECT_LT(message->Alpha(), 1);
    Loop().RunFrames(30);
    EXPECT_FLOAT_EQ(message->Alpha(), 1);
    message->Hide();
    Loop().RunFrames(3);
    EXPECT_LT(message->Alpha(), 1);
    EXPECT_FALSE(MoveToken::TokenMoveTime) << "blocked until the fade is over";
    Loop().RunFrames(30);
    EXPECT_TRUE(MoveToken::TokenMoveTime);
    EXPECT_TRUE(TutorialMessage::Shown().empty());
}

TEST_F(TutorialMessageTest, AHintOverTheBoardLetsThePointerThroughAndLeavesTheHandsAlone) {
    // Starts false, the opposite of the panel test, to catch a hint that would set the flag to
    // true when shown or hidden.
    MoveToken::TokenMoveTime = false;
    TutorialMessage& hint = Shown(TutorialMessageType::ShowUnitAttack);
    EXPECT_FALSE(MoveToken::TokenMoveTime) << "a hint does not hand the move over";
    EXPECT_FALSE(engine::CanvasGroup::BlocksRaycastsAt(*hint.Background()->GetNode().Parent()));
    hint.Hide();
    Loop().RunFrames(30);
    EXPECT_FALSE(MoveToken::TokenMoveTime);
}

TEST_F(TutorialMessageTest, ABlankCaptionShowsNothingOfAnEarlierOne) {
    // A bubble with a real caption comes first, so that any leftover text would be found in the
    // next one.
    TutorialMessage& mana = Shown(TutorialMessageType::ShowManaExplanation);
    mana.Hide();
    Loop().RunFrames(30);
    TutorialMessage& end = Shown(TutorialMessageType::EndOfGameExplanation);
    // The caption's node stays active, so it is the text itself, a single space, that has to
    // replace the old one.
    ASSERT_TRUE(end.Caption()->GetNode().ActiveInHierarchy());
    EXPECT_EQ(end.Caption()->GetNode().GetComponent<engine::Text>()->GetText(), " ");
}
