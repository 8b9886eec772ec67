/*
 * Turns the scene into draw lists once per frame and replays them through SDL when they differ
 * from the last drawn ones. RenderFrame drives this: Collect fills _next with a pass per active
 * camera that touches the screen, plus one for the overlay, the result is compared with _drawn,
 * and Draw paints it before the two are swapped. The _redraw flag forces a draw when the target
 * was rebuilt or may have lost its contents. A window's frame goes into the _frame texture, which
 * ReadPixel and Screenshot read later; the other outputs draw straight into _surface.
 */
#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextEngine.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

bool SameRect(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

}  // namespace

// What one frame shows, kept apart from the drawing so that two frames can be compared. Passes are
// painted in order, later ones over earlier ones.
struct Renderer::Frame {
    // A camera's viewport, the colour it clears it to unless it keeps what is under it, and
    // what it draws; the overlay's pass covers the screen.
    struct Pass {
        SDL_Rect viewport{};
        std::optional<Color32> background;
        DrawList list;

        bool operator==(const Pass& other) const {
            return SameRect(viewport, other.viewport) && background == other.background &&
                   list.DrawsLike(other.list);
        }
    };

    Vector2Int size;
    bool batching = true;
    // Only the first `used` are this frame's; the others keep their memory for later frames.
    std::vector<Pass> passes;
    size_t used = 0;

    // Reuses an old pass when one is left over. The returned reference holds until the next
    // AddPass, which may grow the vector and move the passes.
    DrawList& AddPass(const SDL_Rect& viewport, std::optional<Color32> background) {
        if (used == passes.size()) passes.emplace_back();
        Pass& pass = passes[used++];
        pass.viewport = viewport;
        pass.background = background;
        pass.list.Clear();
        return pass.list;
    }

    // The used counts are compared before the passes, so std::equal cannot run past the end of the
    // other vector, and leftovers from earlier frames are ignored.
    bool operator==(const Frame& other) const {
        return size == other.size && batching == other.batching && used == other.used &&
               std::equal(passes.begin(), passes.begin() + static_cast<std::ptrdiff_t>(used),
                          other.passes.begin());
    }
};

