#pragma once

#include <SDL2/SDL_render.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/math/Color32.h"
#include "engine/core/math/Vector2.h"

namespace engine {

class Material;
class Texture;
struct Sprite;

// What one camera draws in a frame. Items are triangles in render-target pixels (origin at
// the top left, y down) with a texture, a look and an optional clip rectangle. They draw back
// to front by sorting layer, order in layer, hierarchy order, then grouped by texture and
// look, then in the order they were added; consecutive items with the same texture, look and
// clip go to SDL in one call unless batching is off.
class DrawList {
public:
    struct State {
        // An index from SortingLayers.
        int sortingLayer = 0;
        int sortingOrder = 0;
        // Breaks ties of layer and order before textures do: a canvas numbers its graphics in
        // hierarchy order so that they keep it; world renderers leave it at 0, so that tied
        // sprites group by texture and batch.
        int hierarchyOrder = 0;
        // None draws the vertex colours alone.
        Texture* texture = nullptr;
        // None is the normal look.
        const Material* material = nullptr;
        std::optional<SDL_Rect> clip;
    };

    // Texture coordinates of a quad's top-left and bottom-right corners.
    struct UvRect {
        Vector2 topLeft{0, 0};
        Vector2 bottomRight{1, 1};

        // The sprite's region of its texture.
        static UvRect Of(const Sprite& sprite);
    };

    // Indices refer to `vertices`, three per triangle. False, and nothing added, when they
    // do not make whole triangles or point past the vertices.
    bool Add(const State& state, std::span<const SDL_Vertex> vertices,
             std::span<const int> indices);
    // Corners in the order top-left, top-right, bottom-right, bottom-left of the picture.
    void AddQuad(const State& state, const std::array<Vector2, 4>& corners, UvRect uv,
                 Color32 color);
    void Clear();
    size_t ItemCount() const { return _items.size(); }

    // Puts the items in drawing order and notes what their textures hold now, bringing the
    // texture coordinates of any whose texture grew since (an atlas page that took more text
    // later in the frame) to its new size; call once all are added, before comparing. Drawing
    // does it when it was not done.
    void Finish();
    // Whether two finished lists draw the same pixels: the same items in the same order, each
    // with the same geometry, colours, texture coordinates, look, clip and texture pixels.
    bool DrawsLike(const DrawList& other) const;

    // Draws everything inside the viewport; returns the number of draw calls.
    int Draw(const std::shared_ptr<SDL_Renderer>& device, const SDL_Rect& viewport, bool batching);

private:
    struct Item {
        int layer;
        int order;
        int hierarchy;
        uint64_t look;
        uint32_t sequence;
        Texture* texture;
        uint64_t textureRevision;
        // The texture's height when the item was added, which its texture coordinates are of.
        int textureHeight;
        bool greyscale;
        bool additive;
        std::optional<SDL_Rect> clip;
        uint32_t firstVertex;
        uint32_t vertexCount;
        uint32_t firstIndex;
        uint32_t indexCount;
    };

    void Push(const State& state, bool greyscale, bool additive, uint32_t firstVertex,
              uint32_t vertexCount, std::span<const int> indices);
    static bool SameBatch(const Item& a, const Item& b);
    bool SameItem(const Item& mine, const DrawList& other, const Item& theirs) const;
    bool DrawBatch(const std::shared_ptr<SDL_Renderer>& device, const SDL_Rect& viewport,
                   size_t begin, size_t end);

    std::vector<Item> _items;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<SDL_Vertex> _batchVertices;
    std::vector<int> _batchIndices;
    bool _finished = false;
};

}  // namespace engine
