/*
 * Gathers triangles into shared vertex and index arrays and sends them to SDL in batches that keep
 * the picture of the sorted order. Add bakes the material's colours into the vertices and Push
 * records an item pointing at them. Finish sorts the items; Schedule then reorders them for
 * batching by walking a graph of the pairs that overlap, and DrawBatch joins each batch's
 * geometry. Push and Clear drop the finished mark and Finish drops the schedule, so ForEachBatch
 * works out again just what is out of date.
 */
#include "engine/render/DrawList.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <numeric>
#include <tuple>

#include "engine/render/Material.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"

namespace engine {

namespace {

uint8_t Scale(uint8_t channel, float factor) {
    // Adding 0.5 makes the cast round to the nearest value, and the clamp must come first because
    // a float outside a byte's range has no defined conversion: 200 by 2 gives 400.5, kept to 255.
    return static_cast<uint8_t>(std::clamp(channel * factor + 0.5f, 0.f, 255.f));
}

SDL_Color Tinted(SDL_Color c, Color tint, bool grey) {
    // Grey comes before the tint, so a tint still colours the grey result. Alpha takes no part in
    // the greying.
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
    // An empty range returns early, as the data pointer of an empty vector may be null. Comparing
    // floats by bytes tells 0 from -0, which can only make equal pictures count as different.
    return count == 0 || std::memcmp(a.data() + aFirst, b.data() + bFirst, count * sizeof(T)) == 0;
}

// Every pixel, in a range no sum of two coordinates overflows.
constexpr SDL_Rect Anywhere{-(1 << 29), -(1 << 29), 1 << 30, 1 << 30};

// The pixels SDL may fill for vertices within that box: SDL fills none outside it, and the spare
// pixel on each side covers its rounding.
SDL_Rect PixelBox(float left, float top, float right, float bottom) {
    // NaN fails both comparisons and so also yields Anywhere. The check keeps the casts to int
    // below within range.
    const auto within = [](float at) { return at > Anywhere.x && at < -Anywhere.x; };
    if (!within(left) || !within(top) || !within(right) || !within(bottom)) return Anywhere;
    // For left 10.2 and right 20.5, x is 9 and the width 22 - 9 = 13, which covers pixels 9 to 21.
    const auto x = static_cast<int>(std::floor(left)) - 1;
    const auto y = static_cast<int>(std::floor(top)) - 1;
    return {x, y, static_cast<int>(std::ceil(right)) + 1 - x,
            static_cast<int>(std::ceil(bottom)) + 1 - y};
}

// Whether two rectangles share a pixel.
bool Intersect(const SDL_Rect& a, const SDL_Rect& b) {
    // The right and bottom edges are exclusive: a rectangle at x 0 of width 10 does not meet one
    // that starts at x 10.
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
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
    // The checks come before the first push, so a refusal leaves the arrays as they were. An
    // accepted item has at least one vertex, which Bounds relies on.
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
        // With the tint in the vertices, items of different materials can share a batch as long as
        // their grey and additive flags agree.
        vertex.color = Tinted(vertex.color, tint, greyColours);
        _vertices.push_back(vertex);
    }
    const auto count = static_cast<uint32_t>(vertices.size());
    Push(state, grey, false, first, count, indices);

    if (material && material->Brightness() > 0) {
        const float brightness = material->Brightness();
        const auto glowFirst = static_cast<uint32_t>(_vertices.size());
        for (uint32_t i = 0; i < count; ++i) {
            // The glow starts from the tinted vertex, so brightness scales the final colour: a
            // channel of 200 at brightness 0.5 adds 100. It has vertices of its own and can reuse
            // the same indices, since they count from the item's first vertex.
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
    // Two triangles that share the diagonal from the top-left to the bottom-right corner.
    static constexpr std::array<int, 6> indices{0, 1, 2, 0, 2, 3};
    Add(state, vertices, indices);
}

// Clearing the vectors keeps their capacity for the next fill. The old schedule may stay, because
// the next Finish discards it.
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
    // Indices are stored relative to the item's own vertices; DrawBatch shifts them when it joins
    // items.
    _indices.insert(_indices.end(), indices.begin(), indices.end());
    // The look packs the texture id above the two flags: id 5, grey and additive, is 20 + 2 + 1 =
    // 23. As additive is the lowest bit, a glow sorts after the normal items of the same texture
    // and greyness when layer, order and hierarchy tie. The revision stays 0 until Finish fills it
    // in.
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
    // The sequence differs for each item, so no two compare equal and the unstable std::sort still
    // gives one fixed order.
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
            // With a page grown from 256 to 512 rows, v = 0.25 stands for row 64 and becomes
            // 0.125. Rounding to the row removes the float error of the earlier division.
            v = item.texture->Uv({0, std::round(v * old)}).y;
        }
        // Recording the new height keeps a later Finish from rescaling the same coordinates twice.
        item.textureHeight = height;
    }
    _finished = true;
    // The schedule holds indices into the items, which the sort has just moved.
    _scheduled = false;
}

