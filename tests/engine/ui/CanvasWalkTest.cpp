/*
 * Checks what Canvas::Walk hands its visitor against the same values worked out node by node. The
 * constructor builds one tree with the awkward cases in it, and Walk records the alpha, the
 * RectTransform and the rectangle for each visited node under its name. The tests then compare
 * these records with CanvasGroup::AlphaAt and RectTransform::GetRect, with alphas multiplied by
 * hand, and with positions computed from anchors and pivots. No test runs a frame, so the values
 * must be current whenever the walk is made.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/ui/CanvasGroup.h"
#include "tests/engine/ui/UiFixture.h"

using engine::CanvasGroup;
using engine::Node;
using engine::Rect;
using engine::RectTransform;

namespace {

// An overlay canvas under a faded node, holding stretched and pivoted rectangles, nested
// groups (one ignoring its parents, one disabled), a node without a rectangle and a nested
// canvas.
class CanvasWalkTest : public UiFixture {
protected:
    CanvasWalkTest() {
        Node& fader = TestScene().AddRoot("Fader");
        // The fader stands above the canvas and is not visited itself, yet its 0.8 must count in
        // the alpha of the nodes below.
        fader.AddComponent<CanvasGroup>().SetAlpha(0.8f);
        Node& root = fader.AddChild("Canvas");
        canvas = &root.AddComponent<engine::Canvas>();
        // Done by hand since no frame runs here, and before the children are added, whose
        // rectangles depend on the canvas's.
        canvas->UpdatePlacement();

        Node& panel =
            AddRect(root, {{0, 0}, {1, 1}, {0.2f, 0.7f}, {-20, -10}, {3, 4}}, "Panel").GetNode();
        panel.AddComponent<CanvasGroup>().SetAlpha(0.5f);
        Node& column =
            AddRect(panel, {{0.25f, 0}, {0.75f, 1}, {1, 0}, {10, -4}, {-2, 1}}, "Column").GetNode();
        // Two groups on one node: the disabled 0.1 must be skipped while the enabled 0.9 counts.
        auto& off = column.AddComponent<CanvasGroup>();
        off.SetAlpha(0.1f);
        off.SetEnabled(false);
        column.AddComponent<CanvasGroup>().SetAlpha(0.9f);
        Node& alone =
            AddRect(column, {{0.1f, 0.2f}, {0.9f, 0.6f}, {0.5f, 0.5f}, {}, {}}, "Alone").GetNode();
        auto& ignoring = alone.AddComponent<CanvasGroup>();
        ignoring.SetAlpha(0.6f);
        ignoring.SetIgnoreParentGroups(true);
        AddRect(alone, {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {7, 9}, {1, 2}}, "Leaf");

        // Holder has no RectTransform, so its child has no parent rectangle to stretch over and
        // its anchors add nothing.
        Node& holder = panel.AddChild("Holder");
        AddRect(holder, {{0, 0}, {1, 1}, {0.5f, 0.5f}, {30, 20}, {}}, "Unparented");

        Node& popup =
            AddRect(panel, {{0.1f, 0.1f}, {0.7f, 0.9f}, {0.3f, 0.6f}, {5, 5}, {}}, "Popup")
                .GetNode();
        auto& nested = popup.AddComponent<engine::Canvas>();
        nested.SetOverrideSorting(true);
        popup.AddComponent<CanvasGroup>().SetAlpha(0.7f);
        Node& inner = AddRect(popup, {{0, 0}, {1, 0.5f}, {1, 1}, {-6, 2}, {}}, "Inner").GetNode();
        // Being disabled, this group must not cut off its parents, so Inner keeps the alpha of
        // Popup.
        auto& disabledIgnoring = inner.AddComponent<CanvasGroup>();
        disabledIgnoring.SetIgnoreParentGroups(true);
        disabledIgnoring.SetEnabled(false);
    }

    // Each visited node by name, with what the walk handed it.
    struct Seen {
        Node* node;
        float alpha;
        const RectTransform* rectTransform;
        Rect rect;
    };
    std::map<std::string, Seen> Walk() {
        std::map<std::string, Seen> seen;
        canvas->Walk([&](Node& node, const engine::Canvas::WalkStep& step) {
            // A second node of the same name would overwrite the first, so the names in the tree
            // have to stay distinct.
            seen[node.Name()] = {&node, step.alpha, step.rectTransform, step.rect};
        });
        return seen;
    }

    engine::Canvas* canvas = nullptr;
};

}  // namespace

TEST_F(CanvasWalkTest, TheWalkHandsEachNodeTheAlphaAndRectangleItsAncestorsMakeOfIt) {
    const auto seen = Walk();
    // The nine are the canvas and the eight nodes under it, including Popup, a canvas of its own,
    // and Inner below it.
    ASSERT_EQ(seen.size(), 9u);
    for (const auto& [name, step] : seen) {
        SCOPED_TRACE(name);
        // Compared exactly, not within a tolerance: the walk and AlphaAt have to arrive at the
        // same float.
        EXPECT_EQ(step.alpha, CanvasGroup::AlphaAt(*step.node));
        EXPECT_EQ(step.rectTransform, step.node->GetComponent<RectTransform>());
        // Holder is the case without a RectTransform; the walk must hand it a null pointer and a
        // default rectangle.
        EXPECT_EQ(step.rect, step.rectTransform ? step.rectTransform->GetRect() : Rect{});
    }
}

TEST_F(CanvasWalkTest, GroupAlphasMultiplyDownToAGroupThatIgnoresItsParents) {
    // Panel is 0.8 × 0.5 = 0.4 and Column 0.4 × 0.9 = 0.36. Alone starts afresh at 0.6, which Leaf
    // inherits, and Popup is 0.4 × 0.7 = 0.28.
    const std::map<std::string, float> expected{
        {"Canvas", 0.8f},     {"Panel", 0.4f},        {"Column", 0.4f * 0.9f},
        {"Alone", 0.6f},      {"Leaf", 0.6f},         {"Holder", 0.4f},
        {"Unparented", 0.4f}, {"Popup", 0.4f * 0.7f}, {"Inner", 0.4f * 0.7f}};
    const auto seen = Walk();
    for (const auto& [name, alpha] : expected) {
        SCOPED_TRACE(name);
        EXPECT_FLOAT_EQ(seen.at(name).alpha, alpha);
        EXPECT_FLOAT_EQ(CanvasGroup::AlphaAt(*seen.at(name).node), alpha);
    }
}

TEST_F(CanvasWalkTest, LayoutPlacesEveryNodeFromItsParentsRectangle) {
    // The map is a temporary but the node belongs to the scene, so the pointer stays good. The
    // resize comes between two walks, and the second must already show its effect on the nodes
    // below.
    Walk().at("Panel").node->GetComponent<RectTransform>()->SetSizeDelta({-31, 17});
    for (auto& [name, step] : Walk()) {
        auto* rect = step.node->GetComponent<RectTransform>();
        if (!rect || step.node == &canvas->GetNode()) continue;
        SCOPED_TRACE(name);
        const Node* parent = step.node->Parent();
        const auto* parentRect = parent->GetComponent<RectTransform>();
        const Rect within = parentRect ? parentRect->GetRect() : Rect{};
        const engine::Vector2 spread = rect->AnchorMax() - rect->AnchorMin();
        // The reference point lies between the two anchors at the pivot's fraction. For Column, x
        // is 0.25 + 0.5 × 1 = 0.75 and y is 0 + 1 × 0 = 0, so it hangs from three quarters of
        // Panel's width at its lower edge.
        const engine::Vector2 anchor{rect->AnchorMin().x + spread.x * rect->Pivot().x,
                                     rect->AnchorMin().y + spread.y * rect->Pivot().y};
        const engine::Vector2 expected =
            within.Position() + engine::Vector2{within.width * anchor.x, within.height * anchor.y} +
            rect->AnchoredPosition();
        EXPECT_EQ(step.node->GetTransform().LocalPosition().XY(), expected);
        EXPECT_EQ(step.rect, rect->GetRect());
    }
}
