#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

uint8_t Scale(uint8_t channel, float factor) {
    return static_cast<uint8_t>(std::clamp(channel * factor + 0.5f, 0.f, 255.f));
}

SDL_Color Tinted(SDL_Color c, Color tint, bool grey) {
    if (grey) c.r = c.g = c.b = Color32(c.r, c.g, c.b).Luma();
    return {Scale(c.r, tint.r), Scale(c.g, tint.g), Scale(c.b, tint.b), Scale(c.a, tint.a)};
}

bool SameClip(const std::optional<SDL_Rect>& a, const std::optional<SDL_Rect>& b) {
    if (!a || !b) return !a && !b;
    return a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h;
}

// Vertices compare by their bytes, which holds only while they have no padding.
static_assert(sizeof(SDL_Vertex) == 2 * sizeof(SDL_FPoint) + sizeof(SDL_Color));

template <typename T>
bool SameRange(const std::vector<T>& a, uint32_t aFirst, const std::vector<T>& b, uint32_t bFirst,
               uint32_t count) {
    return count == 0 || std::memcmp(a.data() + aFirst, b.data() + bFirst, count * sizeof(T)) == 0;
}

}  // namespace

DrawList::UvRect DrawList::UvRect::Of(const Sprite& sprite) {
    const Vector2Int end = sprite.position + sprite.TrimmedSize();
    return {sprite.texture->Uv(
                {static_cast<float>(sprite.position.x), static_cast<float>(sprite.position.y)}),
            sprite.texture->Uv({static_cast<float>(end.x), static_cast<float>(end.y)})};
}

bool DrawList::Add(const State& state, std::span<const SDL_Vertex> vertices,
                   std::span<const int> indices) {
    if (indices.empty() || indices.size() % 3 != 0) return false;
    for (int index : indices) {
        if (index < 0 || static_cast<size_t>(index) >= vertices.size()) return false;
    }
    const Material* material = state.material;
    const Color tint = material ? material->Tint() : Color{};
    const bool grey = material && material->Greyscale();
    // A textured item turns grey through the texture's grey copy, a flat one through its colours.
    const bool greyColours = grey && !state.texture;

    const auto first = static_cast<uint32_t>(_vertices.size());
    for (SDL_Vertex vertex : vertices) {
        vertex.color = Tinted(vertex.color, tint, greyColours);
        _vertices.push_back(vertex);
    }
    const auto count = static_cast<uint32_t>(vertices.size());
    Push(state, grey, false, first, count, indices);

    if (material && material->Brightness() > 0) {
        const float brightness = material->Brightness();
        const auto glowFirst = static_cast<uint32_t>(_vertices.size());
        for (uint32_t i = 0; i < count; ++i) {
            SDL_Vertex vertex = _vertices[first + i];
            vertex.color = {Scale(vertex.color.r, brightness), Scale(vertex.color.g, brightness),
                            Scale(vertex.color.b, brightness), vertex.color.a};
            _vertices.push_back(vertex);
        }
        Push(state, grey, true, glowFirst, count, indices);
    }
    return true;
}

void DrawList::AddQuad(const State& state, const std::array<Vector2, 4>& corners, UvRect uv,
                       Color32 color) {
    const SDL_Color c{color.r, color.g, color.b, color.a};
    const std::array<SDL_Vertex, 4> vertices{
        SDL_Vertex{{corners[0].x, corners[0].y}, c, {uv.topLeft.x, uv.topLeft.y}},
        SDL_Vertex{{corners[1].x, corners[1].y}, c, {uv.bottomRight.x, uv.topLeft.y}},
        SDL_Vertex{{corners[2].x, corners[2].y}, c, {uv.bottomRight.x, uv.bottomRight.y}},
        SDL_Vertex{{corners[3].x, corners[3].y}, c, {uv.topLeft.x, uv.bottomRight.y}}};
    static constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    Add(state, vertices, indices);
}

void DrawList::Clear() {
    _finished = false;
    _items.clear();
    _vertices.clear();
    _indices.clear();
}

