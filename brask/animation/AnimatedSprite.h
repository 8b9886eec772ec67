#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"

namespace brask {

// Plays a frame-by-frame animation on its node's UI image, or on its sprite
// renderer when the node has no image: once or looping, forwards or
// backwards, over all frames or over StartFrame..EndFrame.
class AnimatedSprite : public engine::Component {
public:
    enum class PlayMode { Once = 0, Loop = 1, OnceReversed = 2, LoopReversed = 3 };
    using SpriteList = std::vector<std::shared_ptr<const engine::Sprite>>;

    // A play whose frames have not come (their art loads on workers, or never loads) is
    // waited for this long at most, in real time whatever the clock; frames that come later
    // still play.
    static constexpr std::chrono::milliseconds MissingFramesWait{2000};

    // What Play hands out: it keeps a routine waiting while the animation plays, that is
    // until it has finished, its node is inactive or it is disabled (it does not advance then),
    // or it has had no frames MissingFramesWait after it began. A copy stays safe to wait on after
    // the sprite is gone.
    class WaitInstruction {
    public:
        explicit WaitInstruction(AnimatedSprite& sprite) : _sprite(sprite) {}
        bool keepWaiting() const { return _sprite && _sprite->Advancing(); }

    private:
        engine::Handle<AnimatedSprite> _sprite;
    };

    float FramesPerSecond() const { return _framesPerSecond; }
    void SetFramesPerSecond(float framesPerSecond) { _framesPerSecond = framesPerSecond; }
    const SpriteList& Frames() const { return _frames; }
    void SetFrames(SpriteList frames) { _frames = std::move(frames); }
    bool PlayAutomatically() const { return _playAutomatically; }
    void SetPlayAutomatically(bool value) { _playAutomatically = value; }
    PlayMode Mode() const { return _mode; }
    void SetMode(PlayMode mode) { _mode = mode; }
    bool Paused() const { return _paused; }
    // Pausing also clears PlayAutomatically.
    void SetPaused(bool paused);
    bool IsPlaying() const { return !Finished; }

    engine::Image* Image();
    // The sprite renderer when it is the one in use, otherwise none.
    engine::SpriteRenderer* SpriteRenderer();
    bool UseImage();
    // The sprite shown by the image or renderer in use.
    std::shared_ptr<const engine::Sprite> Sprite();
    void SetSprite(std::shared_ptr<const engine::Sprite> sprite);

    // Restarts from Time 0; the frame changes in the next per-frame step. The
    // wait returned is the same object every time and lives as long as this
    // component.
    WaitInstruction& Play() { return Play(_mode); }
    WaitInstruction& Play(PlayMode mode);
    void Stop();
    void Rewind();

    bool Finished = false;
    // Seconds since Play.
    float Time = 0;
    std::optional<int> StartFrame;
    std::optional<int> EndFrame;

protected:
    void Start() override;
    void Update() override;

private:
    void Initialize();
    // Whether a wait on the play goes on: see WaitInstruction.
    bool Advancing() const;
    // Shows the frame at the index reduced modulo the number of frames.
    void ShowFrame(int index);

    float _framesPerSecond = 30;
    SpriteList _frames;
    bool _playAutomatically = true;
    PlayMode _mode = PlayMode::Once;
    bool _paused = true;
    engine::Handle<engine::SpriteRenderer> _spriteRenderer;
    engine::Handle<engine::Image> _image;
    bool _initialized = false;
    // When the current play began, in real time.
    std::chrono::steady_clock::time_point _playedAt;
    bool _useImage = false;
    std::optional<WaitInstruction> _waitInstruction;
};

}  // namespace brask
