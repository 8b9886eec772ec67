/*
 * Places the control at a token, keeps its buttons within the screen and passes clicks on as
 * events. Show computes the placement once per call, so it must be called again if the token or
 * camera moves. Update only sets the buttons' scale from the two shake flags; turning the token
 * and confirming are left to the listeners of Rotated and Applied.
 */
#include "client/battle/view/RotateTokenUI.h"

#include <algorithm>
#include <cmath>

#include "client/battle/logic/Game.h"
#include "engine/core/Node.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"

void RotateTokenUI::SetParts(engine::Node& applyButton, engine::Node& arrows) {
    _applyButton = &applyButton;
    _arrows = &arrows;
}

void RotateTokenUI::Show(engine::Vector3 worldPosition, bool withArrows) {
    GetNode().SetActive(true);
    if (_arrows) _arrows->SetActive(withArrows);
    engine::Transform& transform = GetTransform();
    transform.SetPosition(worldPosition);
    engine::Vector3 local = transform.LocalPosition();
    // Only x and y follow the token; the depth is flattened to the parent's plane.
    local.z = 0;
    transform.SetLocalPosition(local);
    Game* game = Game::Instance();
    engine::Camera* camera = game && game->Camera() ? game->Camera() : engine::Camera::Main();
    if (camera) KeepArrowsOnScreen(*camera, worldPosition);
    if (!_applyButton) return;
    const float v = camera ? camera->WorldToViewportPoint(worldPosition).y : 0.5f;
    engine::Transform& button = _applyButton->GetTransform();
    engine::Vector3 place = button.LocalPosition();
    // The absolute value makes repeated calls stable, whichever side the button was left on. With
    // a local y of -1.2, a token at viewport height 0.1 puts it at 1.2, and one at 0.5 puts it
    // back at -1.2.
    const float height = std::fabs(place.y);
    place.y = v < FlipViewportHeight ? height : -height;
    button.SetLocalPosition(place);
}

void RotateTokenUI::KeepArrowsOnScreen(const engine::Camera& camera, engine::Vector3 at) {
    if (!_arrows) return;
    float left = 0;
    float right = 0;
    for (size_t i = 0; i < _arrows->ChildCount(); ++i) {
        const engine::Vector3 local = _arrows->Child(i)->GetTransform().LocalPosition();
        left = std::min(left, local.x);
        right = std::max(right, local.x);
    }
    const float screenLeft = camera.ViewportToWorldPoint({0, 0.5f, 0}).x;
    const float screenRight = camera.ViewportToWorldPoint({1, 0.5f, 0}).x;
    float shift = 0;
    // With the token at x = 4, an arrow 1 unit to its right and the screen ending at 5, the shift
    // is 5 - 0.6 - 1 - 4 = -0.6, which leaves that arrow at 4.4. If both sides overflow, the left
    // one decides. If neither does, the zero shift clears an earlier one.
    if (at.x + right + ArrowMargin > screenRight) shift = screenRight - ArrowMargin - right - at.x;
    if (at.x + left - ArrowMargin < screenLeft) shift = screenLeft + ArrowMargin - left - at.x;
    engine::Vector3 place = _arrows->GetTransform().LocalPosition();
    place.x = shift;
    _arrows->GetTransform().SetLocalPosition(place);
}

void RotateTokenUI::Hide() {
    GetNode().SetActive(false);
}

bool RotateTokenUI::IsVisible() const {
    return GetNode().ActiveSelf();
}

void RotateTokenUI::OnApplyClick() {
    Applied.Invoke();
}

void RotateTokenUI::OnRotateCwClick() {
    Rotated.Invoke(1);
}

void RotateTokenUI::OnRotateCcwClick() {
    Rotated.Invoke(-1);
}

void RotateTokenUI::Update() {
    // Swings between 0.95 and 1.15, about 1.6 times a second.
    const float pulse =
        1.05f + 0.1f * std::sin(10 * static_cast<float>(engine::Time::TimeSinceStart()));
    auto scale = [pulse](engine::Node* node, bool shake) {
        if (!node) return;
        // The resting scale is written every frame too, so clearing a shake flag restores the
        // size, and a scale set elsewhere is overwritten.
        const float s = shake ? pulse : 1;
        node->GetTransform().SetLocalScale(engine::Vector3(s, s, 1));
    };
    scale(_applyButton.Get(), ShakeApplyButton);
    scale(_arrows.Get(), ShakeArrowButtons);
}
