/*
 * Picks the frame from the time elapsed since playback began rather than by counting updates, so
 * the animation keeps its speed when the frame rate varies.
 */
#include "client/battle/view/SpriteAnimController.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"

void SpriteAnimController::Start() {
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    _frames = _defaultFrames;
    if (_type == AnimType::Automatic) StartPlaying();
}

void SpriteAnimController::StartPlaying() {
    if (_playing) return;
    _playing = true;
    _startTime = static_cast<float>(engine::Time::TimeSinceStart());
}

void SpriteAnimController::Play() {
    if (_type == AnimType::ByCommand) StartPlaying();
}

void SpriteAnimController::StartAnimation() {
    StartPlaying();
}

void SpriteAnimController::OnPointerClick(engine::PointerEventData&) {
    if (_type == AnimType::ByClick) StartPlaying();
}

void SpriteAnimController::Update() {
    if (!_playing) return;
    // With no renderer or no frames playback ends, which also keeps the modulo below from dividing
    // by zero.
    if (!_spriteRenderer || _frames.empty()) {
        _playing = false;
        return;
    }
    const auto now = static_cast<float>(engine::Time::TimeSinceStart());
    // Half a second at 30 frames per second gives 15: with 10 frames, a loop shows frame 5, while
    // a single run has ended.
    const auto k =
        static_cast<size_t>(std::max(0.0f, std::floor((now - _startTime) * _framesPerSecond)));
    if (_type == AnimType::Automatic) {
        _spriteRenderer->SetSprite(_frames[k % _frames.size()]);
    } else if (k < _frames.size()) {
        _spriteRenderer->SetSprite(_frames[k]);
    } else {
        // A slow frame may skip past the end: the last frame is what stays on show.
        _spriteRenderer->SetSprite(_frames.back());
        _playing = false;
    }
}
