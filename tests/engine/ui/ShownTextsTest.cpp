/*
 * Checks the helper that finds the labels a frame put on the screen and judges whether they can be
 * read. The tests add labels to the fixture's canvas, run a frame and then ask ShownTexts, which
 * is handed neither the canvas nor the labels. The second test needs the helper to fail, so it
 * catches the failures it provokes.
 */
#include "tests/engine/ui/ShownTexts.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "tests/engine/ui/UiFixture.h"

namespace {

// Labels of 20 pixels on a 100 × 100 overlay canvas.
class ShownTextsTest : public UiFixture {
protected:
    ShownTextsTest() : canvas(AddCanvas()) {}

    engine::Text& AddLabel(const std::string& text, const RectPlacement& placement) {
        auto& label =
            AddRect(canvas.GetNode(), placement, text).GetNode().AddComponent<engine::Text>();
        label.SetText(text);
        label.SetFontSize(20);
        label.SetColor({1, 1, 1, 1});
        label.SetAlignment(engine::TextAnchor::MiddleCenter);
        return label;
    }

    engine::Canvas& canvas;
};

TEST_F(ShownTextsTest, LabelsStandWhereTheirTextIsSet) {
    AddLabel("Hi", {.sizeDelta = {80, 40}, .anchoredPosition = {0, 20}});
    Loop().RunFrame();
    const auto labels = ShownTexts::All();
    ASSERT_EQ(labels.size(), 1u);
    const engine::Rect& rect = labels[0].rect;
    // Centred in its box, narrower than the box, about a line of 20 pixels high.
    EXPECT_NEAR(rect.x + rect.width / 2, 50, 1);
    // Anchored positions count upwards from the canvas centre: 50 + 20 gives 70.
    EXPECT_NEAR(rect.y + rect.height / 2, 70, 2);
    EXPECT_LT(rect.width, 40);
    EXPECT_GT(rect.height, 18);
    EXPECT_LT(rect.height, 32);
    ShownTexts::ExpectReadable({"Hi"});
}

TEST_F(ShownTextsTest, WhatIsMissingHiddenOffTheScreenOrOverAnotherFails) {
    AddLabel("Top", {.sizeDelta = {80, 30}, .anchoredPosition = {0, 25}});
    AddLabel("Under", {.sizeDelta = {80, 30}, .anchoredPosition = {0, 30}});
    // The box is centred at 50 + 90 = 140, so it spans 100 to 180 across and starts at the right
    // edge.
    AddLabel("Far away", {.sizeDelta = {80, 30}, .anchoredPosition = {90, -25}});
    AddLabel("Faded", {.sizeDelta = {80, 30}})
        .GetNode()
        .AddComponent<engine::CanvasGroup>()
        .SetAlpha(0);
    AddLabel("Clear", {.sizeDelta = {80, 30}, .anchoredPosition = {0, -25}});
    Loop().RunFrame();

    // The text of Under is centred 5 pixels above that of Top, yet this call must pass: only the
    // texts named in one call are held against each other.
    ShownTexts::ExpectReadable({"Top", "Clear"});
    // The macro wants exactly one non-fatal failure containing the given words; none, or a second
    // one, fails the test.
    EXPECT_NONFATAL_FAILURE(ShownTexts::ExpectReadable({"Top", "Under"}), "lies over \"Top\"");
    EXPECT_NONFATAL_FAILURE(ShownTexts::ExpectReadable({"Far away"}), "leaves the screen");
    EXPECT_NONFATAL_FAILURE(ShownTexts::ExpectReadable({"Faded"}), "no label");
    EXPECT_NONFATAL_FAILURE(ShownTexts::ExpectReadable({"Gone"}), "no label");
}

}  // namespace
