#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math/Vector2.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A picture that sprites, meshes and text are drawn from. Its pixels are kept in memory (32-bit
// ARGB, straight alpha) and go to each renderer the first time they are drawn there; a grey
// copy for the disabled look is made the first time it is asked for. Pages that fill up while
// the game runs (text) report what they changed, and only that is sent again. A sealed texture
// no longer changes: once it is on SDL's software renderer, whose texture is itself memory, it
// lets its own copy go and reads the pixels back from there when they are needed again.
class Texture {
public:
    // Takes the surface, converted to 32-bit ARGB when it is in another format.
    explicit Texture(SDL_Surface* pixels, std::string name = {});
    // A transparent texture, for atlas pages.
    Texture(int width, int height, std::string name = {});
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    const std::string& Name() const { return _name; }
    // Unique among the textures of the run; orders draw items so that equal textures batch.
    uint32_t Id() const { return _id; }
    int Width() const { return _width; }
    int Height() const { return _height; }
    // The texture coordinates (0 to 1 across) of a point given in texels from the top left: on
    // each axis the float nearest texel / side that does not fall short of the texel once
    // multiplied back, since SDL's software renderer truncates coordinate × side to find it. On
    // sides of a power of two that is texel / side exactly.
    Vector2 Uv(Vector2 texel) const;
    // The pixels in memory, read back first if they were let go; after changing them call
    // Changed with the region. Null when they cannot be read back (out of memory).
    SDL_Surface* Pixels() const;
    void Changed(int x, int y, int width, int height);
    // Adds transparent rows below, up to `height` rows in all: for atlas pages that fill from the
    // top, so that they take memory only for the rows in use. The textures on renderers are made
    // again, at the new size, when next drawn.
    void Grow(int height);
    // The pixels will not change again.
    void Seal() { _sealed = true; }
    // Whether the pixels are in memory, rather than only in the renderer's texture.
    bool HoldsPixels() const { return _pixels != nullptr; }
    // Reads back the pixels of every texture that let them go to this renderer, which is about
    // to be destroyed.
    static void KeepPixelsOf(const std::shared_ptr<SDL_Renderer>& device);
    // Goes up with every change of the pixels, so that a frame drawn from them can tell it is
    // out of date.
    uint64_t Revision() const { return _revision; }

    // The texture on that renderer, sent or brought up to date first. Null when SDL cannot make
    // it (out of memory).
    SDL_Texture* On(const std::shared_ptr<SDL_Renderer>& device, bool greyscale);

private:
    // The texture of one variant on the renderer it was made for, and what changed since.
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<SDL_Renderer> device;
        // SDL's software renderer, whose textures are plain memory.
        bool software = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

        bool Dirty() const { return x1 > x0 && y1 > y0; }
    };

    SDL_Texture* Send(Upload& upload, SDL_Surface* pixels,
                      const std::shared_ptr<SDL_Renderer>& device);
    void UpdateGrey(int x0, int y0, int x1, int y1);
    static void Release(Upload& upload);
    // Lets the copies in memory go once they are in a software renderer's textures.
    void LetPixelsGo(const std::shared_ptr<SDL_Renderer>& device);
    // Brings back the copy of the colour pixels from the renderer's texture.
    bool ReadBack() const;

    // Memory of a blank surface, which SDL does not free with it.
    struct Free {
        void operator()(void* memory) const;
    };
    using Memory = std::unique_ptr<void, Free>;

    static SDL_Surface* Blank(int width, int height, Memory& memory);

    std::string _name;
    uint32_t _id;
    uint64_t _revision = 0;
    int _width = 0;
    int _height = 0;
    bool _sealed = false;
    // Read back on demand, hence mutable.
    mutable Memory _pixelMemory;
    Memory _greyMemory;
    mutable SDL_Surface* _pixels = nullptr;
    SDL_Surface* _grey = nullptr;
    Upload _colour;
    Upload _greyUpload;
};

}  // namespace engine
