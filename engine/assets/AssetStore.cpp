#include "engine/assets/AssetStore.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <limits>
#include <memory>
#include <numeric>
#include <unordered_map>

#include "engine/assets/ArtCache.h"
#include "engine/assets/AssetWorkers.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/render/TextureAtlas.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// The file of a name below the root; none (logged) for a name that would leave it.
std::optional<fs::path> Resolve(const fs::path& root, std::string_view name,
                                std::initializer_list<std::string_view> extensions) {
    const fs::path relative{std::string(name)};
    const bool leaves = std::any_of(relative.begin(), relative.end(),
                                    [](const fs::path& part) { return part == ".."; });
    if (name.empty() || relative.is_absolute() || leaves) {
        Log::Warning("Not an asset name: \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    for (std::string_view extension : extensions) {
        if (name.ends_with(extension)) return root / relative;
    }
    for (std::string_view extension : extensions) {
        fs::path candidate = root / (std::string(name) + std::string(extension));
        std::error_code error;
        if (fs::exists(candidate, error)) return candidate;
    }
    return root / (std::string(name) + std::string(*extensions.begin()));
}

std::optional<std::string> ReadFile(const std::optional<fs::path>& path) {
    if (!path) return std::nullopt;
    std::error_code error;
    if (fs::is_regular_file(*path, error)) {
        const auto size = fs::file_size(*path, error);
        std::ifstream file(*path, std::ios::binary);
        std::string text(error ? 0 : size, '\0');
        if (!error && file.read(text.data(), static_cast<std::streamsize>(text.size())))
            return text;
    }
    Log::Warning("Cannot read asset " + path->string());
    return std::nullopt;
}

// A picture drawn on a worker, with the region of its pixels that shows, ready to pack.
struct Drawing {
    SvgRasterizer::Part part;
    TextureAtlas::Region shown;
};

Drawing Draw(std::string_view text, float scale, SvgRasterizer::Extent extent, std::string& error) {
    Drawing drawing{SvgRasterizer::RasterizePart(text, scale, extent, error), {}};
    if (drawing.part.pixels) drawing.shown = TextureAtlas::Showing(drawing.part.pixels.get());
    return drawing;
}

// A single picture drawn whole: most fill their canvas, so finding where one shows would cost
// more than it saves. Nothing, logged, when it cannot be drawn.
Drawing DrawText(std::string_view text, float scale, const fs::path& file) {
    std::string error;
    Drawing drawing = Draw(text, scale, SvgRasterizer::Extent::Whole, error);
    if (!drawing.part.pixels) Log::Warning("Cannot draw " + file.string() + ": " + error);
    return drawing;
}

TextureAtlas::Picture PictureOf(std::string name, const Drawing& drawing, float scale) {
    return {std::move(name),  drawing.part.pixels.get(),
            {0.5f, 0.5f},     AssetStore::PixelsPerUnit * scale,
            drawing.shown,    drawing.part.offset,
            drawing.part.size};
}

// The key of a load's drawn art: its kind, its names and sources, the scale, and how they
// are drawn.
ArtCache::Key CacheKey(std::string_view kind, float scale) {
    ArtCache::Key key;
    key.Add(kind).Add(static_cast<double>(scale));
    const SDL_version* image = IMG_Linked_Version();
    key.Add(static_cast<int64_t>(image->major * 10000 + image->minor * 100 + image->patch));
    return key;
}

void AddSource(ArtCache::Key& key, std::string_view name, const std::optional<std::string>& text) {
    key.Add(name).Add(static_cast<int64_t>(text.has_value())).Add(text ? *text : "");
}

// A cached load's pictures, unless the entry does not fit the load (then it is drawn again).
std::optional<ArtCache::Entry> ReadCached(const std::shared_ptr<const ArtCache>& cache,
                                          const ArtCache::Key& key, size_t numbersBelow) {
    if (!cache) return std::nullopt;
    std::optional<ArtCache::Entry> entry = cache->Read(key);
    if (!entry) return std::nullopt;
    for (uint32_t number : entry->numbers) {
        if (number >= numbersBelow) return std::nullopt;
    }
    return entry;
}

// The main thread's step of a frame sequence: takes in its pages and names each frame.
AssetRequest<AssetStore::Frames>::Finish Finished(std::string name,
                                                  std::shared_ptr<TextureAtlas::Apart> apart,
                                                  std::vector<size_t> drawnAs,
                                                  std::shared_ptr<TextureAtlas> atlas) {
    return [apart, drawnAs, name, atlas] {
        const auto packed = atlas->Adopt(std::move(*apart));
        AssetStore::Frames frames;
        for (size_t i = 0; i < drawnAs.size(); ++i) {
            auto frame = std::make_shared<Sprite>(*packed[drawnAs[i]]);
            frame->name = name + "#" + std::to_string(i);
            frames.push_back(std::move(frame));
        }
        return frames;
    };
}

template <typename T>
AssetRequest<T> RunOnWorker(std::function<typename AssetRequest<T>::Finish()> prepare) {
    auto task = std::make_shared<std::packaged_task<typename AssetRequest<T>::Finish()>>(
        std::move(prepare));
    AssetRequest<T> request(task->get_future());
    AssetWorkers::Shared().Post([task] { (*task)(); });
    return request;
}

}  // namespace

