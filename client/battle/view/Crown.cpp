/*
 * Shows a crown as a child picture of the component's node, moves it between a resting and a
 * lifted pose, and sends a pooled copy to a point of the HUD. UpdateScale decides from _enabled
 * and _increased whether to call Increase or Decrease, and it alone changes _increased. Both calls
 * shift the picture by DeltaY from wherever it stands, so they have to alternate or the crown
 * drifts.
 */
#include "client/battle/view/Crown.h"

#include <string>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "brask/pooling/Pool.h"
#include "client/ui/LootSprite.h"
#include "engine/core/Node.h"
#include "engine/core/Template.h"
#include "engine/render/SpriteRenderer.h"
#include "protocol/model/C.h"

namespace {

constexpr std::string_view CrownArt = "art/board/Crown";

// Builds both the child picture and the root of the flying copy, so the two look alike.
void BuildPicture(engine::Node& picture) {
    picture.AddComponent<engine::SpriteRenderer>().SetSortingLayerName(
        std::string(C::SortingLayer_TileUI));
    picture.AddComponent<LootSprite>().SetResourcePath(std::string(CrownArt));
    picture.GetTransform().SetLocalScale({Crown::DefaultScale, Crown::DefaultScale, 1});
}

void SetUniformScale(engine::Node& node, float scale) {
    node.GetTransform().SetLocalScale({scale, scale, 1});
}

}  // namespace

void Crown::Build(engine::Node& root) {
    engine::Node& picture = root.AddChild("Picture");
    BuildPicture(picture);
    // Starts hidden to agree with _enabled, which begins as false.
    picture.SetActive(false);
    root.AddComponent<Crown>().SetCrownObject(&picture);
}

const engine::Template& Crown::CopyTemplate() {
    static const engine::Template copy("Crown Copy", BuildPicture);
    return copy;
}

void Crown::SetCrownEnabled(bool enabled) {
    _enabled = enabled;
    if (engine::Node* crown = _crownObject.Get()) {
        crown->SetActive(enabled);
        SetUniformScale(*crown, DefaultScale);
    }
}

void Crown::UpdateScale(bool tokenPlaced, bool instantly) {
    // A disabled crown ignores the call, and _increased keeps its value.
    if (!_enabled) return;
    if (_increased) {
        Decrease();
        _increased = false;
    } else if (tokenPlaced) {
        Increase(instantly);
        _increased = true;
    }
}

void Crown::Increase(bool instantly) {
    engine::Node* crown = _crownObject.Get();
    if (!crown) return;
    const engine::Vector3 p = crown->GetTransform().LocalPosition();
    const engine::Vector3 lifted = p + engine::Vector3{0, DeltaY, 0};
    // An inactive component jumps straight to the end pose, so the picture still agrees with
    // _increased. From y = 0 that pose is y = 0.8 at scale 1.
    if (instantly || !IsActiveAndEnabled()) {
        crown->GetTransform().SetLocalPosition(lifted);
        SetUniformScale(*crown, 1);
        return;
    }
    StartRoutine(Move(p, lifted, DefaultScale, 1));
}

void Crown::Decrease() {
    engine::Node* crown = _crownObject.Get();
    if (!crown) return;
    const engine::Vector3 p = crown->GetTransform().LocalPosition();
    const engine::Vector3 lowered = p - engine::Vector3{0, DeltaY, 0};
    if (!IsActiveAndEnabled()) {
        crown->GetTransform().SetLocalPosition(lowered);
        SetUniformScale(*crown, DefaultScale);
        return;
    }
    StartRoutine(Move(p, lowered, 1, DefaultScale));
}

engine::Routine Crown::Move(engine::Vector3 from, engine::Vector3 to, float fromScale,
                            float toScale) {
    engine::Handle<engine::Node> crown = _crownObject;
    co_await brask::Tweener(Duration, [crown, from, to, fromScale, toScale](float t) {
        if (!crown) return;
        crown->GetTransform().SetLocalPosition(engine::Vector3::Lerp(from, to, t));
        SetUniformScale(*crown, fromScale + (toScale - fromScale) * t);
    });
}

// A copy flies, so the crown itself stays over its tile. The copy takes the crown's current scale,
// 1 when lifted and 0.7 at rest.
void Crown::MoveCrownToPlayerUI(engine::Vector3 uiPosition) {
    engine::Node* crown = _crownObject.Get();
    if (!crown || !IsActiveAndEnabled()) return;
    engine::Node& copy = brask::Pool::Instantiate(CopyTemplate());
    copy.GetTransform().SetPosition(crown->GetTransform().Position());
    SetUniformScale(copy, crown->GetTransform().LocalScale().x);
    StartRoutine(FlyCopy(&copy, {uiPosition.x, uiPosition.y, 0}));
}

engine::Routine Crown::FlyCopy(engine::Handle<engine::Node> copy, engine::Vector3 to) {
    const engine::Vector3 from = copy->GetTransform().Position();
    // The colour is remembered because the flight fades the alpha to 0.
    auto* renderer = copy->GetComponent<engine::SpriteRenderer>();
    const engine::Color color = renderer ? renderer->Color() : engine::Color{};
    co_await brask::Tweener(
        MoveToPlayerUIDuration,
        [copy, from, to, color](float t) {
            if (!copy) return;
            copy->GetTransform().SetPosition(engine::Vector3::Lerp(from, to, t));
            if (auto* r = copy->GetComponent<engine::SpriteRenderer>())
                r->SetColor({color.r, color.g, color.b, 1 - t});
        },
        brask::Easing::CubicEaseIn);
    if (!copy) co_return;
    // Restored before pooling, otherwise the next copy taken from the pool would start out
    // transparent.
    if (auto* r = copy->GetComponent<engine::SpriteRenderer>()) r->SetColor(color);
    brask::Pool::Destroy(*copy);
}
