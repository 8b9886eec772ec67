#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector2Int.h"

union SDL_Event;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class DrawList;

class Camera;
class FrameLoop;
class TextEngine;

// Draws what the cameras see through SDL's renderer: into a resizable window, or headless into
// a surface in memory (tests, screenshots, benchmarks) by the same code. A frame draws every
// active camera, lowest depth first, each into its own viewport, and then the screen overlay
// over all of them; a window's frame is drawn into an image of its own and then shown, so in
// both modes the last frame can be read back. A frame whose draw lists equal the last drawn
// one's is not drawn again (an idle screen costs next to nothing): the last frame stays, until
// the output changes. One renderer exists at a time.
class Renderer {
public:
    // Null draws by the same calls as Headless, but into a target of one pixel that the whole
    // output is scaled down onto: SDL takes every call and vertex as usual and has next to no
    // pixels to fill, so that the frame's own work can be measured. Layout still follows the
    // size asked for; what it draws cannot be read back.
    enum class Output { Window, Headless, Null };

    static constexpr int DefaultWidth = 720;
    static constexpr int DefaultHeight = 1280;

    // Throws std::runtime_error when SDL cannot open the output.
    explicit Renderer(Output output, Vector2Int size = {DefaultWidth, DefaultHeight},
                      const std::string& title = "Vestrik");
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    static Renderer& Current();
    static bool Exists() { return _current != nullptr; }

    // The output in pixels; a window's follows the window as the player resizes it.
    Vector2Int Size() const;
    void Resize(Vector2Int size);
    // Null when headless.
    SDL_Window* Window() const { return _window; }

    // From now on, renders a frame whenever the loop raises its Render event.
    void DrawEachFrame(FrameLoop& loop);
    // Builds the frame's draw lists and draws them, unless the last frame drawn had the same.
    void RenderFrame();
    // Makes the next frame draw even if nothing changed.
    void Redraw() { _redraw = true; }
    // How many frames were drawn rather than kept.
    int FramesDrawn() const { return _framesDrawn; }
    // Real time spent drawing those frames.
    double DrawSeconds() const { return _drawSeconds; }

    bool Batching() const { return _batching; }
    // Off, every draw item is its own draw call (to measure what batching saves).
    void SetBatching(bool batching) { _batching = batching; }
    // Of the last frame drawn.
    int DrawCallsLastFrame() const { return _drawCalls; }
    // Each draw list of the last frame drawn, pass after pass, and whether it was batched.
    void ForEachListLastFrame(const std::function<void(DrawList& list, bool batching)>& visit);

    // A pixel of the last frame, counted from the top left.
    Color32 ReadPixel(int x, int y) const;
    // Writes the last frame as a PNG file; false (logged) when it cannot.
    bool Screenshot(const std::string& path) const;

    // The fonts and the cache of rendered text, loaded on first use.
    TextEngine& Text();

private:
    struct Frame;

    void OpenHeadless(Vector2Int size);
    // Makes the window's frame image follow the output size.
    void FitFrameImage(Vector2Int size);
    // Fills the frame's draw lists with what the cameras and the overlay show now.
    void Collect(Frame& frame);
    void Draw(Frame& frame);
    // Watches the window's events for those after which it must be drawn again.
    static int WatchWindow(void* renderer, SDL_Event* event);
    // Runs `read` with the frame as the render target.
    template <typename Read>
    auto ReadFrame(Read read) const;

    static inline Renderer* _current = nullptr;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    // A null output's size; zero for the others.
    Vector2Int _nullSize{0, 0};
    std::shared_ptr<SDL_Renderer> _device;
    SDL_Texture* _frame = nullptr;
    // The lists of the frame being built, and of the last frame drawn.
    std::unique_ptr<Frame> _next;
    std::unique_ptr<Frame> _drawn;
    // Kept to spare an allocation each frame.
    std::vector<const Camera*> _cameras;
    std::unique_ptr<TextEngine> _text;
    Subscription _frames;
    bool _batching = true;
    int _drawCalls = 0;
    int _framesDrawn = 0;
    double _drawSeconds = 0;
    // Set from SDL's event watch as well.
    std::atomic<bool> _redraw = true;
};

}  // namespace engine
