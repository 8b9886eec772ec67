#pragma once

#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector2Int.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Window;

namespace engine {

class Camera;
class DrawList;
class FrameLoop;
class TextEngine;

// Draws what the cameras see through SDL's renderer: into a resizable window, or headless into
// a surface in memory (tests, screenshots, benchmarks) by the same code. A frame draws every
// active camera, lowest depth first, each into its own viewport, and then the screen overlay
// over all of them; a window's frame is drawn into an image of its own and then shown, so in
// both modes the last frame can be read back. One renderer exists at a time.
class Renderer {
public:
    enum class Output { Window, Headless };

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

    // From now on, draws a frame whenever the loop raises its Render event.
    void DrawEachFrame(FrameLoop& loop);
    void RenderFrame();

    bool Batching() const { return _batching; }
    // Off, every draw item is its own draw call (to measure what batching saves).
    void SetBatching(bool batching) { _batching = batching; }
    int DrawCallsLastFrame() const { return _drawCalls; }

    // A pixel of the last frame, counted from the top left.
    Color32 ReadPixel(int x, int y) const;
    // Writes the last frame as a PNG file; false (logged) when it cannot.
    bool Screenshot(const std::string& path) const;

    // The fonts and the cache of rendered text, loaded on first use.
    TextEngine& Text();

private:
    void OpenHeadless(Vector2Int size);
    // Makes the window's frame image follow the output size.
    void FitFrameImage(Vector2Int size);
    void DrawCamera(const Camera& camera, Vector2Int size);
    void DrawOverlay(Vector2Int size);
    // Runs `read` with the frame as the render target.
    template <typename Read>
    auto ReadFrame(Read read) const;

    static inline Renderer* _current = nullptr;
    SDL_Window* _window = nullptr;
    SDL_Surface* _surface = nullptr;
    std::shared_ptr<SDL_Renderer> _device;
    SDL_Texture* _frame = nullptr;
    std::unique_ptr<DrawList> _list;
    std::unique_ptr<TextEngine> _text;
    Subscription _frames;
    bool _batching = true;
    int _drawCalls = 0;
};

}  // namespace engine
