/*
 * Turns elapsed time into a frame index and puts that frame on the node's image or sprite
 * renderer. Play resets the time and flags but draws nothing; Update, unless paused or finished,
 * adds the delta time, picks an index by mode and passes it to ShowFrame. The two Once modes call
 * Stop at their last frame, and the Finished it sets ends the wait that Play returned.
 */
#include "brask/animation/AnimatedSprite.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/Node.h"
#include "engine/core/Time.h"

namespace brask {

void AnimatedSprite::SetPaused(bool paused) {
    _paused = paused;
    if (paused) _playAutomatically = false;
}

// Runs on first use of the target and fixes the choice: an image added later is not noticed.
void AnimatedSprite::Initialize() {
    if (_initialized) return;
    _initialized = true;
    _spriteRenderer = GetComponent<engine::SpriteRenderer>();
    _image = GetComponent<engine::Image>();
    _useImage = static_cast<bool>(_image);
}

engine::Image* AnimatedSprite::Image() {
    Initialize();
    return _image.Get();
}

engine::SpriteRenderer* AnimatedSprite::SpriteRenderer() {
    Initialize();
    return _useImage ? nullptr : _spriteRenderer.Get();
}

bool AnimatedSprite::UseImage() {
    Initialize();
    return _useImage;
}

std::shared_ptr<const engine::Sprite> AnimatedSprite::Sprite() {
    if (UseImage()) return _image ? _image->Sprite() : nullptr;
    return _spriteRenderer ? _spriteRenderer->Sprite() : nullptr;
}

void AnimatedSprite::SetSprite(std::shared_ptr<const engine::Sprite> sprite) {
    if (UseImage()) {
        if (_image) _image->SetSprite(std::move(sprite));
    } else if (_spriteRenderer) {
        _spriteRenderer->SetSprite(std::move(sprite));
    }
}

AnimatedSprite::WaitInstruction& AnimatedSprite::Play(PlayMode mode) {
    _paused = false;
    _mode = mode;
    Time = 0;
    Finished = false;
    _playedAt = std::chrono::steady_clock::now();
    if (!_waitInstruction) _waitInstruction.emplace(*this);
    return *_waitInstruction;
}

void AnimatedSprite::Stop() {
    _playAutomatically = false;
    _paused = true;
    Finished = true;
}

void AnimatedSprite::Rewind() {
    Time = 0;
    if (_frames.empty()) {
        SetSprite(nullptr);
        return;
    }
    ShowFrame(
        std::min(EndFrame.value_or(static_cast<int>(_frames.size())), StartFrame.value_or(0)));
}

void AnimatedSprite::Start() {
    if (_playAutomatically) Play(_mode);
}

// Pausing is not tested, so a wait on a paused play goes on.
bool AnimatedSprite::Advancing() const {
    return !Finished && IsActiveAndEnabled() &&
           (!_frames.empty() || std::chrono::steady_clock::now() - _playedAt < MissingFramesWait);
}

void AnimatedSprite::Update() {
    // Time stands still without frames, so a play whose frames come late still begins at its first
    // one.
    if (_frames.empty()) {
        SetSprite(nullptr);
        return;
    }
    if (_framesPerSecond <= 0 || _paused || Finished) return;

    // StartFrame 7 with EndFrame 3 gives lo 3, hi 7, span 5: only the mode sets the direction, and
    // span is at least 1.
    const int a = StartFrame.value_or(0);
    const int b = EndFrame.value_or(static_cast<int>(_frames.size()) - 1);
    const int lo = std::min(a, b);
    const int hi = std::max(a, b);
    const int span = hi - lo + 1;

    Time += engine::Time::DeltaTime();
    // Halves go to the even neighbour under the default rounding mode.
    const int c = static_cast<int>(std::lrint(Time * _framesPerSecond));
    const int r = c % span;

    int index = lo;
    switch (_mode) {
        case PlayMode::Once:
            index = std::min(lo + c, hi);
            // ShowFrame still runs after Stop, so the last frame is shown even when a long delta
            // time skips past it.
            if (lo + c >= hi) Stop();
            break;
        case PlayMode::Loop:
            index = lo + r;
            break;
        case PlayMode::OnceReversed:
            index = std::max(hi - c, lo);
            if (hi - c <= lo) Stop();
            break;
        case PlayMode::LoopReversed:
            // A negative Time gives a negative r: with lo 3 and hi 7, r = -1 gives 7 + 1 - 5 = 3.
            index = r >= 0 ? hi - r : hi - r - span;
            break;
    }
    ShowFrame(index);
}

// Needs a non-empty list, which both callers check first, as the modulo would divide by zero. Of
// 10 frames, index 12 shows 2 and -1 shows 9.
void AnimatedSprite::ShowFrame(int index) {
    const int count = static_cast<int>(_frames.size());
    index %= count;
    if (index < 0) index += count;
    if (Sprite() != _frames[index]) SetSprite(_frames[index]);
}

}  // namespace brask
