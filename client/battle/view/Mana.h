#pragma once

#include <string>

#include "brask/animation/Tweener.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/RectTransform.h"

// A mana orb on the HUD's front canvas, flying between a tile and a player's mana counter; it
// goes back to its pool when it arrives.
class Mana final : public engine::Component {
public:
    static constexpr float MoveUpDuration = 0.2f;
    static constexpr float MoveUpDelta = 140;
    static constexpr float MoveUpScaleMultiplier = 1.4f;
    static constexpr float EnemyPlayerManaScaleMultiplier = 0.7f;
    static constexpr float WaitBeforeMoveToCounter = 0.04f;
    static constexpr float MoveToManaCounterDuration = 0.3f;
    // Where mana gained from no tile starts.
    static constexpr engine::Vector2 DefaultStart{55, 0};

    engine::Routine MoveToManaCounter(std::string playerId, int tileId, bool tutorial);
    engine::Routine MoveToTile(std::string playerId, int tileId);

    engine::Routine Move(float duration, brask::Tweener::EasingFunction easing,
                         engine::Vector2 start, engine::Vector2 finish);
    engine::Routine Move(float duration, brask::Tweener::EasingFunction easing,
                         engine::Vector2 finish);
    engine::Routine Move(float duration, brask::Tweener::EasingFunction easing,
                         engine::Vector2 start, engine::Vector2 finish, float startScale,
                         float finishScale);
    engine::Routine Move(float duration, brask::Tweener::EasingFunction easing,
                         engine::Vector2 finish, float finishScale);

    // A tile's place on the front canvas, or the default start for -1.
    static engine::Vector2 TileAnchoredPosition(int tileId);

protected:
    void Awake() override;

private:
    // The halo and the mana explanation of the tutorial, until the player closes it.
    engine::Routine ExplainInTheTutorial(engine::Vector2 up);

    engine::Handle<engine::RectTransform> _rectTransform;
};
