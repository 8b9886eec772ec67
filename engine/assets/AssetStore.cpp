#include "engine/assets/AssetStore.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <future>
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
    // Compares whole path components, so "a/../b" is refused while "a..b" is an ordinary name.
    const bool leaves = std::any_of(relative.begin(), relative.end(),
                                    [](const fs::path& part) { return part == ".."; });
    if (name.empty() || relative.is_absolute() || leaves) {
        Log::Warning("Not an asset name: \"" + std::string(name) + "\"");
        return std::nullopt;
    }
    // A name that already has its extension is taken without looking at the disk; a missing file
    // then shows up when it is read.
    for (std::string_view extension : extensions) {
        if (name.ends_with(extension)) return root / relative;
    }
    // The extension is appended, not replaced, so "hero.v2" becomes "hero.v2.svg". The order of
    // the list is the order of preference: with both beep.wav and beep.ogg present, "beep" is the
    // .wav.
    for (std::string_view extension : extensions) {
        fs::path candidate = root / (std::string(name) + std::string(extension));
        std::error_code error;
        if (fs::exists(candidate, error)) return candidate;
    }
    // With no candidate on disk the first extension is used, so that the later warning can name a
    // concrete file.
    return root / (std::string(name) + std::string(*extensions.begin()));
}

std::optional<std::string> ReadFile(const std::optional<fs::path>& path) {
    // Quiet here, because Resolve has already logged the bad name.
    if (!path) return std::nullopt;
    std::error_code error;
    if (fs::is_regular_file(*path, error)) {
        const auto size = fs::file_size(*path, error);
        std::ifstream file(*path, std::ios::binary);
        // On failure file_size returns a huge value, so it may size the buffer only while the
        // error is clear. An empty file is a success and gives an empty string, not nullopt.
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

// The picture only points at the drawing's pixels, so the drawing must stay alive until the
// picture is packed. Pixels per unit grow with the scale to keep the world size fixed: art 64
// pixels wide at scale 1.5 has 96 pixels at 150 per unit, still 0.64 units.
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

// The pixels a picture is drawn at, which is about what drawing it costs.
double Area(const std::optional<std::string>& text, float scale) {
    const auto size = text ? SvgRasterizer::Size(*text) : std::nullopt;
    return size ? static_cast<double>(size->x * scale) * (size->y * scale) : 0;
}

// Where a drawing of `area` pixels goes among all that wait for the workers, the highest
// first: a large one by its own area, before any small one, so that none is left to finish
// alone at the end; a small one by the area of its whole load, so that the loads with the
// most to pack finish first and are packed while the others are still drawn.
double Priority(double area, double loadArea) {
    constexpr double Large = 256 * 256;
    // More than the area of any load.
    constexpr double AfterLarge = 1e15;
    return area >= Large ? AfterLarge + area : loadArea;
}

// Starts a load on the workers; its prepare step hands back the finishing step when done.
template <typename T, typename Prepare>
AssetRequest<T> RunOnWorker(Prepare prepare) {
    using Finish = typename AssetRequest<T>::Finish;
    auto finish = std::make_shared<std::promise<Finish>>();
    AssetRequest<T> request(finish->get_future());
    AssetWorkers::Shared().Post([prepare = std::move(prepare), finish] {
        // What goes wrong here is thrown again by the request's Wait.
        try {
            prepare([finish](Finish step) { finish->set_value(std::move(step)); });
        } catch (...) {
            finish->set_exception(std::current_exception());
        }
    });
    return request;
}

// Runs a load's prepare step on this thread, waits for what it spread over the workers and
// finishes the load.
template <typename T, typename Prepare>
T RunHere(const Prepare& prepare) {
    using Finish = typename AssetRequest<T>::Finish;
    auto finish = std::make_shared<std::promise<Finish>>();
    std::future<Finish> done = finish->get_future();
    prepare([finish](Finish step) { finish->set_value(std::move(step)); });
    return done.get()();
}

}  // namespace

AssetStore::AssetStore(std::filesystem::path root, float scale)
    : _root(std::move(root)), _scale(scale), _atlas(std::make_shared<TextureAtlas>("Assets")) {
    _current = this;
}

AssetStore::~AssetStore() {
    if (_current == this) _current = nullptr;
    SetCacheFolder({});
}

AssetStore& AssetStore::Current() {
    if (!_current) {
        static AssetStore fallback;
        // The fallback's constructor sets _current only the first time through; once another store
        // has come and gone, this line is what makes the fallback current again.
        _current = &fallback;
    }
    return *_current;
}

std::filesystem::path AssetStore::DefaultRoot() {
    // A variable that is set but empty counts as not set.
    if (const char* folder = std::getenv("VESTRIK_ASSETS"); folder && *folder) return folder;
    if (char* base = SDL_GetBasePath()) {
        const fs::path beside = fs::path(base) / "assets";
        SDL_free(base);
        if (fs::is_directory(beside)) return beside;
    }
    return VESTRIK_SOURCE_ASSETS;
}

float AssetStore::ScreenScale() {
    // A screen 1920 pixels high gives 1920 / 1280 = 1.5.
    return static_cast<float>(Camera::ScreenSize().y) / ReferenceScreenHeight;
}

AssetStore::SpritePointer AssetStore::LoadSprite(std::string_view name) {
    return RunHere<SpritePointer>(PrepareSprite(name));
}

AssetStore::Frames AssetStore::LoadFrames(std::string_view name, const FrameSequence& sequence) {
    return RunHere<Frames>(PrepareFrames(name, sequence));
}

std::optional<std::string> AssetStore::LoadData(std::string_view name) {
    return RunHere<std::optional<std::string>>(PrepareData(name));
}

AssetStore::ClipPointer AssetStore::LoadClip(std::string_view name) {
    return RunHere<ClipPointer>(PrepareClip(name));
}

AssetRequest<AssetStore::SpritePointer> AssetStore::LoadSpriteAsync(std::string_view name) {
    // The name is resolved here, on the calling thread, before anything is posted, so the view
    // need not outlive this call.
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
    // The run is over for the folder left: what it drew is kept, what it never asked for goes.
    if (_cache) {
        _cache->FinishWrites();
        _cache->Sweep(ArtCache::UnusedFor);
    }
    _cache = folder.empty() ? nullptr : std::make_shared<const ArtCache>(folder);
}

void AssetStore::FinishCacheWrites() const {
    if (_cache) _cache->FinishWrites();
}

AssetStore::Prepare<AssetStore::SpritePointer> AssetStore::PrepareSprite(
    std::string_view name) const {
    using Finish = AssetRequest<SpritePointer>::Finish;
    return [file = Resolve(_root, name, {".svg"}), name = std::string(name), scale = _scale,
            atlas = _atlas, cache = _cache](const Done<SpritePointer>& done) {
        auto text = std::make_shared<const std::optional<std::string>>(ReadFile(file));
        ArtCache::Key key = CacheKey("sprite", scale);
        AddSource(key, name, *text);
        // A single picture goes into the shared pages on the main thread, cached or drawn.
        if (auto entry = *text ? ReadCached(cache, key, 0) : std::nullopt;
            entry && entry->apart.sprites.size() == 1) {
            const auto cached = std::shared_ptr<const Sprite>(std::move(entry->apart.sprites[0]));
            return done([cached, atlas]() -> SpritePointer {
                if (!cached->texture) return cached;
                const Vector2Int shown = cached->TrimmedSize();
                return atlas->Add(
                    {cached->name, cached->texture->Pixels(), cached->pivot, cached->pixelsPerUnit,
                     TextureAtlas::Region{cached->position.x, cached->position.y, shown.x, shown.y},
                     cached->trimTopLeft - cached->position, cached->size});
            });
        }
        if (!*text) return done([]() -> SpritePointer { return nullptr; });
        auto drawing = std::make_shared<Drawing>();
        const double area = Area(*text, scale);
        AssetWorkers::Shared().Spread(
            {Priority(area, area)},
            [text, drawing, scale, file](size_t) { *drawing = DrawText(**text, scale, *file); },
            [drawing, name, scale, atlas, cache, key, done] {
                if (cache && drawing->part.pixels) {
                    cache->WriteLater(key, [drawing, name, scale, atlas] {
                        return ArtCache::Entry{atlas->PackApart({PictureOf(name, *drawing, scale)}),
                                               {}};
                    });
                }
                done(Finish([drawing, name, scale, atlas]() -> SpritePointer {
                    if (!drawing->part.pixels) return nullptr;
                    return atlas->Add(PictureOf(name, *drawing, scale));
                }));
            });
    };
}

AssetStore::Prepare<AssetStore::Frames> AssetStore::PrepareSprites(
    const std::vector<std::string>& names) const {
    // What the workers share while the pictures are drawn.
    struct Work {
        std::vector<std::optional<fs::path>> files;
        std::vector<std::string> names;
        std::vector<std::optional<std::string>> texts;
        std::vector<Drawing> drawings;
    };
    auto work = std::make_shared<Work>();
    for (const std::string& name : names)
        work->files.push_back(Resolve(_root, name, {".svg"}));
    work->names = names;
    return [work, scale = _scale, atlas = _atlas, cache = _cache](const Done<Frames>& done) {
        const size_t count = work->names.size();
        // The main thread's step: takes in the pages and gives each name its sprite.
        const auto finished = [count, atlas](std::shared_ptr<TextureAtlas::Apart> apart,
                                             std::vector<size_t> drawn) {
            return [apart, drawn, count, atlas] {
                const auto packed = atlas->Adopt(std::move(*apart));
                Frames sprites(count);
                for (size_t k = 0; k < drawn.size(); ++k)
                    sprites[drawn[k]] = packed[k];
                return sprites;
            };
        };
        ArtCache::Key key = CacheKey("sprites", scale);
        for (size_t i = 0; i < count; ++i) {
            work->texts.push_back(ReadFile(work->files[i]));
            AddSource(key, work->names[i], work->texts.back());
        }
        // The entry's numbers are the name each sprite is of.
        if (auto entry = ReadCached(cache, key, count);
            entry && entry->numbers.size() == entry->apart.sprites.size()) {
            return done(finished(std::make_shared<TextureAtlas::Apart>(std::move(entry->apart)),
                                 {entry->numbers.begin(), entry->numbers.end()}));
        }
        std::vector<double> areas(count);
        for (size_t i = 0; i < count; ++i)
            areas[i] = Area(work->texts[i], scale);
        const double loadArea = std::accumulate(areas.begin(), areas.end(), 0.0);
        for (double& area : areas)
            area = Priority(area, loadArea);
        work->drawings.resize(count);
        AssetWorkers::Shared().Spread(
            areas,
            [work, scale](size_t i) {
                if (work->texts[i])
                    work->drawings[i] = DrawText(*work->texts[i], scale, *work->files[i]);
            },
            [work, scale, atlas, cache, key, done, finished] {
                std::vector<TextureAtlas::Picture> pictures;
                std::vector<size_t> drawn;
                for (size_t i = 0; i < work->names.size(); ++i) {
                    if (!work->drawings[i].part.pixels) continue;
                    pictures.push_back(PictureOf(work->names[i], work->drawings[i], scale));
                    drawn.push_back(i);
                }
                const std::vector<uint32_t> numbers(drawn.begin(), drawn.end());
                // The cache's copy is packed again from the same drawings, which it holds
                // until then, so that the pages packed here may go on to be drawn.
                if (cache) {
                    cache->WriteLater(key, [work, pictures, numbers, atlas] {
                        return ArtCache::Entry{atlas->PackApart(pictures), numbers};
                    });
                }
                auto apart = std::make_shared<TextureAtlas::Apart>(atlas->PackApart(pictures));
                if (!cache) work->drawings.clear();
                done(finished(std::move(apart), std::move(drawn)));
            });
    };
}

AssetStore::Prepare<AssetStore::Frames> AssetStore::PrepareFrames(
    std::string_view name, const FrameSequence& sequence) const {
    // What the workers share while the frames are drawn. Frame i shows the drawing of frame
    // drawnAs[i]: frames whose text comes out the same are drawn once and share their place in
    // the atlas.
    struct Work {
        std::vector<std::string> texts;
        std::vector<size_t> distinct;
        std::vector<size_t> drawnAs;
        std::vector<Drawing> drawings;
        std::vector<std::string> errors;
        std::atomic<bool> failed = false;
        SvgRasterizer::Extent extent = SvgRasterizer::Extent::Shown;
    };
    return [file = Resolve(_root, name, {".svg"}), name = std::string(name), sequence,
            scale = _scale * sequence.scale, atlas = _atlas,
            cache = _cache](const Done<Frames>& done) {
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
        const auto count = static_cast<size_t>(std::max(0, sequence.count));
        if (std::optional<ArtCache::Entry> cached =
                text ? ReadCached(cache, key, std::numeric_limits<size_t>::max()) : std::nullopt;
            cached && cached->numbers.size() == count &&
            std::all_of(cached->numbers.begin(), cached->numbers.end(),
                        [&](uint32_t k) { return k < cached->apart.sprites.size(); })) {
            return done(Finished(name,
                                 std::make_shared<TextureAtlas::Apart>(std::move(cached->apart)),
                                 {cached->numbers.begin(), cached->numbers.end()}, atlas));
        }
        auto work = std::make_shared<Work>();
        if (text) {
            work->texts.resize(count);
            std::unordered_map<std::string_view, size_t> firstWith;
            for (size_t i = 0; i < count; ++i) {
                work->texts[i] =
                    SvgRasterizer::Fill(*text, sequence.FrameParameters(static_cast<int>(i)));
                const auto [first, added] =
                    firstWith.try_emplace(work->texts[i], work->distinct.size());
                if (added) work->distinct.push_back(i);
                work->drawnAs.push_back(first->second);
            }
        }
        // Packed here into pages of their own, the frames leave the main thread only the
        // pages to take in.
        const auto pack = [work, name, scale, atlas, cache, key, done, file] {
            if (work->failed) {
                const auto error = std::find_if(work->errors.begin(), work->errors.end(),
                                                [](const auto& e) { return !e.empty(); });
                Log::Warning("Cannot draw " + file->string() + ": " + *error);
                work->drawings.clear();
                work->drawnAs.clear();
            }
            std::vector<TextureAtlas::Picture> pictures;
            for (const Drawing& drawing : work->drawings)
                pictures.push_back(PictureOf(name, drawing, scale));
            // As with many pictures, the cache's copy is packed again later.
            if (cache && !work->drawings.empty()) {
                const std::vector<uint32_t> numbers(work->drawnAs.begin(), work->drawnAs.end());
                cache->WriteLater(key, [work, pictures, numbers, atlas] {
                    return ArtCache::Entry{atlas->PackApart(pictures), numbers};
                });
            }
            auto apart = std::make_shared<TextureAtlas::Apart>(atlas->PackApart(pictures));
            if (!cache) work->drawings.clear();
            done(Finished(name, std::move(apart), work->drawnAs, atlas));
        };
        const size_t distinct = work->distinct.size();
        work->drawings.resize(distinct);
        work->errors.resize(distinct);
        // Frames are drawn side by side; once one fails the rest are skipped. The first shows
        // whether finding where each shows pays: only when it fills a small part of its
        // canvas, as the rough drawing costs about as much as reading the picture. It holds
        // up all the others, so it goes as a drawing as large as them all.
        const auto draw = [work, scale](size_t k) {
            if (work->failed) return;
            work->drawings[k] =
                Draw(work->texts[work->distinct[k]], scale, work->extent, work->errors[k]);
            if (!work->drawings[k].part.pixels) work->failed = true;
        };
        const double area = Area(text, scale), loadArea = area * static_cast<double>(distinct);
        std::vector<double> first(std::min<size_t>(distinct, 1), Priority(loadArea, loadArea));
        AssetWorkers::Shared().Spread(first, draw, [work, draw, pack, area, loadArea] {
            const size_t others =
                work->drawings.size() - std::min<size_t>(work->drawings.size(), 1);
            if (!work->drawings.empty()) {
                const SDL_Surface* drawn = work->drawings[0].part.pixels.get();
                const Vector2Int size = work->drawings[0].part.size;
                if (drawn && drawn->w * drawn->h * 4 > size.x * size.y)
                    work->extent = SvgRasterizer::Extent::Whole;
            }
            AssetWorkers::Shared().Spread(
                std::vector<double>(others, Priority(area, loadArea)),
                [draw](size_t k) { draw(k + 1); }, pack);
        });
    };
}

AssetStore::Prepare<std::optional<std::string>> AssetStore::PrepareData(
    std::string_view name) const {
    return [file = Resolve(_root, name, {".json"})](const Done<std::optional<std::string>>& done) {
        done([text = ReadFile(file)] { return text; });
    };
}

AssetStore::Prepare<AssetStore::ClipPointer> AssetStore::PrepareClip(std::string_view name) const {
    return [file = Resolve(_root, name, {".wav", ".ogg"})](const Done<ClipPointer>& done) {
        ClipPointer clip = file ? AudioClip::Load(*file) : nullptr;
        done([clip] { return clip; });
    };
}

}  // namespace engine
