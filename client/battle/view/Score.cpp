/*
 * Draws an integer with one child node per character, named by its slot index so that it can be
 * found and reused for the next value. Build requests the ten digits and the minus sign; each
 * sprite that arrives goes through SetSprites, which redraws the current value. A value set before
 * its art has loaded therefore fills in by itself. Slots are created on demand, and clearing
 * empties their sprites without removing the nodes.
 */
#include "client/battle/view/Score.h"

#include <cstdlib>
#include <string>
#include <utility>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/assets/ResourcesCache.h"
#include "engine/core/Node.h"
#include "engine/render/SpriteRenderer.h"
#include "protocol/model/C.h"

namespace {

constexpr std::string_view DigitArt = "art/board/score/Digit";
constexpr std::string_view MinusArt = "art/board/score/Minus";

}  // namespace

void Score::Build(engine::Node& root) {
    Score& score = root.AddComponent<Score>();
    // The digits come from the resources cache: every tile shares one load of them.
    engine::Handle<Score> handle(score);
    auto load = [handle](std::string path, int slot) {
        ResourcesCache::Instance().ContinueWithResource<engine::Sprite>(
            std::move(path), [handle, slot](std::shared_ptr<const engine::Sprite> sprite) {
                // The component may be destroyed before its sprite arrives, which is why a handle
                // is captured.
                if (!handle) return;
                // SetSprites replaces the whole set, so the sprites already received are copied
                // and sent back with the new one. Slot 10 stands for the minus sign.
                auto digits = handle->_digitSprites;
                auto minus = handle->_minusSprite;
                (slot < 10 ? digits[static_cast<size_t>(slot)] : minus) = std::move(sprite);
                handle->SetSprites(std::move(digits), std::move(minus));
            });
    };
    for (int digit = 0; digit < 10; ++digit)
        load(std::string(DigitArt) + std::to_string(digit), digit);
    load(std::string(MinusArt), 10);
}

void Score::SetSprites(std::array<SpritePointer, 10> digits, SpritePointer minus) {
    _digitSprites = std::move(digits);
    _minusSprite = std::move(minus);
    SetValue(_value);
}

void Score::SetValue(int32_t value) {
    // Stored before drawing, as SetSprites redraws from it later.
    _value = value;
    ClearValueVisualization();
    Set(value);
}

void Score::Set(int32_t value) {
    // Widened to 64 bits first, because the magnitude of the lowest int32_t does not fit in 32
    // bits.
    const int64_t magnitude = std::llabs(static_cast<int64_t>(value));
    if (magnitude == 0) {
        // Zero is drawn only when playable and otherwise leaves the tile blank. SetPlayable does
        // not redraw, so call it before SetValue.
        if (_playable) CreateDigitSprite(0, 0);
        return;
    }
    int index = 0;
    // For -120 the digits 0, 2 and 1 go to slots 0, 1 and 2, and the minus sign to slot 3.
    for (int64_t rest = magnitude; rest > 0; rest /= 10)
        CreateDigitSprite(static_cast<int>(rest % 10), index++);
    if (value < 0) CreateMinusSprite(index);
}

void Score::ClearValueVisualization() {
    // Set writes only the slots it needs; without this step, going from 120 to 7 would leave the
    // old 2 and 1 beside the 7.
    for (size_t i = 0; i < GetNode().ChildCount(); ++i) {
        if (auto* renderer = GetNode().Child(i)->GetComponent<engine::SpriteRenderer>())
            renderer->SetSprite(nullptr);
    }
}

engine::Node* Score::GetDigitObject(int index) const {
    return GetNode().FindChild(std::to_string(index));
}

void Score::CreateDigitSprite(int digit, int index) {
    ShowSprite(index, _digitSprites[static_cast<size_t>(digit)]);
}

void Score::CreateMinusSprite(int index) {
    ShowSprite(index, _minusSprite);
}

engine::Node& Score::SlotObject(int index) {
    if (engine::Node* slot = GetDigitObject(index)) return *slot;
    engine::Node& slot = GetNode().AddChild(std::to_string(index));
    // Slot 2 lands at (0.427 - 1.09, -0.485 + 0.26) = (-0.663, -0.225).
    const engine::Vector2 position = FirstDigitPosition + DigitDelta * static_cast<float>(index);
    slot.GetTransform().SetLocalPosition({position.x, position.y, 0});
    slot.AddComponent<engine::SpriteRenderer>().SetSortingLayerName(
        std::string(C::SortingLayer_TileUI));
    return slot;
}

void Score::ShowSprite(int index, SpritePointer sprite) {
    SlotObject(index).GetComponent<engine::SpriteRenderer>()->SetSprite(std::move(sprite));
}

engine::Routine Score::MoveToScoresCounterPosition(engine::Vector3 finish,
                                                   engine::RoutineHandle scaling) {
    // A score that is not playable ends at once, without waiting for the scaling routine.
    if (!_playable) co_return;
    engine::Transform& transform = GetTransform();
    const engine::Vector3 start = transform.Position();
    // The flight uses world positions, but the way back uses the local one, so the number returns
    // to its place on the tile even if the tile has moved.
    const engine::Vector3 localStart = transform.LocalPosition();
    engine::Handle<engine::Node> node(GetNode());
    co_await brask::Tweener(
        MoveDuration,
        [node, start, finish](float t) {
            if (node) node->GetTransform().SetPosition(engine::Vector3::Lerp(start, finish, t));
        },
        brask::Easing::CubicEaseOut);
    transform.SetLocalPosition(localStart);
    // Checked once a frame, so that whoever awaits this routine resumes only after the counter has
    // finished scaling.
    while (scaling.IsRunning())
        co_await engine::NextFrame();
}
