/*
 * Checks the displays that write a number into a label and, for fame, also move a bar, light stars
 * and send stars flying. Each display is built by hand from nodes under a canvas and driven
 * through SetValue(); the results are read back from the texts, anchors, fills and spawned nodes.
 * The label and header displays write on a change, so their tests disturb the label or the bar
 * between two calls to see whether it is written again. The main fame display has a larger
 * fixture, which hands over the parts and keeps pointers to them for the checks.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/data/DataBase.h"
#include "client/lobby/ui/FameHeaderDisplay.h"
#include "client/lobby/ui/FameMainDisplay.h"
#include "client/lobby/ui/TextValueDisplay.h"
#include "engine/core/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/client/TestStorage.h"

namespace {

// Gives each test a canvas to hang its nodes on; root is the canvas's node and belongs to the test
// scene.
class ValueDisplaysTest : public EngineFixture {
protected:
    ValueDisplaysTest() {
        auto& canvas = TestScene().AddRoot("Canvas").AddComponent<engine::Canvas>();
        root = &canvas.GetNode();
    }

    engine::RectTransform& Rect(engine::Node& parent, const std::string& name,
                                engine::Vector2 size) {
        auto& rect = parent.AddChild(name).AddComponent<engine::RectTransform>();
        rect.SetSizeDelta(size);
        return rect;
    }

    TestStorage storage;
    engine::Node* root = nullptr;
};

TEST_F(ValueDisplaysTest, AValueIsWrittenOnlyWhenTheValueOrTheProgressChanges) {
    engine::Node& node = Rect(*root, "Coins", {100, 40}).GetNode();
    auto& text = node.AddComponent<engine::Text>();
    auto& display = node.AddComponent<TextValueDisplay>();

    display.SetValue(1250, 0);
    EXPECT_EQ(text.GetText(), "1250");
    // Anything else written into the label shows whether the display touched it again.
    text.SetText("untouched");
    display.SetValue(1250, 0);
    EXPECT_EQ(text.GetText(), "untouched");
    // The number is the same, but the progress went from 0 to 0.5, and that alone makes the
    // display write again.
    display.SetValue(1250, 0.5f);
    EXPECT_EQ(text.GetText(), "1250");
    display.SetValue(-3, 0.5f);
    EXPECT_EQ(text.GetText(), "-3");
}

TEST_F(ValueDisplaysTest, TheHeaderFameBarEndsAtTheProgressAndKeepsItsLeftEdge) {
    engine::RectTransform& track = Rect(*root, "Track", {200, 20});
    engine::RectTransform& bar = Rect(track.GetNode(), "Bar", {0, 0});
    // The bar starts stretched over the whole track with no size of its own, so from here on its
    // width comes from its anchors alone.
    bar.SetAnchors({0, 0}, {1, 1});
    engine::Node& label = Rect(*root, "Fame", {100, 40}).GetNode();
    auto& text = label.AddComponent<engine::Text>();
    auto& display = label.AddComponent<FameHeaderDisplay>();
    display.SetBar(&bar);

    display.SetValue(420, 0.3f);
    EXPECT_EQ(text.GetText(), "420");
    EXPECT_FLOAT_EQ(bar.AnchorMin().x, 0);
    EXPECT_FLOAT_EQ(bar.AnchorMax().x, 0.3f);
    EXPECT_FLOAT_EQ(bar.AnchorMax().y, 1);
    Loop().RunFrame();
    // The track is 200 wide, and 0.3 of that is 60.
    EXPECT_FLOAT_EQ(bar.Width(), 60);

    // Unchanged: the bar is left where it was put meanwhile.
    bar.SetAnchorMax({0.9f, 1});
    display.SetValue(420, 0.3f);
    EXPECT_FLOAT_EQ(bar.AnchorMax().x, 0.9f);
    display.SetValue(420, 0.75f);
    EXPECT_FLOAT_EQ(bar.AnchorMax().x, 0.75f);
}

// The main page's fame: two fills, five stars, four step texts and a spawn area.
class FameMainDisplayTest : public ValueDisplaysTest {
protected:
    FameMainDisplayTest() {
        Ldb ldb;
        // Four steps divide fame into five levels, 0 to 4, hence the five stars and four step
        // texts built below.
        ldb.Consts.FameSteps = {100, 300, 600, 1000};
        DataBase::SetLdb(ldb);

        engine::Node& node = Rect(*root, "Fame", {600, 200}).GetNode();
        FameMainDisplay::Parts parts;
        parts.value = &Rect(node, "Value", {200, 40}).GetNode().AddComponent<engine::Text>();
        bar = &Rect(node, "Bar", {600, 36}).GetNode().AddComponent<engine::Image>();
        glow = &Rect(node, "Glow", {600, 36}).GetNode().AddComponent<engine::Image>();
        parts.bar = bar;
        parts.image = glow;
        for (int i = 0; i < 5; ++i)
            parts.stars.push_back(&Rect(node, "Star", {72, 72}).GetNode());
        for (int i = 0; i < 4; ++i) {
            parts.fameLevelValues.push_back(
                &Rect(node, "Step", {96, 48}).GetNode().AddComponent<engine::Text>());
        }
        spawnArea = &Rect(node, "Spawn Area", {600, 160});
        // With the pivot in the lower left corner, a spawned star's local position runs from 0 to
        // 600 across and 0 to 160 up, which the range checks in the tests rely on.
        spawnArea->SetPivot({0, 0});
        parts.starsSpawnArea = spawnArea;
        // The display gets pointers to templates that are members of the fixture, so they stay
        // valid for the whole test.
        parts.addStarTemplate = &addStar;
        parts.removeStarTemplate = &removeStar;
        display = &node.AddComponent<FameMainDisplay>();
        display->SetParts(parts);
        stars = parts.stars;
        steps = parts.fameLevelValues;
        value = parts.value;
        Loop().RunFrame();
    }

    static void BuildStar(engine::Node& root) {
        root.AddComponent<engine::RectTransform>().SetSizeDelta({48, 48});
        root.AddComponent<engine::CanvasGroup>();
    }

    // Looks at the direct children of the spawn area. Both templates build the same star, so the
    // name alone tells won stars from lost ones.
    std::vector<engine::Node*> Spawned(const std::string& name) const {
        std::vector<engine::Node*> found;
        for (size_t i = 0; i < spawnArea->GetNode().ChildCount(); ++i) {
            engine::Node* child = spawnArea->GetNode().Child(i);
            if (child->Name() == name) found.push_back(child);
        }
        return found;
    }

    const engine::Template addStar{"Add Star", BuildStar};
    const engine::Template removeStar{"Remove Star", BuildStar};
    FameMainDisplay* display = nullptr;
    engine::Image* bar = nullptr;
    engine::Image* glow = nullptr;
    engine::RectTransform* spawnArea = nullptr;
    engine::Handle<engine::Text> value;
    std::vector<engine::Handle<engine::Node>> stars;
    std::vector<engine::Handle<engine::Text>> steps;
};

TEST_F(FameMainDisplayTest, TheFillAndTheStarsFollowTheLevelAndTheProgress) {
    struct Case {
        int level;
        float progress;
        float fill;
        int starsShown;
    };
    // The fill starts at 0.0275 and gains 0.236375 over each of levels 0 to 3; level 4 fills the
    // remaining 0.027. Level 2 at 0.25 gives 0.0275 + 2.25 * 0.236375 = 0.5593438. The number of
    // stars lit is the level plus one.
    for (const Case& c : {Case{0, 0, 0.0275f, 1}, Case{0, 0.5f, 0.1456875f, 1},
                          Case{2, 0.25f, 0.5593438f, 3}, Case{4, 0, 0.973f, 5}, Case{4, 1, 1, 5}}) {
        SCOPED_TRACE(c.level);
        display->SetValue(750, c.progress, c.level, 0);
        EXPECT_EQ(value->GetText(), "750");
        EXPECT_NEAR(bar->FillAmount(), c.fill, 1e-5f);
        EXPECT_NEAR(glow->FillAmount(), c.fill, 1e-5f);
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(stars[i]->ActiveSelf(), i < c.starsShown) << "star " << i;
    }
    std::vector<std::string> shown;
    for (const auto& step : steps)
        shown.push_back(step->GetText());
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "300", "600", "1000"}));
    EXPECT_TRUE(Spawned("Add Star").empty());
    EXPECT_TRUE(Spawned("Remove Star").empty());
}

TEST_F(FameMainDisplayTest, LostFameSendsThatManyStarsDownAndOutOfSight) {
    // The last argument is the change in stars: -3 spawns three lost ones here, 2 spawns two won
    // ones in the next test, and 0 in the test above spawned none.
    display->SetValue(80, 0.8f, 0, -3);
    const auto lost = Spawned("Remove Star");
    ASSERT_EQ(lost.size(), 3u);
    EXPECT_TRUE(Spawned("Add Star").empty());
    std::vector<float> startY;
    for (engine::Node* star : lost) {
        const engine::Vector3 at = star->GetTransform().LocalPosition();
        EXPECT_GE(at.x, 0);
        EXPECT_LE(at.x, 600);
        // Lost stars start in the lower part of the area.
        EXPECT_GE(at.y, 0.6f);
        // The band is 60 percent of the area's height of 160, so y lies between 0.6 and 96.6.
        EXPECT_LE(at.y, 0.6f + 160 * 0.6f);
        startY.push_back(at.y);
    }
    // The longest flight takes five seconds.
    Loop().RunFrames(5 * 60 + 2);
    for (size_t i = 0; i < lost.size(); ++i) {
        const float fell = startY[i] - lost[i]->GetTransform().LocalPosition().y;
        // Each star falls between a tenth and four tenths of the area's height, that is 16 to 64;
        // the 1e-3 allows for float rounding.
        EXPECT_GE(fell, 160 * 0.1f - 1e-3f);
        EXPECT_LE(fell, 160 * 0.4f + 1e-3f);
        EXPECT_FLOAT_EQ(lost[i]->GetComponent<engine::CanvasGroup>()->Alpha(), 0);
    }
}

TEST_F(FameMainDisplayTest, WonFameSendsStarsUpAndTheyFlyOnWhenTheDisplayIsGone) {
    display->SetValue(130, 0.1f, 1, 2);
    const auto won = Spawned("Add Star");
    ASSERT_EQ(won.size(), 2u);
    std::vector<float> startY;
    for (engine::Node* star : won)
        startY.push_back(star->GetTransform().LocalPosition().y);
    // The stars fly on the persistent runner, so they finish even without their display.
    engine::Node::Destroy(*display);
    Loop().RunFrames(5 * 60 + 2);
    // Only the display component was destroyed, so the spawn area and the stars under it are still
    // there to be read.
    for (size_t i = 0; i < won.size(); ++i) {
        EXPECT_GT(won[i]->GetTransform().LocalPosition().y, startY[i] + 15);
        EXPECT_FLOAT_EQ(won[i]->GetComponent<engine::CanvasGroup>()->Alpha(), 0);
    }
}

}  // namespace
