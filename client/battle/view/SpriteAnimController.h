#pragma once

#include <memory>
#include <vector>

#include "client/battle/view/AnimType.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/input/IPointerClickHandler.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"

// Plays a list of sprite frames on its object's sprite renderer: looping from the start, or
// once through on a click or on command, the last frame staying on show.
class SpriteAnimController : public engine::Component, public engine::IPointerClickHandler {
public:
    using Frames = std::vector<std::shared_ptr<const engine::Sprite>>;

    void SetFramesPerSecond(float framesPerSecond) { _framesPerSecond = framesPerSecond; }
    void SetType(AnimType type) { _type = type; }
    void SetDefaultFrames(Frames frames) { _defaultFrames = std::move(frames); }

    // Starts a ByCommand controller.
    void Play();
    // Starts any controller.
    void StartAnimation();
    void ResetFrames() { _frames = _defaultFrames; }
    void SetFrames(Frames frames) { _frames = std::move(frames); }
    bool Playing() const { return _playing; }

    // Starts a ByClick controller.
    void OnPointerClick(engine::PointerEventData& eventData) override;

protected:
    void Start() override;
    void Update() override;

private:
    // Ignored while playing.
    void StartPlaying();

    float _framesPerSecond = 30;
    AnimType _type = AnimType::Automatic;
    Frames _defaultFrames;
    Frames _frames;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    bool _playing = false;
    float _startTime = 0;
};
