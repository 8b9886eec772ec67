/*
 * Keeps a picture's pixels in memory and sends them to a renderer in up to two looks, colour and
 * grey. Whoever writes to the pixels reports the region through Changed, which widens the pending
 * region of both uploads; the next On sends that region, or the whole picture when the renderer
 * holds no texture for the look yet. The grey pixels are derived from the colour ones on demand,
 * and must be brought up to date before Send empties the pending region.
 */
#include "engine/render/Texture.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "engine/core/math/Color32.h"

namespace engine {

namespace {

// Atomic, since textures can be made on a loading thread and on the main one at the same time.
uint32_t NextId() {
    static std::atomic<uint32_t> next{1};
    return next++;
}

SDL_Surface* ToArgb(SDL_Surface* surface) {
    if (!surface) throw std::invalid_argument("A texture needs pixels");
    if (surface->format->format == SDL_PIXELFORMAT_ARGB8888) return surface;
    SDL_Surface* converted = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // The original is freed whether or not the conversion worked, so the caller must not use its
    // pointer after this.
    SDL_FreeSurface(surface);
    if (!converted) throw std::runtime_error(SDL_GetError());
    return converted;
}

}  // namespace

Texture::Texture(SDL_Surface* pixels, std::string name)
    : _name(std::move(name)), _id(NextId()), _pixels(ToArgb(pixels)) {}

Texture::Texture(int width, int height, std::string name)
    : _name(std::move(name)), _id(NextId()), _pixels(Blank(width, height, _pixelMemory)) {}

Texture::~Texture() {
    Release(_colour);
    Release(_greyUpload);
    // SDL_FreeSurface accepts null, so a grey copy that was never made needs no test. The memory
    // behind blank surfaces goes later, when the members are destroyed.
    SDL_FreeSurface(_grey);
    SDL_FreeSurface(_pixels);
}

int Texture::Width() const {
    return _pixels->w;
}

int Texture::Height() const {
    return _pixels->h;
}

void Texture::Changed(int x, int y, int width, int height) {
    // The right and bottom edges are taken before x and y are clamped: x = -5 with width 20 ends
    // at 15, not at 20.
    const int x1 = std::min(x + width, _pixels->w), y1 = std::min(y + height, _pixels->h);
    x = std::max(x, 0);
    y = std::max(y, 0);
    if (x1 <= x || y1 <= y) return;
    ++_revision;
    for (Upload* upload : {&_colour, &_greyUpload}) {
        // A region that is not dirty holds zeros, and a union with those would stretch to the top
        // left corner, so the first change replaces it.
        if (!upload->Dirty()) {
            *upload = {upload->texture, upload->device, x, y, x1, y1};
            continue;
        }
        upload->x0 = std::min(upload->x0, x);
        upload->y0 = std::min(upload->y0, y);
        upload->x1 = std::max(upload->x1, x1);
        upload->y1 = std::max(upload->y1, y1);
    }
}

SDL_Texture* Texture::On(const std::shared_ptr<SDL_Renderer>& device, bool greyscale) {
    if (!greyscale) return Send(_colour, _pixels, device);
    if (!_grey) {
        _grey = Blank(_pixels->w, _pixels->h, _greyMemory);
        UpdateGrey(0, 0, _pixels->w, _pixels->h);
    } else if (_greyUpload.Dirty()) {
        UpdateGrey(_greyUpload.x0, _greyUpload.y0, _greyUpload.x1, _greyUpload.y1);
    }
    return Send(_greyUpload, _grey, device);
}

SDL_Texture* Texture::Send(Upload& upload, SDL_Surface* pixels,
                           const std::shared_ptr<SDL_Renderer>& device) {
    // A texture belongs to one renderer, so drawing on another drops it and sends everything anew.
    // A renderer that is gone locks to null, which matches no live one.
    if (upload.texture && upload.device.lock() == device) {
        if (upload.Dirty()) {
            const SDL_Rect region{upload.x0, upload.y0, upload.x1 - upload.x0,
                                  upload.y1 - upload.y0};
            // The region's first pixel, at four bytes each: with a pitch of 256, a region at (3,
            // 2) starts 2 * 256 + 3 * 4 = 524 bytes in.
            const auto* first = static_cast<const uint8_t*>(pixels->pixels) +
                                region.y * pixels->pitch + region.x * 4;
            SDL_UpdateTexture(upload.texture, &region, first, pixels->pitch);
        }
    } else {
        Release(upload);
        upload.texture = SDL_CreateTexture(device.get(), SDL_PIXELFORMAT_ARGB8888,
                                           SDL_TEXTUREACCESS_STATIC, pixels->w, pixels->h);
        if (!upload.texture) return nullptr;
        upload.device = device;
        SDL_SetTextureBlendMode(upload.texture, SDL_BLENDMODE_BLEND);
        SDL_UpdateTexture(upload.texture, nullptr, pixels->pixels, pixels->pitch);
    }
    upload.x0 = upload.y0 = upload.x1 = upload.y1 = 0;
    return upload.texture;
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
            // Alpha stays as it was and luma fills the three colour bytes: alpha 0x80 with luma
            // 0x4C gives 0x804C4C4C.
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
    memory.reset(std::calloc(static_cast<size_t>(width) * static_cast<size_t>(height), 4));
    if (!memory) throw std::bad_alloc();
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(memory.get(), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_ARGB8888);
    if (!surface) throw std::runtime_error(SDL_GetError());
    return surface;
}

void Texture::Release(Upload& upload) {
    // A renderer that is gone took its textures with it.
    if (upload.texture && !upload.device.expired()) SDL_DestroyTexture(upload.texture);
    upload = {};
}

}  // namespace engine