// For items with states A A B A, the runs start at 0, 2 and 3. If A sorts before B, they are
// ordered 0, 3, 2 and numbered 0, 0, 1, so there are three runs but two states, and the items get
// 0 0 1 0.
uint32_t DrawList::NumberStates(uint32_t& runs) {
    const auto count = static_cast<uint32_t>(_items.size());
    // Items of a run share its first item's state, so only the runs' first items are sorted.
    _byState.clear();
    for (uint32_t i = 0; i < count; ++i) {
        if (i == 0 || !SameBatch(_items[i - 1], _items[i])) _byState.push_back(i);
    }
    runs = static_cast<uint32_t>(_byState.size());
    // The look holds the texture and the look's flags; the clip is the rest of the state.
    const auto key = [&](uint32_t i) {
        const Item& item = _items[i];
        const SDL_Rect clip = item.clip.value_or(SDL_Rect{0, 0, -1, -1});
        return std::tuple(item.look, item.clip.has_value(), clip.x, clip.y, clip.w, clip.h);
    };
    std::sort(_byState.begin(), _byState.end(),
              [&](uint32_t a, uint32_t b) { return key(a) < key(b); });
    _stateOf.resize(count);
    uint32_t states = 0;
    for (uint32_t k = 0; k < runs; ++k) {
        if (k > 0 && !SameBatch(_items[_byState[k - 1]], _items[_byState[k]])) ++states;
        _stateOf[_byState[k]] = states;
    }
    // Going upwards lets each run's number spread from its first item, which the loop above has
    // set.
    for (uint32_t i = 1; i < count; ++i) {
        if (SameBatch(_items[i - 1], _items[i])) _stateOf[i] = _stateOf[i - 1];
    }
    // The numbers start at 0, so the count is one more than the last, except for an empty list.
    return runs == 0 ? 0 : states + 1;
}

SDL_Rect DrawList::Bounds(const Item& item) const {
    const SDL_FPoint first = _vertices[item.firstVertex].position;
    float left = first.x, right = left, top = first.y, bottom = top;
    bool finite = true;
    for (uint32_t i = item.firstVertex; i < item.firstVertex + item.vertexCount; ++i) {
        const SDL_FPoint at = _vertices[i].position;
        // min and max can pass over a NaN, so it is noted apart. Such an item gets the widest box
        // and keeps its order against whatever its clip lets it touch.
        finite = finite && std::isfinite(at.x) && std::isfinite(at.y);
        left = std::min(left, at.x);
        right = std::max(right, at.x);
        top = std::min(top, at.y);
        bottom = std::max(bottom, at.y);
    }
    SDL_Rect bounds = finite ? PixelBox(left, top, right, bottom) : Anywhere;
    // An item clipped away entirely gets an empty box, which FindMeetings skips, leaving it free
    // to move anywhere in the order.
    if (item.clip && !SDL_IntersectRect(&bounds, &*item.clip, &bounds)) bounds = {0, 0, 0, 0};
    return bounds;
}

