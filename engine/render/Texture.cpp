/*
 * Holds a picture's pixels as ARGB in memory and mirrors them, in colour and in grey, into
 * textures of an SDL renderer. Writers alter the pixels and report the area through Changed; the
 * next call to On sends what is dirty, or creates the renderer's texture if there is none for that
 * device. With a software renderer the texture's own memory becomes the pixel store and the
 * separate copy is dropped. KeepPixelsOf therefore has to run while such a renderer still lives,
 * to copy the pixels back out.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <mutex>
#include <new>
#include <set>
#include <stdexcept>
#include <tuple>
#include <utility>

#include "engine/core/math/Color32.h"

namespace engine {

namespace {

// Atomic, because textures may be made on several threads; ids start at 1 and do not repeat until
// the counter wraps.
uint32_t NextId() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

// Takes over the surface: it is either returned as it is or freed once converted, also when the
// conversion fails.
SDL_Surface* ToArgb(SDL_Surface* surface) {
    if (!surface) throw std::invalid_argument("A texture needs pixels");
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(surface);
    if (!converted) throw std::runtime_error(SDL_GetError());
    return converted;
}

float Coordinate(float texel, int side) {
    const auto length = static_cast<float>(side);
    float coordinate = texel / length;
    // The division may round down, and multiplying back and truncating would then land on the
    // texel before. Nudging up by the smallest float step prevents that.
    while (coordinate * length < texel)
        coordinate = std::nextafter(coordinate, 2.f);
    return coordinate;
}

// The textures whose pixels are held in a renderer's textures. Only the main thread draws and
// so shares pixels, but a texture may be freed on any thread.
struct InRenderers {
    static inline std::mutex mutex;
    static inline std::set<Texture*> textures;
};

}  // namespace

Texture::Texture(SDL_Surface* pixels, std::string name)
    : _name(std::move(name)), _id(NextId()), _pixels(ToArgb(pixels)) {
    _width = _pixels->w;
    _height = _pixels->h;
}

// Blank fills _pixelMemory while _pixels is being initialised, so _pixelMemory has to be declared
// before _pixels, or its own initialisation would come afterwards and lose the block.
Texture::Texture(int width, int height, std::string name)
    : _name(std::move(name)),
      _id(NextId()),
      _width(width),
      _height(height),
      _pixels(Blank(width, height, _pixelMemory)) {}

Texture::~Texture() {
    {
        std::lock_guard lock(InRenderers::mutex);
        InRenderers::textures.erase(this);
    }
    // The surfaces may be views into the renderer's textures, so they go before the textures do.
    SDL_FreeSurface(_grey);
    SDL_FreeSurface(_pixels);
    Release(_colour);
    Release(_greyUpload);
}

Vector2 Texture::Uv(Vector2 texel) const {
    return {Coordinate(texel.x, _width), Coordinate(texel.y, _height)};
}

void Texture::Changed(int x, int y, int width, int height) {
    if (_sealed) throw std::logic_error("A sealed texture does not change");
    // The far edges are taken before x and y are clamped, so an area hanging over the left is cut
    // and not shifted: x = -5 with width 20 becomes 0 to 15.
    const int x1 = std::min(x + width, _width), y1 = std::min(y + height, _height);
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (x1 <= x || y1 <= y) return;
    ++_revision;
    for (Upload* upload : {&_colour, &_greyUpload}) {
        // A clean upload has no area to merge with; joining its zeros would stretch the new area
        // to the top-left corner. A dirty one grows to the box around both areas, including what
        // lies between them.
        if (!upload->Dirty()) {
            std::tie(upload->x0, upload->y0, upload->x1, upload->y1) = std::tuple(x, y, x1, y1);
            continue;
        }
        upload->x0 = std::min(upload->x0, x);
        upload->y0 = std::min(upload->y0, y);
        upload->x1 = std::max(upload->x1, x1);
        upload->y1 = std::max(upload->y1, y1);
    }
}

// Adds clear rows at the bottom and never shrinks. Texels keep their places but their coordinates
// change: row 512 is at 0.5 of 1024 rows and at 0.25 of 2048, so Uv must be asked again.
void Texture::Grow(int height) {
    if (_sealed) throw std::logic_error("A sealed texture does not change");
    if (height <= _height) return;
    // Copied before the renderer's textures, which may hold the pixels, go.
    Memory memory;
    SDL_Surface* grown = CopyOf(_pixels, height, memory);
    SDL_FreeSurface(std::exchange(_pixels, grown));
    _pixelMemory = std::move(memory);
    SDL_FreeSurface(std::exchange(_grey, nullptr));
    _greyMemory.reset();
    // Releasing both uploads also clears their dirty areas and shared flags; the next On creates
    // textures of the new height from the whole picture.
    Release(_colour);
    Release(_greyUpload);
    {
        std::lock_guard lock(InRenderers::mutex);
        InRenderers::textures.erase(this);
    }
    _height = height;
    ++_revision;
}

SDL_Texture* Texture::On(const std::shared_ptr<SDL_Renderer>& device, bool greyscale) {
    if (greyscale) {
        // The grey copy is made when first asked for, and later just its dirty area is redone.
        // This has to precede Send, which clears that area.
        if (!_grey) {
            _grey = Blank(_width, _height, _greyMemory);
            UpdateGrey(0, 0, _width, _height);
        } else if (_greyUpload.Dirty()) {
            UpdateGrey(_greyUpload.x0, _greyUpload.y0, _greyUpload.x1, _greyUpload.y1);
        }
        return Send(_greyUpload, _grey, _greyMemory, device);
    }
    return Send(_colour, _pixels, _pixelMemory, device);
}

SDL_Texture* Texture::Send(Upload& upload, SDL_Surface*& pixels, Memory& memory,
                           const std::shared_ptr<SDL_Renderer>& device) {
    // Compares the live renderer behind the weak pointer, so a new renderer at a dead one's
    // address is not mistaken for it.
    if (upload.texture && upload.device.lock() == device) {
        // Shared pixels were changed where the renderer reads them.
        if (upload.Dirty() && !upload.shared) {
            const SDL_Rect region{upload.x0, upload.y0, upload.x1 - upload.x0,
                                  upload.y1 - upload.y0};
            // Points at the area's first pixel; the pitch stays the whole surface's, so SDL steps
            // over the rest of each row.
            const auto* first = static_cast<const uint8_t*>(pixels->pixels) +
                                region.y * pixels->pitch + region.x * 4;
            SDL_UpdateTexture(upload.texture, &region, first, pixels->pitch);
        }
    } else {
        Release(upload);
        SDL_RendererInfo info{};
        const bool software = SDL_GetRendererInfo(device.get(), &info) == 0 &&
                              (info.flags & SDL_RENDERER_SOFTWARE) != 0;
        // A software renderer's texture is locked to reach its memory, which needs streaming.
        upload.texture = SDL_CreateTexture(
            device.get(), SDL_PIXELFORMAT_ARGB8888,
            software ? SDL_TEXTUREACCESS_STREAMING : SDL_TEXTUREACCESS_STATIC, _width, _height);
        if (!upload.texture) return nullptr;
        upload.device = device;
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        // The whole picture goes in before Share, which makes the texture's memory the pixel store
        // and so needs it filled.
        SDL_UpdateTexture(upload.texture, nullptr, pixels->pixels, pixels->pitch);
        if (software) Share(upload, pixels, memory);
    }
    upload.x0 = upload.y0 = upload.x1 = upload.y1 = 0;
    return upload.texture;
}

void Texture::Share(Upload& upload, SDL_Surface*& pixels, Memory& memory) {
    // SDL's software renderer hands out a texture's own memory when it is locked, and keeps it
    // where it is for as long as the texture lives.
    void* texels = nullptr;
    int pitch = 0;
    // If locking or making the view fails, the texture keeps its separate pixels and later changes
    // are sent by SDL_UpdateTexture.
    if (SDL_LockTexture(upload.texture, nullptr, &texels, &pitch) != 0) return;
    SDL_UnlockTexture(upload.texture);
    SDL_Surface* view = SDL_CreateRGBSurfaceWithFormatFrom(texels, _width, _height, 32, pitch,
                                                           SDL_PIXELFORMAT_ARGB8888);
    if (!view) return;
    // The view does not own the texels. The old surface is freed before the block it points into.
    SDL_FreeSurface(std::exchange(pixels, view));
    memory.reset();
    upload.shared = true;
    std::lock_guard lock(InRenderers::mutex);
    InRenderers::textures.insert(this);
}

void Texture::TakeBack() {
    if (_colour.shared) {
        Memory memory;
        // Copies while the texture's memory is still there. The renderer's texture stays in use,
        // but with the flag cleared it receives changes as uploads again.
        SDL_Surface* own = CopyOf(_pixels, _height, memory);
        SDL_FreeSurface(std::exchange(_pixels, own));
        _pixelMemory = std::move(memory);
        _colour.shared = false;
    }
    // The grey copy is made again when it is next asked for.
    if (_greyUpload.shared) {
        SDL_FreeSurface(std::exchange(_grey, nullptr));
        _greyUpload.shared = false;
    }
    std::lock_guard lock(InRenderers::mutex);
    InRenderers::textures.erase(this);
}

void Texture::KeepPixelsOf(const std::shared_ptr<SDL_Renderer>& device) {
    std::set<Texture*> textures;
    {
        std::lock_guard lock(InRenderers::mutex);
        // Works on a copy because TakeBack locks the same mutex and erases from the set; holding
        // the lock across the loop would deadlock.
        textures = InRenderers::textures;
    }
    for (Texture* texture : textures) {
        if (texture->_colour.device.lock() == device ||
            texture->_greyUpload.device.lock() == device)
            texture->TakeBack();
    }
}

void Texture::UpdateGrey(int x0, int y0, int x1, int y1) {
    for (int y = y0; y < y1; ++y) {
        const auto* from = reinterpret_cast<const uint32_t*>(
            static_cast<const uint8_t*>(_pixels->pixels) + y * _pixels->pitch);
        auto* to =
            reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(_grey->pixels) + y * _grey->pitch);
        for (int x = x0; x < x1; ++x) {
            const uint32_t p = from[x];
            const uint32_t luma = Color32(p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF).Luma();
            // Alpha is kept and the brightness L fills the other three channels, so 0x80FF0000
            // becomes 0x80LLLLLL.
            to[x] = (p & 0xFF000000u) | luma << 16 | luma << 8 | luma;
        }
    }
}

void Texture::Free::operator()(void* memory) const {
    std::free(memory);
}

// Zeroed memory from calloc rather than SDL's, which clears it by hand: a large block comes
// straight from the system already zeroed, and its pages cost nothing until written.
SDL_Surface* Texture::Blank(int width, int height, Memory& memory) {
    // The surface made below borrows this block, so `memory` must outlive it. The casts keep the
    // product from overflowing an int.
    memory.reset(std::calloc(static_cast<size_t>(width) * static_cast<size_t>(height), 4));
    if (!memory) throw std::bad_alloc();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(memory.get(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(SDL_GetError());
    return surface;
}

SDL_Surface* Texture::CopyOf(const SDL_Surface* pixels, int height, Memory& memory) {
    SDL_Surface* copy = Blank(pixels->w, height, memory);
    // Goes row by row because a view of renderer memory may have a wider pitch than the new block.
    // Rows past the source's height stay clear.
    for (int y = 0; y < std::min(height, pixels->h); ++y) {
        std::memcpy(static_cast<uint8_t*>(copy->pixels) + y * copy->pitch,
                    static_cast<const uint8_t*>(pixels->pixels) + y * pixels->pitch,
                    static_cast<size_t>(pixels->w) * 4);
    }
    return copy;
}

void Texture::Release(Upload& upload) {
    // A renderer that is gone took its textures with it.
    if (upload.texture && !upload.device.expired()) SDL_DestroyTexture(upload.texture);
    // Resets the pointer, device, flag and dirty area together, so the next Send starts afresh and
    // a second Release does nothing.
    upload = {};
}

}  // namespace engine
