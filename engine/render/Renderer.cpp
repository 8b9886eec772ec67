#include "engine/render/Renderer.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>
#include <vector>

#include "engine/core/FrameLoop.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Drawable.h"
#include "engine/render/TextEngine.h"

namespace engine {

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::runtime_error(what + ": " + SDL_GetError());
}

}  // namespace

Renderer::Renderer(Output output, Vector2Int size, const std::string& title)
    : _list(std::make_unique<DrawList>()) {
    if (_current) throw std::logic_error("only one renderer can exist at a time");
    if (output == Output::Headless) {
        OpenHeadless(size);
    } else {
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("Cannot start SDL's video");
        _window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
        SDL_Renderer* device =
            _window ? SDL_CreateRenderer(_window, -1, SDL_RENDERER_TARGETTEXTURE) : nullptr;
        if (!device) {
            const std::string error = SDL_GetError();
            if (_window) SDL_DestroyWindow(_window);
            SDL_QuitSubSystem(SDL_INIT_VIDEO);
            throw std::runtime_error("Cannot open the window: " + error);
        }
        _device.reset(device, SDL_DestroyRenderer);
    }
    _current = this;
}

Renderer::~Renderer() {
    _frames.Reset();
    _text.reset();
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

void Renderer::OpenHeadless(Vector2Int size) {
    _device.reset();
    SDL_FreeSurface(_surface);
    _surface = SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!_surface) Fail("Cannot make the frame surface");
    SDL_Renderer* device = SDL_CreateSoftwareRenderer(_surface);
    if (!device) {
        SDL_FreeSurface(std::exchange(_surface, nullptr));
        Fail("Cannot make the software renderer");
    }
    _device.reset(device, SDL_DestroyRenderer);
}

Vector2Int Renderer::Size() const {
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

void Renderer::RenderFrame() {
    SDL_Renderer* device = _device.get();
    const Vector2Int size = Size();
    if (_window) {
        FitFrameImage(size);
        SDL_SetRenderTarget(device, _frame);
    }
    if (_text) _text->BeginFrame();
    SDL_RenderSetClipRect(device, nullptr);
    SDL_SetRenderDrawColor(device, 0, 0, 0, 255);
    SDL_RenderClear(device);

    std::vector<const Camera*> cameras;
    for (const Camera* camera : Camera::All()) {
        if (camera->IsActiveAndEnabled()) cameras.push_back(camera);
    }
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->Depth() < b->Depth(); });
    _drawCalls = 0;
    for (const Camera* camera : cameras)
        DrawCamera(*camera, size);
    DrawOverlay(size);
    SDL_RenderSetClipRect(device, nullptr);

    if (_window) {
        SDL_SetRenderTarget(device, nullptr);
        SDL_RenderCopy(device, _frame, nullptr, nullptr);
        SDL_RenderPresent(device);
    }
}

void Renderer::DrawCamera(const Camera& camera, Vector2Int size) {
    const Rect pixels = camera.PixelRect();
    // The camera's rectangle counts from the bottom of the screen, SDL's from the top.
    const int left = static_cast<int>(std::lround(pixels.x));
    const int top = static_cast<int>(std::lround(size.y - pixels.YMax()));
    SDL_Rect viewport{left, top, static_cast<int>(std::lround(pixels.XMax())) - left,
                      static_cast<int>(std::lround(size.y - pixels.y)) - top};
    const SDL_Rect screen{0, 0, size.x, size.y};
    if (!SDL_IntersectRect(&viewport, &screen, &viewport)) return;

    SDL_Renderer* device = _device.get();
    if (camera.ClearsBackground()) {
        const Color32 background(camera.BackgroundColor());
        SDL_RenderSetClipRect(device, &viewport);
        SDL_SetRenderDrawBlendMode(device, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(device, background.r, background.g, background.b, background.a);
        SDL_RenderFillRect(device, &viewport);
    }
    _list->Clear();
    // By index: a drawable may be made while others submit.
    const auto& drawables = Drawable::All();
    for (size_t i = 0; i < drawables.size(); ++i) {
        if (drawables[i]->IsActiveAndEnabled()) drawables[i]->Submit(*_list, camera);
    }
    _drawCalls += _list->Draw(_device, viewport, _batching);
}

void Renderer::DrawOverlay(Vector2Int size) {
    _list->Clear();
    // Screen y runs up from the bottom, target y down from the top.
    const Affine2D screenToTarget{1, 0, 0, -1, 0, static_cast<float>(size.y)};
    const auto& drawables = Drawable::All();
    for (size_t i = 0; i < drawables.size(); ++i) {
        if (drawables[i]->IsActiveAndEnabled()) drawables[i]->SubmitOverlay(*_list, screenToTarget);
    }
    _drawCalls += _list->Draw(_device, {0, 0, size.x, size.y}, _batching);
}

template <typename Read>
auto Renderer::ReadFrame(Read read) const {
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
        return Color32(argb >> 16 & 0xFF, argb >> 8 & 0xFF, argb & 0xFF, argb >> 24);
    });
}

bool Renderer::Screenshot(const std::string& path) const {
    const Vector2Int size = Size();
    SDL_Surface* image =
        SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 32, SDL_PIXELFORMAT_ARGB8888);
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
    if (!_text) _text = std::make_unique<TextEngine>();
    return *_text;
}

}  // namespace engine
