/*
 * Checks three small layout helpers by setting their inputs, running frames and reading the
 * resulting size or sorting order. The safe area tests change the process-wide safe area and
 * expect a preferred size in canvas units, which are pixels halved by the fixture's scale factor
 * of 2. The other two tests change a layout element or a source sprite and expect the rectangle or
 * the target sprite to follow on the next frame.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/ui/SafeAreaElement.h"
#include "client/ui/SelfLayout.h"
#include "client/ui/SortingOrderFollower.h"
#include "engine/ui/Screen.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// A 400 × 800 screen and a canvas at two pixels per canvas unit.
class LayoutComponentsTest : public UiFixture {
protected:
    LayoutComponentsTest() {
        renderer.Resize({400, 800});
        canvas = &AddCanvas();
        canvas->GetNode().AddComponent<engine::CanvasScaler>().SetScaleFactor(2);
    }
    // The safe area is shared by the whole process, so it is cleared here; otherwise the next test
    // would start with an inset.
    ~LayoutComponentsTest() override { engine::Screen::SetSafeArea(std::nullopt); }

    engine::LayoutElement& AddSafeArea(SafeAreaElement::Side side) {
        engine::Node& node = AddRect(canvas->GetNode(), {}).GetNode();
        // The node stays inactive until its side is set, so the component first becomes active
        // with the right side.
        node.SetActive(false);
        auto& element = node.AddComponent<engine::LayoutElement>();
        node.AddComponent<SafeAreaElement>().SetSide(side);
        node.SetActive(true);
        return element;
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(LayoutComponentsTest, EachSideReservesItsOwnInsetInCanvasUnits) {
    // Insets in pixels: left 10, bottom 20, right 20, top 40.
    engine::Screen::SetSafeArea(engine::Rect{10, 20, 370, 740});
    struct Case {
        SafeAreaElement::Side side;
        float height;
        float width;
    };
    // The pixel insets are halved, so the 40 at the top becomes 20. The -1 means that a side
    // leaves the other axis unset.
    const Case cases[] = {
        {SafeAreaElement::Side::Top, 20, -1},
        {SafeAreaElement::Side::Bottom, 10, -1},
        {SafeAreaElement::Side::Left, -1, 5},
        {SafeAreaElement::Side::Right, -1, 10},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.side));
        engine::LayoutElement& element = AddSafeArea(c.side);
        Loop().RunFrame();
        EXPECT_FLOAT_EQ(element.PreferredHeight(), c.height);
        EXPECT_FLOAT_EQ(element.PreferredWidth(), c.width);
    }
}

TEST_F(LayoutComponentsTest, AnUnchangedInsetIsAppliedOnceAndATinyOneNotAtAll) {
    engine::LayoutElement& element = AddSafeArea(SafeAreaElement::Side::Top);
    Loop().RunFrame();
    EXPECT_FLOAT_EQ(element.PreferredHeight(), -1) << "no inset on the whole screen";

    engine::Screen::SetSafeArea(engine::Rect{0, 0, 400, 760});
    Loop().RunFrame();
    EXPECT_FLOAT_EQ(element.PreferredHeight(), 20);
    // The 55 serves as a marker: it would be overwritten if the unchanged inset were applied again
    // in the next three frames.
    element.SetPreferredHeight(55);
    Loop().RunFrames(3);
    EXPECT_FLOAT_EQ(element.PreferredHeight(), 55);

    engine::Screen::SetSafeArea(engine::Rect{0, 0, 400, 799.9f});
    Loop().RunFrame();
    EXPECT_FLOAT_EQ(element.PreferredHeight(), 55) << "0.05 units is not applied";
    // This is the same inset that was applied before, yet it is written again, because the tiny
    // inset in between counts as a change.
    engine::Screen::SetSafeArea(engine::Rect{0, 0, 400, 760});
    Loop().RunFrame();
    EXPECT_FLOAT_EQ(element.PreferredHeight(), 20);
}

TEST_F(LayoutComponentsTest, SelfLayoutFollowsThePreferredSizesThatAreSet) {
    // The canvas is 400 / 2 = 200 units wide, so stretched anchors with a size delta of -100 give
    // a width of 100.
    engine::RectTransform& rect =
        AddRect(canvas->GetNode(), {{0, 0}, {1, 0}, {0.5f, 0.5f}, {-100, 50}, {}});
    auto& element = rect.GetNode().AddComponent<engine::LayoutElement>();
    rect.GetNode().AddComponent<SelfLayout>();
    element.SetPreferredWidth(0);
    element.SetPreferredHeight(80);
    Loop().RunFrame();
    EXPECT_FLOAT_EQ(rect.Width(), 100) << "a zero width leaves the width alone";
    EXPECT_FLOAT_EQ(rect.Height(), 80);

    element.SetPreferredWidth(120);
    // A negative preferred height means none is set, so the 80 from the earlier frame has to
    // remain.
    element.SetPreferredHeight(-1);
    Loop().RunFrame();
    EXPECT_FLOAT_EQ(rect.Width(), 120);
    EXPECT_FLOAT_EQ(rect.Height(), 80);
    EXPECT_EQ(rect.AnchorMax(), engine::Vector2(1, 0)) << "the anchors stay stretched";
}

TEST_F(LayoutComponentsTest, AFollowerKeepsItsTargetAtTheSourcesOrderPlusTheDelta) {
    auto& source = AddSprite(nullptr);
    auto& target = AddSprite(nullptr);
    auto& follower = target.GetNode().AddComponent<SortingOrderFollower>();
    follower.SetSource(&source);
    follower.SetTarget(&target);
    follower.SetDelta(2);
    source.SetSortingOrder(3);
    Loop().RunFrame();
    EXPECT_EQ(target.SortingOrder(), 5);
    // Both inputs change before one frame, and negative values add up as well: -4 + -1 = -5.
    source.SetSortingOrder(-4);
    follower.SetDelta(-1);
    Loop().RunFrame();
    EXPECT_EQ(target.SortingOrder(), -5);
    EXPECT_EQ(follower.Source(), &source);
}
