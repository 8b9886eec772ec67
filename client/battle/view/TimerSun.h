#pragma once

#include <array>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace brask {
class AnimatedSprite;
}

// The sun at the top of the battle HUD with one gauge per player: the share of the turn left,
// following the server's countdown and counting down on its own between its notifications.
class TimerSun final : public engine::Component {
public:
    static constexpr float Duration = 2.0f;
    static constexpr float UIDelta = 60.0f;
    static constexpr engine::Vector2 SunHiddenPos{0, 170};
    static constexpr engine::Vector2 SunVisiblePos{0, 40};

    // A countdown notification from the server; ignored while no battle is shown.
    static void Sync(const std::string& playerId, int secondsRemaining, int totalSeconds,
                     bool panic);
    // The share the gauge heads for: empty two seconds before the deadline.
    static float TargetFraction(float secondsRemaining, float totalSeconds);

    void Show(bool immediately);
    void Hide();
    engine::Routine ShowRoutine();
    engine::Routine HideRoutine();

    float Value() const { return _value; }
    const std::string& ShownPlayerId() const { return _showingPlayerId; }
    float PlayerFill() const;
    float EnemyFill() const;

    // Scene settings.
    void SetParts(engine::RectTransform& sun, engine::Image& playerProgress,
                  engine::Image& enemyProgress, brask::AnimatedSprite& sunSprite,
                  engine::RectTransform& playerTurnAnim, engine::RectTransform& enemyTurnAnim);

protected:
    void OnEnable() override;
    void Update() override;

private:
    engine::Routine Slide(bool show);
    void PlaceAll(float progress);

    engine::Handle<engine::RectTransform> _sun;
    engine::Handle<engine::Image> _playerProgressImage;
    engine::Handle<engine::Image> _enemyProgressImage;
    engine::Handle<brask::AnimatedSprite> _sunSprite;
    engine::Handle<engine::RectTransform> _playerTurnAnimRT;
    engine::Handle<engine::RectTransform> _enemyTurnAnimRT;
    std::array<engine::Vector2, 2> _playerSunHiddenPositions{};
    std::array<engine::Vector2, 2> _playerSunVisiblePositions{};
    std::array<engine::Vector2, 2> _enemySunHiddenPositions{};
    std::array<engine::Vector2, 2> _enemySunVisiblePositions{};
    std::string _playerId;
    float _secondsRemaining = 0;
    float _totalSeconds = 0;
    std::string _showingPlayerId;
    bool _paused = false;
    float _value = 0;
    float _velocity = 0;
    engine::RoutineHandle _slide;
};
