#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/math/Vector2.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// A picture that sprites, meshes and text are drawn from. Its pixels (32-bit ARGB, straight
// alpha) go to each renderer the first time they are drawn there; a grey copy for the disabled
// look is made the first time it is asked for. Pages that fill up while the game runs (text)
// report what they changed, and only that is sent again. The pixels are held once: on SDL's
// software renderer, whose textures are themselves memory, they move into the renderer's
// texture when first sent there and are read and changed in place from then on, until that
// renderer goes; on any other renderer they stay in memory here as well, to be sent again.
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
    // The pixels, wherever they are held; after changing them call Changed with the region.
    SDL_Surface* Pixels() const { return _pixels; }
    void Changed(int x, int y, int width, int height);
    // Adds transparent rows below, up to `height` rows in all: for atlas pages that fill from the
    // top, so that they take memory only for the rows in use. The textures on renderers are made
    // again, at the new size, when next drawn.
    void Grow(int height);
    // The pixels will not change again.
    void Seal() { _sealed = true; }
    // Whether the pixels are in memory of their own, rather than in a renderer's texture.
    bool HoldsPixels() const { return !_colour.shared; }
    // Takes back into memory of their own the pixels of every texture held in this renderer's
    // textures, since the renderer is about to be destroyed.
    static void KeepPixelsOf(const std::shared_ptr<SDL_Renderer>& device);
    // Goes up with every change of the pixels, so that a frame drawn from them can tell it is
    // out of date.
    uint64_t Revision() const { return _revision; }

    // The texture on that renderer, sent or brought up to date first. Null when SDL cannot make
    // it (out of memory).
    SDL_Texture* On(const std::shared_ptr<SDL_Renderer>& device, bool greyscale);

private:
    // Memory of a blank surface, which SDL does not free with it.
    struct Free {
        void operator()(void* memory) const;
    };
    using Memory = std::unique_ptr<void, Free>;

    // The texture of one variant on the renderer it was made for, and what changed since.
    struct Upload {
        SDL_Texture* texture = nullptr;
        std::weak_ptr<SDL_Renderer> device;
        // The variant's pixels are the texture's own memory (SDL's software renderer).
        bool shared = false;
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;

        bool Dirty() const { return x1 > x0 && y1 > y0; }
    };

    SDL_Texture* Send(Upload& upload, SDL_Surface*& pixels, Memory& memory,
                      const std::shared_ptr<SDL_Renderer>& device);
    // Makes the variant's pixels those of its software renderer's texture, letting its own go.
    void Share(Upload& upload, SDL_Surface*& pixels, Memory& memory);
    // Brings the colour pixels back into memory of their own, and lets the grey ones go.
    void TakeBack();
    void UpdateGrey(int x0, int y0, int x1, int y1);
    static void Release(Upload& upload);
    static SDL_Surface* Blank(int width, int height, Memory& memory);
    static SDL_Surface* CopyOf(const SDL_Surface* pixels, int height, Memory& memory);

    std::string _name;
    uint32_t _id;
    uint64_t _revision = 0;
    int _width = 0;
    int _height = 0;
    bool _sealed = false;
    // Null while the surfaces are SDL's own or views of a renderer's textures.
    Memory _pixelMemory;
    Memory _greyMemory;
    SDL_Surface* _pixels = nullptr;
    SDL_Surface* _grey = nullptr;
    Upload _colour;
    Upload _greyUpload;
};

}  // namespace engine
