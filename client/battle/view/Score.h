#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/math/Vector2.h"
#include "engine/core/math/Vector3.h"
#include "engine/render/Sprite.h"

namespace engine {
class Node;
}

// The number drawn on a tile: its digits least significant first, growing leftwards along
// the tile's slant, with a minus sign after them when it is negative.
class Score final : public engine::Component {
public:
    static constexpr engine::Vector2 FirstDigitPosition{0.427f, -0.485f};
    static constexpr engine::Vector2 DigitDelta{-0.545f, 0.13f};
    // Seconds the number takes to fly to the score counter.
    static constexpr float MoveDuration = 0.4f;

    // The tile number as the game lays it out, its digits loaded from the board's art.
    static void Build(engine::Node& root);

    int32_t Value() const { return _value; }
    // Clears and draws the value.
    void SetValue(int32_t value);
    // Draws without clearing.
    void Set(int32_t value);
    bool Playable() const { return _playable; }
    void SetPlayable(bool playable) { _playable = playable; }
    void ClearValueVisualization();
    // The slot's object, none when it has not been made.
    engine::Node* GetDigitObject(int index) const;
    void CreateDigitSprite(int digit, int index);
    void CreateMinusSprite(int index);
    // Flies to the finish, comes back, and waits for the counter's scaling routine.
    engine::Routine MoveToScoresCounterPosition(engine::Vector3 finish,
                                                engine::RoutineHandle scaling);

    using SpritePointer = std::shared_ptr<const engine::Sprite>;
    void SetSprites(std::array<SpritePointer, 10> digits, SpritePointer minus);

private:
    engine::Node& SlotObject(int index);
    void ShowSprite(int index, SpritePointer sprite);

    std::array<SpritePointer, 10> _digitSprites;
    SpritePointer _minusSprite;
    int32_t _value = 0;
    bool _playable = false;
};
