/*
 * Runs real layout groups for a frame and compares where their children end up with spans worked
 * out by hand. One table serves rows and columns alike by describing everything along and across
 * the line, so a case is turned into widths and heights when its group is built and turned back
 * when its children are measured. The children's rects are read only after the frame has run, so
 * each test finishes its setup first. Two further tests cover children left out of the line and
 * groups nested in a group.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "tests/engine/ui/UiFixture.h"

using engine::TextAnchor;

namespace {

// What a child asks for along the group's line and across it; negative is not set.
struct ChildSizes {
    // Matters once the preferred sizes don't fit. In the 150 long case 120 is left after padding
    // and spacing, a third of the way from the minimum total of 90 to the preferred 180, so the
    // first child gets 30 + 20 / 3.
    float minAlong = -1;
    float preferredAlong = -1;
    // Weights divide what the preferred sizes leave over: 300 less 20 of padding, 5 of spacing and
    // 80 preferred is 195, so weights 1 and 2 add 65 and 130.
    float flexibleAlong = -1;
    float preferredAcross = 20;
};

struct GroupCase {
    std::string name;
    bool vertical = false;
    // Along the line, then across it.
    engine::Vector2 groupSize{300, 100};
    // Moves the children as one block when room is left over: with 90 spare the first starts at 10
    // + 45 = 55 when centred and at 10 + 90 = 100 at the far end.
    TextAnchor alignment = TextAnchor::UpperLeft;
    // Set for both axes. When false, the children keep the 30 by 30 they are created with and
    // their preferred sizes go unused.
    bool controlSize = true;
    // Spare room is shared equally: 90 spare adds 30 to each of three children. With sizes left
    // alone it widens their slots instead: 180 spare makes each slot 90, and a centred child
    // starts 30 into it, at 40.
    bool forceExpandAlong = false;
    bool forceExpandAcross = false;
    std::vector<ChildSizes> children;
    // Each child's start and length along the line, from the group's leading edge (its left
    // or its top), and then across it from the top or the left.
    std::vector<std::pair<float, float>> along;
    std::vector<std::pair<float, float>> across;
};

class LayoutGroupTest : public UiFixture {
protected:
    LayoutGroupTest() {
        renderer.Resize({400, 400});
        canvas = &AddCanvas();
    }

    // The zero vectors leave the group's lower left corner at the world origin, which the nested
    // group test relies on when it expects a cell's world rect.
    engine::RectTransform& AddGroupRect(engine::Vector2 size) {
        return AddRect(canvas->GetNode(), {{0, 0}, {0, 0}, {0, 0}, size, {}}, "Group");
    }

    // A child's extent from the group's left or top edge.
    static std::pair<float, float> Span(const engine::RectTransform& group,
                                        const engine::RectTransform& child, bool vertical) {
        // World y grows upwards, so the distance from the top is the difference of the upper
        // edges: a child whose top is at 235 in a group whose top is at 300 starts at 65.
        const engine::Rect g = WorldRect(group);
        const engine::Rect c = WorldRect(child);
        if (vertical) return {g.YMax() - c.YMax(), c.height};
        return {c.x - g.x, c.width};
    }

    engine::Canvas* canvas = nullptr;
};

void ExpectSpans(const std::vector<std::pair<float, float>>& actual,
                 const std::vector<std::pair<float, float>>& expected) {
    // Stops before the loop could index past the shorter list. It leaves only this function, so
    // the caller still checks its other axis.
    ASSERT_EQ(actual.size(), expected.size());
    for (size_t i = 0; i < actual.size(); ++i) {
        EXPECT_NEAR(actual[i].first, expected[i].first, 1e-3) << "child " << i;
        EXPECT_NEAR(actual[i].second, expected[i].second, 1e-3) << "child " << i;
    }
}

}  // namespace

TEST_F(LayoutGroupTest, ChildrenAreSizedAndPlacedAlongAndAcrossTheLine) {
    const std::vector<ChildSizes> three{
        {.preferredAlong = 50}, {.preferredAlong = 60}, {.preferredAlong = 70}};
    const GroupCase cases[] = {
        {.name = "preferred sizes from the top left",
         .children = three,
         .along = {{10, 50}, {65, 60}, {130, 70}},
         .across = {{5, 20}, {5, 20}, {5, 20}}},
        {.name = "force expand shares the room left",
         .forceExpandAlong = true,
         .forceExpandAcross = true,
         .children = three,
         .along = {{10, 80}, {95, 90}, {190, 100}},
         .across = {{5, 90}, {5, 90}, {5, 90}}},
        {.name = "aligned in the middle",
         .alignment = TextAnchor::MiddleCenter,
         .children = three,
         .along = {{55, 50}, {110, 60}, {175, 70}},
         .across = {{40, 20}, {40, 20}, {40, 20}}},
        {.name = "aligned to the lower right",
         .alignment = TextAnchor::LowerRight,
         .children = three,
         .along = {{100, 50}, {155, 60}, {220, 70}},
         .across = {{75, 20}, {75, 20}, {75, 20}}},
        {.name = "short of room: between minimum and preferred",
         .groupSize = {150, 100},
         .children = {{.minAlong = 30, .preferredAlong = 50},
                      {.minAlong = 30, .preferredAlong = 60},
                      {.minAlong = 30, .preferredAlong = 70}},
         .along = {{10, 30 + 20 / 3.f}, {45 + 20 / 3.f, 40}, {90 + 20 / 3.f, 30 + 40 / 3.f}},
         .across = {{5, 20}, {5, 20}, {5, 20}}},
        {.name = "flexible weights split the surplus",
         .children = {{.preferredAlong = 40, .flexibleAlong = 1},
                      {.preferredAlong = 40, .flexibleAlong = 2}},
         .along = {{10, 105}, {120, 170}},
         .across = {{5, 20}, {5, 20}}},
        {.name = "sizes left alone are only placed",
         .alignment = TextAnchor::MiddleCenter,
         .controlSize = false,
         .forceExpandAlong = true,
         .children = three,
         .along = {{40, 30}, {135, 30}, {230, 30}},
         .across = {{35, 30}, {35, 30}, {35, 30}}},
        {.name = "a column from the top",
         .vertical = true,
         .alignment = TextAnchor::UpperCenter,
         .children = three,
         .along = {{10, 50}, {65, 60}, {130, 70}},
         .across = {{40, 20}, {40, 20}, {40, 20}}},
    };
    for (const GroupCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Case sizes are along then across, so a column swaps them: {300, 100} becomes 100 wide
        // and 300 high.
        const engine::Vector2 size =
            c.vertical ? engine::Vector2{c.groupSize.y, c.groupSize.x} : c.groupSize;
        engine::RectTransform& groupRect = AddGroupRect(size);
        engine::HorizontalOrVerticalLayoutGroup* group;
        // 10 at both ends of the line, 5 on either side of it.
        if (c.vertical) {
            group = &groupRect.GetNode().AddComponent<engine::VerticalLayoutGroup>();
            group->SetPadding({5, 5, 10, 10});
        } else {
            group = &groupRect.GetNode().AddComponent<engine::HorizontalLayoutGroup>();
            group->SetPadding({10, 10, 5, 5});
        }
        group->SetSpacing(5);
        group->SetChildAlignment(c.alignment);
        group->SetChildControlWidth(c.controlSize);
        group->SetChildControlHeight(c.controlSize);
        // Width is the along axis of a row but the across axis of a column, so the two flags trade
        // places.
        group->SetChildForceExpandWidth(c.vertical ? c.forceExpandAcross : c.forceExpandAlong);
        group->SetChildForceExpandHeight(c.vertical ? c.forceExpandAlong : c.forceExpandAcross);
        std::vector<engine::RectTransform*> children;
        for (const ChildSizes& sizes : c.children) {
            engine::RectTransform& child = AddRect(groupRect.GetNode(), {{}, {}, {}, {30, 30}, {}});
            auto& element = child.GetNode().AddComponent<engine::LayoutElement>();
            if (c.vertical) {
                element.SetMinHeight(sizes.minAlong);
                element.SetPreferredHeight(sizes.preferredAlong);
                element.SetFlexibleHeight(sizes.flexibleAlong);
                element.SetPreferredWidth(sizes.preferredAcross);
            } else {
                element.SetMinWidth(sizes.minAlong);
                element.SetPreferredWidth(sizes.preferredAlong);
                element.SetFlexibleWidth(sizes.flexibleAlong);
                element.SetPreferredHeight(sizes.preferredAcross);
            }
            children.push_back(&child);
        }
        Loop().RunFrame();
        std::vector<std::pair<float, float>> along, across;
        for (const engine::RectTransform* child : children) {
            along.push_back(Span(groupRect, *child, c.vertical));
            // The negated flag measures the other axis: from the top for a row, from the left for
            // a column.
            across.push_back(Span(groupRect, *child, !c.vertical));
        }
        ExpectSpans(along, c.along);
        ExpectSpans(across, c.across);
        // The groups of all cases share one canvas, so a finished one is switched off before the
        // next frame runs.
        groupRect.GetNode().SetActive(false);
    }
}

TEST_F(LayoutGroupTest, IgnoredAndInactiveChildrenTakeNoRoom) {
    engine::RectTransform& groupRect = AddGroupRect({300, 100});
    auto& group = groupRect.GetNode().AddComponent<engine::HorizontalLayoutGroup>();
    // Otherwise the two children that count would share the spare width and the last would not
    // start at 40, right after the first.
    group.SetChildForceExpandWidth(false);
    std::vector<engine::RectTransform*> children;
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform& child = AddRect(groupRect.GetNode(), {});
        child.GetNode().AddComponent<engine::LayoutElement>().SetPreferredWidth(40);
        children.push_back(&child);
    }
    children[1]->GetNode().SetActive(false);
    children[2]->GetComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
    // A position the line would not give it, so finding it unchanged shows that the group left the
    // child alone.
    children[2]->SetAnchoredPosition({-7, -7});
    Loop().RunFrame();

    EXPECT_FLOAT_EQ(Span(groupRect, *children[0], false).first, 0);
    EXPECT_FLOAT_EQ(Span(groupRect, *children[3], false).first, 40);
    EXPECT_EQ(children[2]->AnchoredPosition(), engine::Vector2(-7, -7));
}

TEST_F(LayoutGroupTest, AGroupInsideAnotherAsksForWhatItsChildrenNeed) {
    engine::RectTransform& columnRect = AddGroupRect({200, 300});
    auto& column = columnRect.GetNode().AddComponent<engine::VerticalLayoutGroup>();
    // The rows must keep the heights they ask for; expansion would stretch them over the 300 high
    // column.
    column.SetChildForceExpandHeight(false);
    column.SetSpacing(10);
    std::vector<engine::RectTransform*> rows;
    for (float height : {30.f, 50.f}) {
        // A row has no layout element of its own, so its height can come only from the group added
        // to it.
        engine::RectTransform& row = AddRect(columnRect.GetNode(), {});
        auto& line = row.GetNode().AddComponent<engine::HorizontalLayoutGroup>();
        line.SetPadding({0, 0, 2, 3});
        line.SetChildForceExpandWidth(false);
        line.SetChildForceExpandHeight(false);
        for (int i = 0; i < 2; ++i) {
            engine::RectTransform& cell = AddRect(row.GetNode(), {});
            auto& element = cell.GetNode().AddComponent<engine::LayoutElement>();
            element.SetPreferredWidth(60);
            element.SetPreferredHeight(height);
        }
        rows.push_back(&row);
    }
    Loop().RunFrame();

    // Each row is its tallest cell plus its padding; the second cell of a row follows the first.
    EXPECT_FLOAT_EQ(rows[0]->Height(), 35);
    EXPECT_FLOAT_EQ(rows[1]->Height(), 55);
    // The first row's 30 + 2 + 3 = 35, then the spacing of 10.
    EXPECT_FLOAT_EQ(Span(columnRect, *rows[1], true).first, 45);
    engine::RectTransform& cell =
        *rows[1]->GetNode().Child(1)->GetComponent<engine::RectTransform>();
    // Measured up from the bottom: 45 down to the row, 2 of top padding and the cell's own 50
    // leave y at 203.
    ExpectRectNear(WorldRect(cell), {60, 300 - 45 - 2 - 50, 60, 50});
}
