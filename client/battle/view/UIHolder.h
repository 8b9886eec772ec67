#pragma once

#include <array>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Subscription.h"
#include "engine/core/Template.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector2.h"
#include "engine/ui/Canvas.h"

class AbilityTooltip;
class Background;
class EndGameUI;
class EndTurnTimer;
class FirstTurnVisualization;
class MapBounds;
class PlayerUI;
class RotateTokenUI;
class TimerSun;
class TurnUI;

namespace engine {
class Camera;
class Node;
}  // namespace engine

// The battle HUD's single access point: the two canvases, the player panels, the timer, the
// banners, the rotate control, the tooltip, the end screen, the HUD's templates and the token
// scales. The battle code reaches every HUD part through it.
class UIHolder final : public engine::Component {
public:
    static constexpr engine::Color32 ColorPrimary{94, 174, 255, 255};
    static constexpr engine::Color32 ColorAlternative{255, 94, 94, 255};

    static constexpr const char* NodeName = "UIHolder";
    // The anchors of the two hands' lines on the back canvas.
    static constexpr const char* PlayerHandStart = "PlayerHandStart";
    static constexpr const char* PlayerHandEnd = "PlayerHandEnd";
    static constexpr const char* EnemyHandStart = "EnemyHandStart";
    static constexpr const char* EnemyHandEnd = "EnemyHandEnd";
    // Builds the HUD (both canvases and all their parts) under the battle's root node.
    static UIHolder& Build(engine::Node& root);

    engine::Canvas* BackCanvas() const { return _backCanvas.Get(); }
    engine::Canvas* FrontCanvas() const { return _frontCanvas.Get(); }
    ::RotateTokenUI* RotateTokenUI() const { return _rotateTokenUI.Get(); }
    AbilityTooltip* Tooltip() const { return _tooltip.Get(); }
    // The local player's panel first.
    std::vector<PlayerUI*> PlayersUI() const;
    ::MapBounds* MapBounds() const { return _mapBounds.Get(); }
    ::EndTurnTimer* EndTurnTimer() const { return _endTurnTimer.Get(); }
    ::TimerSun* TimerSun() const { return _timerSun.Get(); }
    ::TurnUI* TurnUI() const { return _turnUI.Get(); }
    const std::vector<engine::Vector2>& EnemyTokenPositions() const { return _enemyTokenPositions; }
    ::FirstTurnVisualization* FirstTurnVisualization() const {
        return _firstTurnVisualization.Get();
    }
    ::Background* Background() const { return _background.Get(); }
    ::EndGameUI* EndGameUI() const { return _endGameUI.Get(); }
    const engine::Template& ManaPrefab() const { return *_manaPrefab; }
    const engine::Template& HaloPrefab() const { return *_haloPrefab; }
    const engine::Template& TutorialMessagePrefab() const { return *_tutorialMessagePrefab; }
    float PlayerOnDeckScale() const { return _playerOnDeck; }
    float EnemyOnDeckScale() const { return _enemyOnDeck; }
    float AboveTileScale() const { return _aboveTile; }

    // The options button, and its dialog's buttons (index 0 surrenders).
    void OnOptionsClick();
    void OptionsDialogOnButtonClicked(int buttonIndex);

    // The camera both canvases draw through: the battle camera once the battle exists.
    void BindCanvases(engine::Camera* camera);

    // Scene settings.
    struct Parts {
        engine::Canvas* backCanvas = nullptr;
        engine::Canvas* frontCanvas = nullptr;
        ::RotateTokenUI* rotateTokenUI = nullptr;
        AbilityTooltip* tooltip = nullptr;
        std::array<PlayerUI*, 2> playerUIs{};
        ::MapBounds* mapBounds = nullptr;
        ::EndTurnTimer* endTurnTimer = nullptr;
        ::TimerSun* timerSun = nullptr;
        ::TurnUI* turnUI = nullptr;
        ::FirstTurnVisualization* firstTurnVisualization = nullptr;
        ::Background* background = nullptr;
        ::EndGameUI* endGameUI = nullptr;
        const engine::Template* manaPrefab = nullptr;
        const engine::Template* haloPrefab = nullptr;
        const engine::Template* tutorialMessagePrefab = nullptr;
        float playerOnDeck = 0.6f;
        float enemyOnDeck = 0.45f;
        float aboveTile = 1.1f;
    };
    void SetParts(const Parts& parts);
    static const engine::Template& ManaTemplate();
    static const engine::Template& HaloTemplate();

protected:
    void Awake() override;
    void Start() override;
    // Puts the owner marks on tiles that came since the last frame.
    void LateUpdate() override;
    void OnDestroy() override;

private:
    engine::Handle<engine::Canvas> _backCanvas;
    engine::Handle<engine::Canvas> _frontCanvas;
    engine::Handle<::RotateTokenUI> _rotateTokenUI;
    engine::Handle<AbilityTooltip> _tooltip;
    std::array<engine::Handle<PlayerUI>, 2> _playerUIs;
    engine::Handle<::MapBounds> _mapBounds;
    engine::Handle<::EndTurnTimer> _endTurnTimer;
    engine::Handle<::TimerSun> _timerSun;
    engine::Handle<::TurnUI> _turnUI;
    std::vector<engine::Vector2> _enemyTokenPositions;
    engine::Handle<::FirstTurnVisualization> _firstTurnVisualization;
    engine::Handle<::Background> _background;
    engine::Handle<::EndGameUI> _endGameUI;
    const engine::Template* _manaPrefab = nullptr;
    const engine::Template* _haloPrefab = nullptr;
    const engine::Template* _tutorialMessagePrefab = nullptr;
    float _playerOnDeck = 0.6f;
    float _enemyOnDeck = 0.45f;
    float _aboveTile = 1.1f;

    engine::Subscription _optionsClick;
    engine::Subscription _optionsDialogClicked;
};