void DrawList::FindMeetings() {
    const auto count = static_cast<uint32_t>(_items.size());
    _bounds.resize(count);
    for (uint32_t i = 0; i < count; ++i)
        _bounds[i] = Bounds(_items[i]);
    // A sweep down the target: each item meets only those still open at its top.
    _byTop.resize(count);
    std::iota(_byTop.begin(), _byTop.end(), 0);
    std::sort(_byTop.begin(), _byTop.end(),
              [&](uint32_t a, uint32_t b) { return _bounds[a].y < _bounds[b].y; });
    _open.clear();
    _meeting.clear();
    for (const uint32_t i : _byTop) {
        const SDL_Rect& bounds = _bounds[i];
        if (bounds.w <= 0 || bounds.h <= 0) continue;
        // Tops come in ascending order, so an item that ends at or above this top cannot meet any
        // later one either.
        std::erase_if(_open, [&](uint32_t k) { return _bounds[k].y + _bounds[k].h <= bounds.y; });
        for (const uint32_t k : _open) {
            // Indices follow the drawing order, so the smaller one must be drawn first. Storing
            // pairs this way also means the graph can have no cycle.
            if (Intersect(bounds, _bounds[k]))
                _meeting.emplace_back(std::min(i, k), std::max(i, k));
        }
        _open.push_back(i);
    }

    _waitingFor.assign(count, 0);
    _followersStart.assign(count + 1, 0);
    for (const auto& [before, after] : _meeting) {
        // Counts go one place up so that the running sum turns them into starts. For three items
        // that all meet, the counts 0 2 1 0 become 0 2 3 3: item 0 has followers at 0 and 1, item
        // 1 at 2, and item 2 none.
        ++_followersStart[before + 1];
        ++_waitingFor[after];
    }
    for (uint32_t i = 0; i < count; ++i)
        _followersStart[i + 1] += _followersStart[i];
    _followers.resize(_meeting.size());
    // Filling moves each start to the next one's; they are moved back after.
    for (const auto& [before, after] : _meeting)
        _followers[_followersStart[before]++] = after;
    // In that example filling leaves 2 3 3 3. Moving down from the end reads each value before it
    // is overwritten and restores 0 2 3 3.
    for (uint32_t i = count; i > 0; --i)
        _followersStart[i] = _followersStart[i - 1];
    _followersStart[0] = 0;
}

// For items with states A B A and no overlap, the order becomes 0, 2, 1 and makes two batches
// instead of three. If items 1 and 2 meet, 2 is not ready until 1 is drawn, and the order stays 0,
// 1, 2.
void DrawList::Schedule() {
    const auto count = static_cast<uint32_t>(_items.size());
    uint32_t runs = 0;
    const uint32_t states = NumberStates(runs);
    _batched.resize(count);
    std::iota(_batched.begin(), _batched.end(), 0);
    // When each state's items come one after the other already, no order batches better.
    if (runs == states) return;
    FindMeetings();

    constexpr auto Later = std::greater<uint32_t>();
    // The outer list only grows, so the heaps inside keep their storage from frame to frame; those
    // past the current number of states are not used.
    if (_readyOfState.size() < states) _readyOfState.resize(states);
    for (uint32_t k = 0; k < states; ++k)
        _readyOfState[k].clear();
    _ready.clear();
    // Each ready item goes into two heaps: its state's, to carry on the current batch, and the
    // common one, to choose where the next batch starts.
    const auto makeReady = [&](uint32_t i) {
        auto& ofState = _readyOfState[_stateOf[i]];
        ofState.push_back(i);
        std::push_heap(ofState.begin(), ofState.end(), Later);
        _ready.push_back(i);
        std::push_heap(_ready.begin(), _ready.end(), Later);
    };
    for (uint32_t i = 0; i < count; ++i) {
        if (_waitingFor[i] == 0) makeReady(i);
    }
    _batched.clear();
    // Drawn items leave `_ready` only when they come to its top.
    constexpr uint32_t Drawn = std::numeric_limits<uint32_t>::max();
    // Starting at `states`, which is no state's number, forces the first choice to come from the
    // common heap.
    for (uint32_t state = states; _batched.size() < count;) {
        if (state == states || _readyOfState[state].empty()) {
            // This cannot empty the heap: while items remain, the undrawn one with the smallest
            // index has nothing left to wait for, so it is in there.
            while (_waitingFor[_ready.front()] == Drawn) {
                std::pop_heap(_ready.begin(), _ready.end(), Later);
                _ready.pop_back();
            }
            // The first ready item of all, which is also the first of its state.
            state = _stateOf[_ready.front()];
        }
        auto& ofState = _readyOfState[state];
        std::pop_heap(ofState.begin(), ofState.end(), Later);
        const uint32_t next = ofState.back();
        ofState.pop_back();
        _batched.push_back(next);
        _waitingFor[next] = Drawn;
        // A follower is still undrawn here, since it has been waiting for this item, so the count
        // never touches a Drawn mark.
        for (uint32_t k = _followersStart[next]; k < _followersStart[next + 1]; ++k) {
            if (--_waitingFor[_followers[k]] == 0) makeReady(_followers[k]);
        }
    }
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
    // Layer and order are left out because they matter only through the position they gave the
    // item. The cheap fields are compared before the geometry, and the equal counts keep both
    // ranges within their arrays.
    return mine.look == theirs.look && mine.textureRevision == theirs.textureRevision &&
           SameClip(mine.clip, theirs.clip) && mine.vertexCount == theirs.vertexCount &&
           mine.indexCount == theirs.indexCount &&
           SameRange(_vertices, mine.firstVertex, other._vertices, theirs.firstVertex,
                     mine.vertexCount) &&
           SameRange(_indices, mine.firstIndex, other._indices, theirs.firstIndex, mine.indexCount);
}

