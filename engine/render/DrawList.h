#pragma once

#include <SDL2/SDL_render.h>

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <utility>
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
// look, then in the order they were added. With batching on, items with the same texture, look
// and clip go to SDL in one call: consecutive ones, and others that can be brought together
// because no item drawn between them covers any of their pixels (their rectangles do not
// intersect), so that the picture stays the same as drawing every item on its own in order.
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

    // Draws everything inside the viewport; returns the number of draw calls. Off, batching draws
    // every item by a call of its own, in the drawing order.
    int Draw(const std::shared_ptr<SDL_Renderer>& device, const SDL_Rect& viewport, bool batching);

    // What one draw call takes: its texture (none for flat colours), look and clip, the layer
    // and order in layer of its first item, and how many items it draws.
    struct Batch {
        const Texture* texture;
        bool greyscale;
        bool additive;
        std::optional<SDL_Rect> clip;
        int sortingLayer;
        int sortingOrder;
        size_t items;
    };
    // The batches drawing makes, in their order; one clipped away entirely makes no call.
    std::vector<Batch> Batches(bool batching);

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
    // Puts the batched drawing order in `_batched`: every item after all those before it whose
    // rectangles intersect its own, taking next, while one can, the first ready item of the batch
    // going on, else the first ready item.
    void Schedule();
    // Numbers the items' batch states in `_stateOf`; returns how many there are, and in `runs`
    // how many times the state changes from item to item, plus one.
    uint32_t NumberStates(uint32_t& runs);
    // The pixels an item may touch: around its vertices with a pixel to spare, within its clip.
    SDL_Rect Bounds(const Item& item) const;
    // Notes in `_followers` and `_waitingFor` which items must be drawn after which: those whose
    // bounds intersect, in their order.
    void FindMeetings();
    // Calls `visit` with the items of each batch, as indices into `_items`, in drawing order.
    template <typename Visit>
    void ForEachBatch(bool batching, Visit visit);
    // Draws the items named, which share one batch's state, by one call.
    bool DrawBatch(const std::shared_ptr<SDL_Renderer>& device, const SDL_Rect& viewport,
                   std::span<const uint32_t> items);

    std::vector<Item> _items;
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    std::vector<SDL_Vertex> _batchVertices;
    std::vector<int> _batchIndices;
    // The batched drawing order, as indices into `_items` (which are in the drawing order).
    std::vector<uint32_t> _batched;
    // Scheduling's working lists, kept to spare allocations each frame. For each item: its
    // batch state's number, how many items it must be drawn after are still to draw, and where
    // in `_followers` start those that must be drawn after it.
    std::vector<uint32_t> _stateOf;
    std::vector<SDL_Rect> _bounds;
    std::vector<uint32_t> _waitingFor;
    std::vector<uint32_t> _followersStart;
    std::vector<uint32_t> _followers;
    // Items by state, and by their rectangles' tops; pairs of items that meet, the first before.
    std::vector<uint32_t> _byState;
    std::vector<uint32_t> _byTop;
    std::vector<uint32_t> _open;
    std::vector<std::pair<uint32_t, uint32_t>> _meeting;
    // The items ready to draw, in heaps smallest first: of each state, and all of them.
    std::vector<std::vector<uint32_t>> _readyOfState;
    std::vector<uint32_t> _ready;
    bool _finished = false;
    // Whether `_batched` is of the finished list: only a list drawn batched needs it, so a frame
    // that is kept because it draws like the last one never works it out.
    bool _scheduled = false;
};

}  // namespace engine
