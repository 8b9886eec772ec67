#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/math/Vector3.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

// The rotate-and-confirm control shown beside a token set on a tile: two arrow buttons turn the
// token a quarter each way and the confirm button sends the turn. The confirm button flips above
// the token when the token sits near the bottom of the screen.
class RotateTokenUI final : public engine::Component {
public:
    // Below this viewport height the confirm button goes above the token.
    static constexpr float FlipViewportHeight = 0.22f;
    // World units kept between a rotate button's centre and the screen's side.
    static constexpr float ArrowMargin = 0.6f;

    engine::Event<> Applied;
    // +1 clockwise, -1 counter-clockwise.
    engine::Event<int> Rotated;

    bool ShakeApplyButton = false;
    bool ShakeArrowButtons = false;

    void Show(engine::Vector3 worldPosition, bool withArrows);
    void Hide();
    bool IsVisible() const;

    void OnApplyClick();
    void OnRotateCwClick();
    void OnRotateCcwClick();

    engine::Node* ApplyButton() const { return _applyButton.Get(); }
    engine::Node* Arrows() const { return _arrows.Get(); }
    // Scene settings.
    void SetParts(engine::Node& applyButton, engine::Node& arrows);
    // The buttons' clicks.
    std::vector<engine::Subscription> Clicks;

protected:
    void Update() override;

private:
    // Near a side of the screen the rotate buttons move in, so that both can be pressed.
    void KeepArrowsOnScreen(const engine::Camera& camera, engine::Vector3 at);

    engine::Handle<engine::Node> _applyButton;
    engine::Handle<engine::Node> _arrows;
};
