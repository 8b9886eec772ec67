#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/Rect.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Screen.h"
#include "engine/ui/Text.h"

// The labels a player sees, read from the UI tree of the loaded scenes, for tests of a screen
// to say what must show on it: each label's text and where its set text stands on the screen.
class ShownTexts {
public:
    struct Label {
        std::string text;
        // The extent of the set text (its lines at their fonts' full height), in screen pixels
        // from the bottom left.
        engine::Rect rect;
    };

    // Every label that draws: active and enabled, with text, neither transparent nor in a
    // faded-out group.
    static std::vector<Label> All() {
        std::vector<Label> labels;
        for (size_t i = 0; i < engine::SceneManager::SceneCount(); ++i) {
            const engine::Scene& scene = *engine::SceneManager::GetSceneAt(i);
            for (size_t r = 0; r < scene.RootCount(); ++r) {
                for (engine::Text* text : scene.Root(r)->GetComponentsInChildren<engine::Text>()) {
                    if (!Draws(*text)) continue;
                    if (const auto rect = ScreenRect(*text))
                        labels.push_back({text->GetText(), *rect});
                }
            }
        }
        return labels;
    }

    // Expects a label for each of the texts (a text, or a matcher of one), whole on the screen,
    // and no two of them over each other.
    using Expected = std::vector<testing::Matcher<const std::string&>>;
    static void ExpectReadable(const Expected& expected) {
        const std::vector<Label> labels = All();
        std::string shown;
        for (const Label& label : labels)
            shown += "\n  \"" + label.text + "\"";
        const engine::Rect screen{0, 0, static_cast<float>(engine::Screen::Width()),
                                  static_cast<float>(engine::Screen::Height())};
        std::vector<Label> found;
        for (const auto& matcher : expected) {
            const auto it = std::find_if(labels.begin(), labels.end(), [&](const Label& label) {
                return matcher.Matches(label.text);
            });
            if (it == labels.end()) {
                std::ostringstream wanted;
                matcher.DescribeTo(&wanted);
                ADD_FAILURE() << "no label " << wanted.str() << "; the labels are:" << shown;
                continue;
            }
            const std::string& text = it->text;
            EXPECT_TRUE(Inside(it->rect, screen)) << "\"" << text << "\" leaves the screen";
            for (const Label& other : found) {
                EXPECT_FALSE(Overlap(it->rect, other.rect))
                    << "\"" << text << "\" lies over \"" << other.text << "\"";
            }
            found.push_back(*it);
        }
    }

private:
    // Half a pixel of rounding either way.
    static constexpr float Slack = 0.5f;

    static bool Draws(const engine::Text& text) {
        return text.IsActiveAndEnabled() && !text.GetText().empty() && text.Color().a > 0 &&
               engine::CanvasGroup::AlphaAt(text.GetNode()) > 0;
    }

    static std::optional<engine::Rect> ScreenRect(engine::Text& text) {
        const auto* rect = text.GetComponent<engine::RectTransform>();
        const auto* canvas = text.GetNode().GetComponentInParent<engine::Canvas>();
        if (!rect || !canvas || rect->Width() <= 0) return std::nullopt;
        const engine::Camera* camera = canvas->EventCamera();
        const auto toScreen = [&](engine::Vector3 world) {
            if (!camera) return engine::Vector2{world.x, world.y};
            const engine::Vector3 screen = camera->WorldToScreenPoint(world);
            return engine::Vector2{screen.x, screen.y};
        };
        const auto corners = rect->GetWorldCorners();
        const engine::Vector2 low = toScreen(corners[0]);
        const engine::Vector2 high = toScreen(corners[2]);
        const engine::Rect box{low.x, low.y, high.x - low.x, high.y - low.y};
        // The runs stand in pixels from the box's top left, y down.
        const engine::TextLayout& layout = text.Layout(box.width / rect->Width());
        if (layout.runs.empty()) return std::nullopt;
        float left = std::numeric_limits<float>::max(),
              right = std::numeric_limits<float>::lowest();
        float top = left, bottom = right;
        for (const engine::TextLayout::Run& run : layout.runs) {
            left = std::min(left, run.rect.x);
            right = std::max(right, run.rect.XMax());
            top = std::min(top, run.rect.y);
            bottom = std::max(bottom, run.rect.YMax());
        }
        return engine::Rect{box.x + left, box.YMax() - bottom, right - left, bottom - top};
    }

    static bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
        return inner.x >= outer.x - Slack && inner.y >= outer.y - Slack &&
               inner.XMax() <= outer.XMax() + Slack && inner.YMax() <= outer.YMax() + Slack;
    }

    static bool Overlap(const engine::Rect& a, const engine::Rect& b) {
        return a.x < b.XMax() - Slack && b.x < a.XMax() - Slack && a.y < b.YMax() - Slack &&
               b.y < a.YMax() - Slack;
    }
};