template <typename Visit>
void DrawList::ForEachBatch(bool batching, Visit visit) {
    // Finish has to run before the schedule is checked, because it is what marks an old schedule
    // as stale.
    if (!_finished) Finish();
    if (!batching) {
        // The span points at the loop variable, so a visitor must not keep it after it returns.
        for (uint32_t i = 0; i < _items.size(); ++i)
            visit(std::span<const uint32_t>(&i, 1));
        return;
    }
    if (!_scheduled) Schedule();
    _scheduled = true;
    const std::span<const uint32_t> order = _batched;
    for (size_t begin = 0; begin < order.size();) {
        // Each item is compared with the batch's first, so a batch ends where the state changes;
        // an empty list makes no visit.
        size_t end = begin + 1;
        while (end < order.size() && SameBatch(_items[order[begin]], _items[order[end]]))
            ++end;
        visit(order.subspan(begin, end - begin));
        begin = end;
    }
}

int DrawList::Draw(const std::shared_ptr<SDL_Renderer>& device, const SDL_Rect& viewport,
                   bool batching) {
    int calls = 0;
    ForEachBatch(batching, [&](std::span<const uint32_t> items) {
        // A batch that is clipped away or whose texture is not available makes no call and is not
        // counted.
        calls += DrawBatch(device, viewport, items) ? 1 : 0;
    });
    return calls;
}

std::vector<DrawList::Batch> DrawList::Batches(bool batching) {
    std::vector<Batch> batches;
    ForEachBatch(batching, [&](std::span<const uint32_t> items) {
        const Item& first = _items[items.front()];
        batches.push_back({first.texture, first.greyscale, first.additive, first.clip, first.layer,
                           first.order, items.size()});
    });
    return batches;
}

bool DrawList::DrawBatch(const std::shared_ptr<SDL_Renderer>& device, const SDL_Rect& viewport,
                         std::span<const uint32_t> items) {
    // The items share one state, so the first speaks for the texture, flags and clip of them all.
    const Item& first = _items[items.front()];
    SDL_Rect clip = viewport;
    if (first.clip && !SDL_IntersectRect(&viewport, &*first.clip, &clip)) return false;
    SDL_Texture* texture = nullptr;
    if (first.texture) {
        texture = first.texture->On(device, first.greyscale);
        if (!texture) return false;
    }

    _batchVertices.clear();
    _batchIndices.clear();
    for (const uint32_t i : items) {
        const Item& item = _items[i];
        // Indices must count from the start of the joined array: after a first quad of 4 vertices,
        // a second quad's 0, 1, 2 become 4, 5, 6.
        const int base = static_cast<int>(_batchVertices.size());
        _batchVertices.insert(_batchVertices.end(), _vertices.begin() + item.firstVertex,
                              _vertices.begin() + item.firstVertex + item.vertexCount);
        for (uint32_t k = 0; k < item.indexCount; ++k)
            _batchIndices.push_back(base + _indices[item.firstIndex + k]);
    }

    SDL_Renderer* renderer = device.get();
    // The clip rectangle stays set in the renderer after the call, so each batch sets its own,
    // even when that is the whole viewport.
    SDL_RenderSetClipRect(renderer, &clip);
    const SDL_BlendMode mode = first.additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    // SDL_RenderGeometry takes the blend mode from the texture when there is one, and from the
    // renderer's draw state otherwise.
    if (texture)
        SDL_SetTextureBlendMode(texture, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer, mode);
    SDL_RenderGeometry(renderer, texture, _batchVertices.data(),
                       static_cast<int>(_batchVertices.size()), _batchIndices.data(),
                       static_cast<int>(_batchIndices.size()));
    // The blend mode belongs to the texture, so leaving it additive would carry over to whatever
    // draws with that texture next.
    if (texture && first.additive) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return true;
}

}  // namespace engine
