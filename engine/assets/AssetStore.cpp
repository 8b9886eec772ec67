#include "engine/assets/AssetStore.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <memory>

#include "engine/assets/AssetWorkers.h"
#include "engine/audio/AudioClip.h"
#include "engine/platform/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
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

SvgRasterizer::Surface Draw(const std::string& text, float scale, const fs::path& path) {
    std::string error;
    auto pixels = SvgRasterizer::Rasterize(text, scale, error);
    if (!pixels) Log::Warning("Cannot draw " + path.string() + ": " + error);
    return pixels;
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

std::function<AssetRequest<AssetStore::SpritePointer>::Finish()> AssetStore::PrepareSprite(
    std::string_view name) const {
    return [file = Resolve(_root, name, {".svg"}), name = std::string(name), scale = _scale,
            atlas = _atlas] {
        const auto text = ReadFile(file);
        const SvgRasterizer::Surface pixels = text ? Draw(*text, scale, *file) : nullptr;
        const auto shown = pixels ? TextureAtlas::Showing(pixels.get()) : TextureAtlas::Region{};
        return [pixels, shown, name, scale, atlas]() -> SpritePointer {
            if (!pixels) return nullptr;
            return atlas->Add({name, pixels.get(), {0.5f, 0.5f}, PixelsPerUnit * scale, shown});
        };
    };
}

std::function<AssetRequest<AssetStore::Frames>::Finish()> AssetStore::PrepareFrames(
    std::string_view name, const FrameSequence& sequence) const {
    return [file = Resolve(_root, name, {".svg"}), name = std::string(name), sequence,
            scale = _scale, atlas = _atlas] {
        std::vector<SvgRasterizer::Surface> frames;
        std::vector<TextureAtlas::Region> shown;
        if (const auto text = ReadFile(file)) {
            // Frames are drawn side by side; once one fails the rest are skipped.
            const auto count = static_cast<size_t>(std::max(0, sequence.count));
            frames.resize(count);
            shown.resize(count);
            std::vector<std::string> errors(count);
            std::atomic<bool> failed = false;
            AssetWorkers::Shared().ParallelFor(count, [&](size_t i) {
                if (failed) return;
                const auto filled =
                    SvgRasterizer::Fill(*text, sequence.FrameParameters(static_cast<int>(i)));
                frames[i] = SvgRasterizer::Rasterize(filled, scale, errors[i]);
                if (!frames[i]) {
                    failed = true;
                    return;
                }
                shown[i] = TextureAtlas::Showing(frames[i].get());
            });
            if (failed) {
                const auto error = std::find_if(errors.begin(), errors.end(),
                                                [](const auto& e) { return !e.empty(); });
                Log::Warning("Cannot draw " + file->string() + ": " + *error);
                frames.clear();
            }
        }
        return [frames, shown, name, scale, atlas] {
            std::vector<TextureAtlas::Picture> pictures;
            for (size_t i = 0; i < frames.size(); ++i) {
                pictures.push_back({name + "#" + std::to_string(i),
                                    frames[i].get(),
                                    {0.5f, 0.5f},
                                    PixelsPerUnit * scale,
                                    shown[i]});
            }
            const auto packed = atlas->Pack(pictures);
            return Frames(packed.begin(), packed.end());
        };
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
