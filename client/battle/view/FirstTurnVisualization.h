/*
 * Declares the opening coin toss as a component whose steps are awaitable routines. The scene's
 * objects come in through SetParts, and Visualize then picks IGoFirst or IGoSecond, which share
 * the private Toss.
 */
#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector3.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "protocol/model/PlayerState.h"

namespace engine {
class Node;
}
namespace brask {
class AnimatedSprite;
}

// The overlay that tosses the coin at the start of a battle: who moves first, and the second
// player's compensation of one mana and one point.
class FirstTurnVisualization final : public engine::Component {
public:
    // Seconds between showing the overlay and the coin's sound.
    static constexpr float StartDelay = 0.3f;
    static constexpr float MessageDuration = 1.8f;
    static constexpr float FadeDuration = 1.5f;

    // `playerId` moves first.
    engine::Routine Visualize(std::string playerId);
    // For the case where the local player moves first; the argument is the other player, who
    // receives the compensation.
    engine::Routine IGoFirst(PlayerState secondPlayer);
    engine::Routine IGoSecond(PlayerState secondPlayer);

    // Plain pointers, not owned. A null main cancels the whole toss, while any other null part
    // only drops its own step.
    struct Parts {
        engine::Node* main = nullptr;
        engine::Text* opponentNameText = nullptr;
        brask::AnimatedSprite* playerCoin = nullptr;
        brask::AnimatedSprite* opponentCoin = nullptr;
        engine::CanvasGroup* playerMessage = nullptr;
        engine::CanvasGroup* opponentMessage = nullptr;
        // Takes the coin's place after the message; its position is also where the score effect
        // appears.
        brask::AnimatedSprite* disappear = nullptr;
    };
    // Scene settings.
    void SetParts(const Parts& parts);

private:
    engine::Routine Toss(brask::AnimatedSprite* coin, engine::CanvasGroup* message,
                         PlayerState secondPlayer);

    Parts _parts;
    engine::Handle<engine::RectTransform> _disappearRectTransform;
    engine::Handle<engine::RectTransform> _playerMessageRectTransform;
    engine::Handle<engine::RectTransform> _opponentMessageRectTransform;
};
