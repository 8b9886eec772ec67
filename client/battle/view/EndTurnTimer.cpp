/*
 * Counts down with two routines: Countdown changes the number and swells the backdrop, while
 * FadeIn raises the alpha beside it. Play goes through Hide first, so a restart leaves no earlier
 * routine running. After the last number Countdown also waits for the turn banner, so Playing can
 * stay true after the numbers are gone.
 */
#include "client/battle/view/EndTurnTimer.h"

#include <string>

#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/TurnUI.h"
#include "client/battle/view/UIHolder.h"

void EndTurnTimer::SetParts(engine::Text& timerText, engine::RectTransform& background,
                            engine::CanvasGroup& canvasGroup) {
    _timerText = &timerText;
    _backgroundRectTransform = &background;
    _canvasGroup = &canvasGroup;
    canvasGroup.SetAlpha(0);
}

void EndTurnTimer::Play() {
    Hide();
    _countdown = StartRoutine(Countdown());
}

void EndTurnTimer::Hide() {
    StopRoutine(_fadeIn);
    StopRoutine(_countdown);
    _fadeIn = {};
    _countdown = {};
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    // Countdown takes the backdrop's current scale as full size. Left at half width by a stopped
    // run, the next one would start at a quarter.
    if (_backgroundRectTransform)
        _backgroundRectTransform->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
}

bool EndTurnTimer::Playing() const {
    return _countdown.IsRunning();
}

const std::string& EndTurnTimer::Shown() const {
    // Static because the method returns a reference, which must outlive the call.
    static const std::string none;
    return _timerText ? _timerText->GetText() : none;
}

float EndTurnTimer::Alpha() const {
    return _canvasGroup ? _canvasGroup->Alpha() : 0;
}

engine::Routine EndTurnTimer::FadeIn() {
    engine::Handle<engine::CanvasGroup> group = _canvasGroup;
    co_await brask::Tweener(
        Duration,
        [group](float p) {
            if (group) group->SetAlpha(p);
        },
        brask::Easing::QuadEaseOut);
}

engine::Routine EndTurnTimer::Countdown() {
    int value = TimerMaxValue;
    // Started on its own rather than awaited, so the first number swells while it fades in.
    _fadeIn = StartRoutine(FadeIn());
    engine::Transform* backdrop =
        _backgroundRectTransform ? &_backgroundRectTransform->GetTransform() : nullptr;
    const engine::Vector3 full = backdrop ? backdrop->LocalScale() : engine::Vector3(1, 1, 1);
    const engine::Vector3 start(0.5f * full.x, 0.9f * full.y, full.z);
    // Shows 5 down to 1 for 1.6 seconds each, 8 seconds in all. Each number starts with the
    // backdrop at half width and 0.9 of its height.
    while (value > 0) {
        if (_timerText) _timerText->SetText(std::to_string(value));
        co_await brask::Tweener(
            Duration,
            [backdrop, start, full](float p) {
                if (backdrop) backdrop->SetLocalScale(engine::Vector3::Lerp(start, full, p));
            },
            brask::Easing::QuadEaseOut);
        --value;
    }
    // Hides the last number before the banner comes up; with no game, holder or banner the routine
    // goes straight on to the cleanup.
    if (_canvasGroup) _canvasGroup->SetAlpha(0);
    Game* game = Game::Instance();
    ::TurnUI* banner = game && game->UIHolder() ? game->UIHolder()->TurnUI() : nullptr;
    if (banner) co_await banner->Show(game->CurrentState().PlayerState.CurrentPlayerId, true);
    StopRoutine(_fadeIn);
    _fadeIn = {};
    if (_backgroundRectTransform)
        _backgroundRectTransform->GetTransform().SetLocalScale(engine::Vector3(1, 1, 1));
}