AssetStore::AssetStore(std::filesystem::path root, float scale)
    : _root(std::move(root)), _scale(scale), _atlas(std::make_shared<TextureAtlas>("Assets")) {
    _current = this;
}

AssetStore::~AssetStore() {
    if (_current == this) _current = nullptr;
}

AssetStore& AssetStore::Current() {
    if (!_current) {
        static AssetStore fallback;
        _current = &fallback;
    }
    return *_current;
}

std::filesystem::path AssetStore::DefaultRoot() {
    if (const char* folder = std::getenv("VESTRIK_ASSETS"); folder && *folder) return folder;
    if (char* base = SDL_GetBasePath()) {
        const fs::path beside = fs::path(base) / "assets";
        SDL_free(base);
        if (fs::is_directory(beside)) return beside;
    }
    return VESTRIK_SOURCE_ASSETS;
}

float AssetStore::ScreenScale() {
    return static_cast<float>(Camera::ScreenSize().y) / ReferenceScreenHeight;
}

AssetStore::SpritePointer AssetStore::LoadSprite(std::string_view name) {
    return PrepareSprite(name)()();
}

AssetStore::Frames AssetStore::LoadFrames(std::string_view name, const FrameSequence& sequence) {
    return PrepareFrames(name, sequence)()();
}

std::optional<std::string> AssetStore::LoadData(std::string_view name) {
    return PrepareData(name)()();
}

AssetStore::ClipPointer AssetStore::LoadClip(std::string_view name) {
    return PrepareClip(name)()();
}

AssetRequest<AssetStore::SpritePointer> AssetStore::LoadSpriteAsync(std::string_view name) {
    return RunOnWorker<SpritePointer>(PrepareSprite(name));
}

AssetRequest<AssetStore::Frames> AssetStore::LoadSpritesAsync(
    const std::vector<std::string>& names) {
    return RunOnWorker<Frames>(PrepareSprites(names));
}

AssetRequest<AssetStore::Frames> AssetStore::LoadFramesAsync(std::string_view name,
                                                             const FrameSequence& sequence) {
    return RunOnWorker<Frames>(PrepareFrames(name, sequence));
}

AssetRequest<std::optional<std::string>> AssetStore::LoadDataAsync(std::string_view name) {
    return RunOnWorker<std::optional<std::string>>(PrepareData(name));
}

AssetRequest<AssetStore::ClipPointer> AssetStore::LoadClipAsync(std::string_view name) {
    return RunOnWorker<ClipPointer>(PrepareClip(name));
}

void AssetStore::SetCacheFolder(const std::filesystem::path& folder) {
    _cache = folder.empty() ? nullptr : std::make_shared<const ArtCache>(folder);
}