void DrawList::Push(const State& state, bool greyscale, bool additive, uint32_t firstVertex,
                    uint32_t vertexCount, std::span<const int> indices) {
    const uint64_t textureId = state.texture ? state.texture->Id() : 0;
    _finished = false;
    const auto firstIndex = static_cast<uint32_t>(_indices.size());
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    _items.push_back({state.sortingLayer, state.sortingOrder, state.hierarchyOrder,
                      textureId << 2 | uint64_t{greyscale} << 1 | uint64_t{additive},
                      static_cast<uint32_t>(_items.size()), state.texture, 0,
                      state.texture ? state.texture->Height() : 0, greyscale, additive, state.clip,
                      firstVertex, vertexCount, firstIndex, static_cast<uint32_t>(indices.size())});
}

bool DrawList::SameBatch(const Item& a, const Item& b) {
    return a.texture == b.texture && a.greyscale == b.greyscale && a.additive == b.additive &&
           SameClip(a.clip, b.clip);
}

void DrawList::Finish() {
    std::sort(_items.begin(), _items.end(), [](const Item& a, const Item& b) {
        return std::tie(a.layer, a.order, a.hierarchy, a.look, a.sequence) <
               std::tie(b.layer, b.order, b.hierarchy, b.look, b.sequence);
    });
    for (Item& item : _items) {
        if (!item.texture) continue;
        item.textureRevision = item.texture->Revision();
        const int height = item.texture->Height();
        if (height == item.textureHeight) continue;
        // Pages grow by whole rows, and each coordinate stood for the edge of a row.
        const auto old = static_cast<float>(item.textureHeight);
        for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
            float& v = _vertices[i].tex_coord.y;
            v = item.texture->Uv({0, std::round(v * old)}).y;
        }
        item.textureHeight = height;
    }
    _finished = true;
}

bool DrawList::DrawsLike(const DrawList& other) const {
    if (_items.size() != other._items.size()) return false;
    for (size_t i = 0; i < _items.size(); ++i) {
        if (!SameItem(_items[i], other, other._items[i])) return false;
    }
    return true;
}

// The look holds the texture's id, which no other texture of the run has, so a texture made
// where a freed one was is still told apart.
bool DrawList::SameItem(const Item& mine, const DrawList& other, const Item& theirs) const {
    return mine.look == theirs.look && mine.textureRevision == theirs.textureRevision &&
           SameClip(mine.clip, theirs.clip) && mine.vertexCount == theirs.vertexCount &&
           mine.indexCount == theirs.indexCount &&
           SameRange(_vertices, mine.firstVertex, other._vertices, theirs.firstVertex,
                     mine.vertexCount) &&
           SameRange(_indices, mine.firstIndex, other._indices, theirs.firstIndex, mine.indexCount);
}

int DrawList::Draw(const std::shared_ptr<SDL_Renderer>& device, const SDL_Rect& viewport,
                   bool batching) {
    if (!_finished) Finish();
    int calls = 0;
    for (size_t begin = 0; begin < _items.size();) {
        size_t end = begin + 1;
        while (batching && end < _items.size() && SameBatch(_items[begin], _items[end]))
            ++end;
        calls += DrawBatch(device, viewport, begin, end) ? 1 : 0;
        begin = end;
    }
    return calls;
}

bool DrawList::DrawBatch(const std::shared_ptr<SDL_Renderer>& device, const SDL_Rect& viewport,
                         size_t begin, size_t end) {
    const Item& first = _items[begin];
    SDL_Rect clip = viewport;
    if (first.clip && !SDL_IntersectRect(&viewport, &*first.clip, &clip)) return false;
    SDL_Texture* texture = nullptr;
    if (first.texture) {
        texture = first.texture->On(device, first.greyscale);
        if (!texture) return false;
    }

    _batchVertices.clear();
    _batchIndices.clear();
    for (size_t i = begin; i < end; ++i) {
        const Item& item = _items[i];
        const int base = static_cast<int>(_batchVertices.size());
        _batchVertices.insert(_batchVertices.end(), _vertices.begin() + item.firstVertex,
                              _vertices.begin() + item.firstVertex + item.vertexCount);
        for (uint32_t k = 0; k < item.indexCount; ++k)
            _batchIndices.push_back(base + _indices[item.firstIndex + k]);
    }

    SDL_Renderer* renderer = device.get();
    SDL_RenderSetClipRect(renderer, &clip);
    const SDL_BlendMode mode = first.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_RenderGeometry(renderer, texture, _batchVertices.data(),
                       static_cast<int>(_batchVertices.size()), _batchIndices.data(),
                       static_cast<int>(_batchIndices.size()));
    if (texture && first.additive) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return true;
}

}  // namespace engine
