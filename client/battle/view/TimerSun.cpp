/*
 * Shows how much of the current turn is left. Sync stores the latest countdown in the component,
 * and Update reads it on each frame: it notices a change of player, restarts the gauge, then
 * glides it towards TargetFraction while counting the seconds down locally. The slide in and out
 * is a separate routine that moves the sun and both turn markers together through PlaceAll.
 */
#include "client/battle/view/TimerSun.h"

#include <algorithm>
#include <cmath>

#include "brask/animation/AnimatedSprite.h"
#include "brask/animation/Easing.h"
#include "brask/animation/Tweener.h"
#include "client/battle/logic/DigitalVestrikStateObserver.h"
#include "client/battle/logic/Game.h"
#include "client/battle/view/EndTurnTimer.h"
#include "client/battle/view/UIHolder.h"
#include "client/data/DataBase.h"
#include "engine/core/Time.h"
#include "engine/core/math/SmoothDamp.h"
#include "protocol/data/StringExtenstions.h"

namespace {

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
    return a + (b - a) * t;
}

}  // namespace

void TimerSun::Sync(const std::string& playerId, int secondsRemaining, int totalSeconds,
                    bool panic) {
    Game* game = Game::Instance();
    UIHolder* hud = game ? game->UIHolder() : nullptr;
    if (!hud) return;
    // The sun and the last-seconds countdown are handled apart, so either may be missing from the
    // HUD. Nothing is redrawn here; Update picks the new values up.
    if (TimerSun* sun = hud->TimerSun()) {
        sun->_playerId = playerId;
        sun->_totalSeconds = static_cast<float>(totalSeconds);
        sun->_secondsRemaining = static_cast<float>(secondsRemaining);
    }
    if (::EndTurnTimer* countdown = hud->EndTurnTimer()) {
        if (panic)
            countdown->Play();
        else
            countdown->Hide();
    }
}

float TimerSun::TargetFraction(float secondsRemaining, float totalSeconds) {
    // Covers the time before the first Sync, when the total is still 0 and the division would
    // fail.
    if (totalSeconds <= 0) return 0;
    // With 17 of 30 seconds left the share is 15 / 30 = 0.5. From two seconds down the result is
    // held at 0, also once the local count has gone negative.
    return std::clamp((secondsRemaining - 2) / totalSeconds, 0.0f, 1.0f);
}

void TimerSun::SetParts(engine::RectTransform& sun, engine::Image& playerProgress,
                        engine::Image& enemyProgress, brask::AnimatedSprite& sunSprite,
                        engine::RectTransform& playerTurnAnim,
                        engine::RectTransform& enemyTurnAnim) {
    _sun = &sun;
    _playerProgressImage = &playerProgress;
    _enemyProgressImage = &enemyProgress;
    _sunSprite = &sunSprite;
    _playerTurnAnimRT = &playerTurnAnim;
    _enemyTurnAnimRT = &enemyTurnAnim;
    // The places where the scene put the markers become their hidden positions, so SetParts has to
    // run before anything moves them. Shown, they stand 60 units further out: the player's to the
    // left, the enemy's to the right.
    const engine::Vector2 player = playerTurnAnim.AnchoredPosition();
    const engine::Vector2 enemy = enemyTurnAnim.AnchoredPosition();
    _playerSunHiddenPositions = {player, player};
    _playerSunVisiblePositions = {player - engine::Vector2(UIDelta, 0),
                                  player - engine::Vector2(UIDelta, 0)};
    _enemySunHiddenPositions = {enemy, enemy};
    _enemySunVisiblePositions = {enemy + engine::Vector2(UIDelta, 0),
                                 enemy + engine::Vector2(UIDelta, 0)};
    PlaceAll(0);
}

void TimerSun::OnEnable() {
    _playerId = std::string(StringExtenstions::EmptyGuid);
    // With no shown id, the next Update that finds a player id sees a change and slides the sun
    // in.
    _showingPlayerId.clear();
}

void TimerSun::PlaceAll(float progress) {
    if (_sun) _sun->SetAnchoredPosition(Lerp(SunHiddenPos, SunVisiblePos, progress));
    if (_playerTurnAnimRT)
        _playerTurnAnimRT->SetAnchoredPosition(
            Lerp(_playerSunHiddenPositions[0], _playerSunVisiblePositions[0], progress));
    if (_enemyTurnAnimRT)
        _enemyTurnAnimRT->SetAnchoredPosition(
            Lerp(_enemySunHiddenPositions[0], _enemySunVisiblePositions[0], progress));
}

engine::Routine TimerSun::Slide(bool show) {
    co_await brask::Tweener(
        Duration, [this, show](float p) { PlaceAll(show ? p : 1 - p); },
        brask::Easing::QuadEaseOut);
}

engine::Routine TimerSun::ShowRoutine() {
    return Slide(true);
}

engine::Routine TimerSun::HideRoutine() {
    return Slide(false);
}

void TimerSun::Show(bool immediately) {
    // Two slides running at once would both place the same nodes on each frame.
    StopRoutine(_slide);
    if (immediately)
        PlaceAll(1);
    else
        _slide = StartRoutine(ShowRoutine());
}

void TimerSun::Hide() {
    StopRoutine(_slide);
    _slide = StartRoutine(HideRoutine());
}

float TimerSun::PlayerFill() const {
    return _playerProgressImage ? _playerProgressImage->FillAmount() : 0;
}

float TimerSun::EnemyFill() const {
    return _enemyProgressImage ? _enemyProgressImage->FillAmount() : 0;
}

void TimerSun::Update() {
    if (_showingPlayerId != _playerId) {
        if (IsEmptyGuid(_playerId)) Hide();
        // When both conditions hold, Show comes last and stops the slide Hide has just started, so
        // the sun ends up visible.
        if (_showingPlayerId.empty()) Show(false);
        // Reuses the restart below: a new player's gauge begins full again.
        _paused = true;
        _showingPlayerId = _playerId;
    }
    const bool local = DataBase::Udb() && DataBase::Udb()->PlayerId == _playerId;
    // During the turn history the gauges stay empty and the return skips the local countdown.
    // Leaving _paused set makes the gauge restart from 1 afterwards, with the seconds as last
    // stored or synced.
    if (DigitalVestrikStateObserver::ShowingTurnHistory()) {
        _paused = true;
        if (_sunSprite) _sunSprite->Stop();
        if (_playerProgressImage) _playerProgressImage->SetFillAmount(0);
        if (_enemyProgressImage) _enemyProgressImage->SetFillAmount(0);
        return;
    }
    if (_paused) {
        _paused = false;
        _value = 1;
        if (_sunSprite)
            _sunSprite->Play(local ? brask::AnimatedSprite::PlayMode::Loop
                                   : brask::AnimatedSprite::PlayMode::LoopReversed);
    }
    // Smoothing hides the jumps when a Sync corrects the local count. It runs on the scaled frame
    // time, whereas the seconds below use unscaled time, so a changed time scale does not stretch
    // the turn.
    _value = engine::SmoothDamp(_value, TargetFraction(_secondsRemaining, _totalSeconds), _velocity,
                                Duration, engine::Time::DeltaTime());
    _secondsRemaining -= engine::Time::UnscaledDeltaTime();
    // Without the user's data it is unknown whose gauge this is, so both are left as they are.
    if (!DataBase::Udb()) return;
    if (_playerProgressImage) _playerProgressImage->SetFillAmount(local ? _value : 0);
    if (_enemyProgressImage) _enemyProgressImage->SetFillAmount(local ? 0 : _value);
}