std::function<AssetRequest<AssetStore::SpritePointer>::Finish()> AssetStore::PrepareSprite(
    std::string_view name) const {
    using Finish = AssetRequest<SpritePointer>::Finish;
    return [file = Resolve(_root, name, {".svg"}), name = std::string(name), scale = _scale,
            atlas = _atlas, cache = _cache]() -> Finish {
        const auto text = ReadFile(file);
        ArtCache::Key key = CacheKey("sprite", scale);
        AddSource(key, name, text);
        // A single picture goes into the shared pages on the main thread, cached or drawn.
        if (auto entry = text ? ReadCached(cache, key, 0) : std::nullopt;
            entry && entry->apart.sprites.size() == 1) {
            const auto cached = std::shared_ptr<const Sprite>(std::move(entry->apart.sprites[0]));
            return [cached, atlas]() -> SpritePointer {
                if (!cached->texture) return cached;
                const Vector2Int shown = cached->TrimmedSize();
                return atlas->Add(
                    {cached->name, cached->texture->Pixels(), cached->pivot, cached->pixelsPerUnit,
                     TextureAtlas::Region{cached->position.x, cached->position.y, shown.x, shown.y},
                     cached->trimTopLeft - cached->position, cached->size});
            };
        }
        const Drawing drawing = text ? DrawText(*text, scale, *file) : Drawing{};
        if (cache && drawing.part.pixels)
            cache->Write(key, {atlas->PackApart({PictureOf(name, drawing, scale)}), {}});
        return [drawing, name, scale, atlas]() -> SpritePointer {
            if (!drawing.part.pixels) return nullptr;
            return atlas->Add(PictureOf(name, drawing, scale));
        };
    };
}

std::function<AssetRequest<AssetStore::Frames>::Finish()> AssetStore::PrepareSprites(
    const std::vector<std::string>& names) const {
    std::vector<std::optional<fs::path>> files;
    for (const std::string& name : names)
        files.push_back(Resolve(_root, name, {".svg"}));
    return [files, names, scale = _scale, atlas = _atlas, cache = _cache] {
        std::vector<std::optional<std::string>> texts;
        ArtCache::Key key = CacheKey("sprites", scale);
        for (size_t i = 0; i < files.size(); ++i) {
            texts.push_back(ReadFile(files[i]));
            AddSource(key, names[i], texts.back());
        }
        std::shared_ptr<TextureAtlas::Apart> apart;
        // The name each sprite is of.
        std::vector<size_t> drawn;
        if (auto entry = ReadCached(cache, key, names.size())) {
            drawn.assign(entry->numbers.begin(), entry->numbers.end());
            if (drawn.size() == entry->apart.sprites.size())
                apart = std::make_shared<TextureAtlas::Apart>(std::move(entry->apart));
        }
        if (!apart) {
            // The largest are drawn first, so that none is left to hold up the end.
            const auto area = [&](size_t i) {
                const auto size = texts[i] ? SvgRasterizer::Size(*texts[i]) : std::nullopt;
                return size ? size->x * size->y : 0.f;
            };
            std::vector<size_t> order(names.size());
            std::iota(order.begin(), order.end(), 0);
            std::stable_sort(order.begin(), order.end(),
                             [&](size_t a, size_t b) { return area(a) > area(b); });
            std::vector<Drawing> drawings(names.size());
            AssetWorkers::Shared().ParallelFor(names.size(), [&](size_t k) {
                const size_t i = order[k];
                if (texts[i]) drawings[i] = DrawText(*texts[i], scale, *files[i]);
            });
            std::vector<TextureAtlas::Picture> pictures;
            drawn.clear();
            for (size_t i = 0; i < names.size(); ++i) {
                if (!drawings[i].part.pixels) continue;
                pictures.push_back(PictureOf(names[i], drawings[i], scale));
                drawn.push_back(i);
            }
            ArtCache::Entry entry{atlas->PackApart(pictures), {drawn.begin(), drawn.end()}};
            if (cache) cache->Write(key, entry);
            apart = std::make_shared<TextureAtlas::Apart>(std::move(entry.apart));
        }
        return [apart, drawn, count = names.size(), atlas] {
            const auto packed = atlas->Adopt(std::move(*apart));
            Frames sprites(count);
            for (size_t k = 0; k < drawn.size(); ++k)
                sprites[drawn[k]] = packed[k];
            return sprites;
        };
    };
}