Renderer::Renderer(Output output, Vector2Int size, const std::string& title)
    : _next(std::make_unique<Frame>()), _drawn(std::make_unique<Frame>()) {
    if (_current) throw std::logic_error("only one renderer can exist at a time");
    // Must precede OpenHeadless, which tells a null output from a headless one by _nullSize.
    if (output == Output::Null) _nullSize = size;
    if (output != Output::Window) {
        OpenHeadless(size);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start SDL's video");
        _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        SDL_Renderer* device =
            _window ? SDL_CreateRenderer(_window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (!device) {
            // Copied before the cleanup, whose SDL calls may replace the error text.
            const std::string error = SDL_GetError();
            if (_window) SDL_DestroyWindow(_window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("Cannot open the window: " + error);
        }
        _device.reset(device, SDL_DestroyRenderer);
        SDL_AddEventWatch(WatchWindow, this);
    }
    _current = this;
}

// The order matters: the event watch and the frame subscription go first because both point at
// this object, the text engine and the textures are dealt with while the device is still held, and
// the device goes before the surface or window it draws to. _frame needs no call of its own, as
// SDL frees a renderer's textures with it.
Renderer::~Renderer() {
    if (_window) SDL_DelEventWatch(WatchWindow, this);
    _frames.Reset();
    _text.reset();
    Texture::KeepPixelsOf(_device);
    _device.reset();
    SDL_FreeSurface(_surface);
    if (_window) {
        SDL_DestroyWindow(_window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
    _current = nullptr;
}

Renderer& Renderer::Current() {
    if (!_current) throw std::logic_error("no renderer exists");
    return *_current;
}

// Builds the surface and its software renderer, at construction and again on a Resize without a
// window. The old device is let go before the surface it draws into is freed.
void Renderer::OpenHeadless(Vector2Int size) {
    if (_device) Texture::KeepPixelsOf(_device);
    _device.reset();
    SDL_FreeSurface(_surface);
    const bool null = _nullSize.x > 0;
    if (null) _nullSize = size;
    const Vector2Int pixels = null ? Vector2Int{1, 1} : size;
    _surface = SDL_CreateRGBSurfaceWithFormat(0, pixels.x, pixels.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) Fail("Cannot make the frame surface");
    SDL_Renderer* device = SDL_CreateSoftwareRenderer(_surface);
    if (!device) {
        // Leaves _surface null, so that the destructor cannot free it a second time.
        SDL_FreeSurface(std::exchange(_surface, nullptr));
        Fail("Cannot make the software renderer");
    }
    _device.reset(device, SDL_DestroyRenderer);
    // Squeezes layout coordinates onto the single pixel: at 720 by 1280, x is scaled by 1/720 and
    // y by 1/1280.
    if (null) {
        SDL_RenderSetScale(device, 1.0f / static_cast<float>(size.x),
                           1.0f / static_cast<float>(size.y));
    }
    _redraw = true;
}

Vector2Int Renderer::Size() const {
    if (_nullSize.x > 0) return _nullSize;
    if (_surface) return {_surface->w, _surface->h};
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(_device.get(), &w, &h);
    return {w, h};
}

void Renderer::Resize(Vector2Int size) {
    if (_window)
        SDL_SetWindowSize(_window, size.x, size.y);
    else
        OpenHeadless(size);
}

void Renderer::DrawEachFrame(FrameLoop& loop) {
    _frames = loop.Render.Subscribe([this] { RenderFrame(); });
}

void Renderer::FitFrameImage(Vector2Int size) {
    int w = 0, h = 0;
    if (_frame) SDL_QueryTexture(_frame, nullptr, nullptr, &w, &h);
    if (_frame && w == size.x && h == size.y) return;
    if (_frame) SDL_DestroyTexture(_frame);
    _frame = SDL_CreateTexture(_device.get(), SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET,
                               size.x, size.y);
    if (!_frame) Fail("Cannot make the frame image");
}

// SDL calls this as events are queued, possibly on another thread, so it does no more than set the
// atomic flag. A targets or device reset can lose what _frame holds, so the frame must be drawn
// again even if its lists are unchanged. SDL ignores an event watch's result.
int Renderer::WatchWindow(void* renderer, SDL_Event* event) {
    auto& self = *static_cast<Renderer*>(renderer);
    if (event->type == SDL_RENDER_TARGETS_RESET || event->type == SDL_RENDER_DEVICE_RESET) {
        self._redraw = true;
    } else if (event->type == SDL_WINDOWEVENT &&
               event->window.windowID == SDL_GetWindowID(self._window)) {
        switch (event->window.event) {
            case SDL_WINDOWEVENT_SHOWN:
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
                self._redraw = true;
                break;
            default:
                break;
        }
    }
    return 0;
}

void Renderer::RenderFrame() {
    if (_text) _text->BeginFrame();
    Collect(*_next);
    // The exchange comes first, so the flag is cleared whatever the comparison says, and a request
    // that arrives during Draw stays set for the next frame.
    if (!_redraw.exchange(false) && *_next == *_drawn) return;
    const auto start = std::chrono::steady_clock::now();
    Draw(*_next);
    // The frame just drawn becomes the one to compare with, and the older one lends its memory to
    // the next Collect.
    std::swap(_next, _drawn);
    ++_framesDrawn;
    _drawSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Renderer::Collect(Frame& frame) {
    frame.size = Size();
    frame.batching = _batching;
    frame.used = 0;
    _cameras.clear();
    for (const Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled()) _cameras.push_back(camera);
    }
    // Stable, so cameras of equal depth keep their order in Camera::All.
    std::stable_sort(_cameras.begin(), _cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });

    const Vector2Int size = frame.size;
    const SDL_Rect screen{0, 0, size.x, size.y};
    // By index: a drawable may be made while others submit.
    const auto& drawables = Drawable::All();
    for (const Camera* camera : _cameras) {
        const Rect pixels = camera->PixelRect();
        // The camera's rectangle counts from the bottom of the screen, SDL's from the top.
        const int left = static_cast<int>(std::lround(pixels.x));
        // Edges are rounded and the size taken from their difference, so neighbouring viewports
        // meet without a gap. On a screen 1281 high split at 640.5, the upper camera gets top 0
        // and height 641, the lower one top 641 and height 640.
        const int top = static_cast<int>(std::lround(size.y - pixels.YMax()));
        SDL_Rect viewport{left, top, static_cast<int>(std::lround(pixels.XMax())) - left,
                          static_cast<int>(std::lround(size.y - pixels.y)) - top};
        // Cuts off what lies outside the screen; a camera with nothing left gets no pass.
        if (!SDL_IntersectRect(&viewport, &screen, &viewport)) continue;
        std::optional<Color32> background;
        if (camera->ClearsBackground()) background = Color32(camera->BackgroundColor());
        DrawList& list = frame.AddPass(viewport, background);
        for (size_t i = 0; i < drawables.size(); ++i) {
            if (drawables[i]->IsActiveAndEnabled()) drawables[i]->Submit(list, *camera);
        }
    }

    DrawList& overlay = frame.AddPass(screen, std::nullopt);
    // Screen y runs up from the bottom, target y down from the top.
    const Affine2D screenToTarget{1, 0, 0, -1, 0, static_cast<float>(size.y)};
    for (size_t i = 0; i < drawables.size(); ++i) {
        if (drawables[i]->IsActiveAndEnabled())
            drawables[i]->SubmitOverlay(overlay, screenToTarget);
    }
    // Only now: text drawn late in the frame may have changed a page drawn earlier.
    for (size_t i = 0; i < frame.used; ++i)
        frame.passes[i].list.Finish();
}

void Renderer::Draw(Frame& frame) {
    SDL_Renderer* device = _device.get();
    if (_window) {
        FitFrameImage(frame.size);
        SDL_SetRenderTarget(device, _frame);
    }
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
    SDL_RenderClear(device);

    _drawCalls = 0;
    for (size_t i = 0; i < frame.used; ++i) {
        Frame::Pass& pass = frame.passes[i];
        if (pass.background) {
            const Color32 background = *pass.background;
            SDL_RenderSetClipRect(device, &pass.viewport);
            // Replaces the pixels in the viewport, alpha included, instead of blending with an
            // earlier camera's picture.
            SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(device, background.r, background.g, background.b, background.a);
            SDL_RenderFillRect(device, &pass.viewport);
        }
        _drawCalls += pass.list.Draw(_device, pass.viewport, frame.batching);
    }
    SDL_RenderSetClipRect(device, nullptr);

    if (_window) {
        // The window's own buffer is undefined after a present, so it gets a copy and _frame keeps
        // the picture for reading back.
        SDL_SetRenderTarget(device, nullptr);
        SDL_RenderCopy(device, _frame, nullptr, nullptr);
        SDL_RenderPresent(device);
    }
}

void Renderer::ForEachListLastFrame(
    const std::function<void(DrawList& list, bool batching)>& visit) {
    for (size_t i = 0; i < _drawn->used; ++i)
        visit(_drawn->passes[i].list, _drawn->batching);
}

template <typename Read>
auto Renderer::ReadFrame(Read read) const {
    // Without a window the device's default target already is the frame; with one, the target is
    // switched for the read and put back after it.
    if (_window) SDL_SetRenderTarget(_device.get(), _frame);
    auto result = read(_device.get());
    if (_window) SDL_SetRenderTarget(_device.get(), nullptr);
    return result;
}

Color32 Renderer::ReadPixel(int x, int y) const {
    return ReadFrame([&](SDL_Renderer* device) {
        const SDL_Rect pixel{x, y, 1, 1};
        uint32_t argb = 0;
        if (SDL_RenderReadPixels(device, &pixel, SDL_PIXELFORMAT_ARGB8888, &argb, 4) != 0)
            return Color32{0, 0, 0, 0};
        // ARGB8888 has alpha in the top byte: 0xFF336699 gives red 0x33, green 0x66, blue 0x99 and
        // alpha 0xFF.
        return Color32(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF, argb >> 24);
    });
}

bool Renderer::Screenshot(const std::string& path) const {
    const Vector2Int size = Size();
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    // Stops at the first step that fails: making the image, reading the frame or writing the file.
    // SDL_image reports through SDL_GetError too.
    const bool saved = image && ReadFrame([&](SDL_Renderer* device) {
                           return SDL_RenderReadPixels(device, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                       image->pixels, image->pitch) == 0 &&
                                  IMG_SavePNG(image, path.c_str()) == 0;
                       });
    if (!saved) Log::Error("Cannot write the screenshot " + path + ": " + SDL_GetError());
    SDL_FreeSurface(image);
    return saved;
}

TextEngine& Renderer::Text() {
    // Until some caller asks for text there is no engine, and RenderFrame skips its BeginFrame.
    if (!_text) _text = std::make_unique<TextEngine>();
    return *_text;
}

}  // namespace engine