std::function<AssetRequest<AssetStore::Frames>::Finish()> AssetStore::PrepareFrames(
    std::string_view name, const FrameSequence& sequence) const {
    return [file = Resolve(_root, name, {".svg"}), name = std::string(name), sequence,
            scale = _scale * sequence.scale, atlas = _atlas, cache = _cache] {
        // Frame i shows the drawing of frame drawnAs[i]: frames whose text comes out the same
        // are drawn once and share their place in the atlas.
        std::vector<Drawing> drawings;
        std::vector<size_t> drawnAs;
        const auto text = ReadFile(file);
        ArtCache::Key key = CacheKey("frames", scale);
        AddSource(key, name, text);
        key.Add(static_cast<int64_t>(sequence.count))
            .Add(static_cast<int64_t>(sequence.firstFrame))
            .Add(static_cast<double>(sequence.firstAngle))
            .Add(static_cast<double>(sequence.angleStep));
        for (const float axis :
             {sequence.xAxis.x, sequence.xAxis.y, sequence.yAxis.x, sequence.yAxis.y})
            key.Add(static_cast<double>(axis));
        for (const SvgRasterizer::Parameters& parameters : sequence.parameters) {
            key.Add(static_cast<int64_t>(parameters.size()));
            for (const auto& [placeholder, value] : parameters)
                key.Add(placeholder).Add(value);
        }
        std::optional<ArtCache::Entry> cached =
            text ? ReadCached(cache, key, std::numeric_limits<size_t>::max()) : std::nullopt;
        if (cached) {
            drawnAs.assign(cached->numbers.begin(), cached->numbers.end());
            const bool fits = drawnAs.size() == static_cast<size_t>(std::max(0, sequence.count)) &&
                              std::all_of(drawnAs.begin(), drawnAs.end(), [&](size_t k) {
                                  return k < cached->apart.sprites.size();
                              });
            if (!fits) cached.reset();
        }
        if (cached) {
            return Finished(name, std::make_shared<TextureAtlas::Apart>(std::move(cached->apart)),
                            std::move(drawnAs), atlas);
        }
        drawnAs.clear();
        if (text) {
            const auto count = static_cast<size_t>(std::max(0, sequence.count));
            std::vector<std::string> texts(count);
            std::vector<size_t> distinct;
            std::unordered_map<std::string_view, size_t> firstWith;
            for (size_t i = 0; i < count; ++i) {
                texts[i] =
                    SvgRasterizer::Fill(*text, sequence.FrameParameters(static_cast<int>(i)));
                const auto [first, added] = firstWith.try_emplace(texts[i], distinct.size());
                if (added) distinct.push_back(i);
                drawnAs.push_back(first->second);
            }
            // Frames are drawn side by side; once one fails the rest are skipped. The first
            // shows whether finding where each shows pays: only when it fills a small part of
            // its canvas, as the rough drawing costs about as much as reading the picture.
            drawings.resize(distinct.size());
            std::vector<std::string> errors(distinct.size());
            std::atomic<bool> failed = false;
            auto extent = SvgRasterizer::Extent::Shown;
            const auto draw = [&](size_t k) {
                if (failed) return;
                drawings[k] = Draw(texts[distinct[k]], scale, extent, errors[k]);
                if (!drawings[k].part.pixels) failed = true;
            };
            if (!distinct.empty()) {
                draw(0);
                const SDL_Surface* first = drawings[0].part.pixels.get();
                const Vector2Int size = drawings[0].part.size;
                if (first && first->w * first->h * 4 > size.x * size.y)
                    extent = SvgRasterizer::Extent::Whole;
            }
            AssetWorkers::Shared().ParallelFor(
                distinct.size() - std::min<size_t>(distinct.size(), 1),
                [&](size_t k) { draw(k + 1); });
            if (failed) {
                const auto error = std::find_if(errors.begin(), errors.end(),
                                                [](const auto& e) { return !e.empty(); });
                Log::Warning("Cannot draw " + file->string() + ": " + *error);
                drawings.clear();
                drawnAs.clear();
            }
        }
        // Packed here into pages of their own, the frames leave the main thread only the
        // pages to take in.
        std::vector<TextureAtlas::Picture> pictures;
        for (const Drawing& drawing : drawings)
            pictures.push_back(PictureOf(name, drawing, scale));
        ArtCache::Entry entry{atlas->PackApart(pictures), {drawnAs.begin(), drawnAs.end()}};
        if (cache && !drawings.empty()) cache->Write(key, entry);
        return Finished(name, std::make_shared<TextureAtlas::Apart>(std::move(entry.apart)),
                        std::move(drawnAs), atlas);
    };
}

std::function<AssetRequest<std::optional<std::string>>::Finish()> AssetStore::PrepareData(
    std::string_view name) const {
    return [file = Resolve(_root, name, {".json"})] {
        return [text = ReadFile(file)] { return text; };
    };
}

std::function<AssetRequest<AssetStore::ClipPointer>::Finish()> AssetStore::PrepareClip(
    std::string_view name) const {
    return [file = Resolve(_root, name, {".wav", ".ogg"})] {
        ClipPointer clip = file ? AudioClip::Load(*file) : nullptr;
        return [clip] { return clip; };
    };
}

}  // namespace engine
