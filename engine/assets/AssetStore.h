#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/FrameSequence.h"

namespace engine {

class ArtCache;
class AudioClip;
class TextureAtlas;
struct Sprite;

// The game's art, data and sounds, loaded by name from the assets folder, at once or over
// frames. SVG art is drawn at its own size for a screen 1280 pixels high and rasterized at the
// store's scale into shared atlas pages; with a cache folder, what is drawn is kept there and
// read back by later loads of the same sources at the same scale instead of being drawn again.
// A load that fails gives nothing and logs why.
class AssetStore {
public:
    using SpritePointer = std::shared_ptr<const Sprite>;
    using Frames = std::vector<SpritePointer>;
    using ClipPointer = std::shared_ptr<const AudioClip>;

    static constexpr float ReferenceScreenHeight = 1280;
    // Pixels of art per world unit at the reference height.
    static constexpr float PixelsPerUnit = 100;

    explicit AssetStore(std::filesystem::path root = DefaultRoot(), float scale = ScreenScale());
    ~AssetStore();
    AssetStore(const AssetStore&) = delete;
    AssetStore& operator=(const AssetStore&) = delete;

    // The store made last, while it exists; else one with the defaults, made on first use.
    static AssetStore& Current();
    // $VESTRIK_ASSETS when set, else assets/ beside the executable when there is one, else the
    // source tree's assets/.
    static std::filesystem::path DefaultRoot();
    // The screen's height over the reference height.
    static float ScreenScale();

    const std::filesystem::path& Root() const { return _root; }
    float Scale() const { return _scale; }
    const TextureAtlas& Atlas() const { return *_atlas; }
    // Loads asked for from now on keep their drawn art in the folder, made when first needed;
    // an empty path keeps none. The folder left behind gets every entry of the loads so far,
    // and loses those that none of them asked for and that no run used for a while.
    void SetCacheFolder(const std::filesystem::path& folder);
    // Returns once the drawn art of every load so far is kept in the cache folder: it is
    // written on the workers after the load, once they have nothing else to do.
    void FinishCacheWrites() const;

    // "tiles/grass" is tiles/grass.svg as a sprite, tiles/grass.json as data and
    // tiles/grass.wav (or .ogg) as a sound; a name that ends in the kind's extension is taken as
    // it is. Every load makes new pixels, so keep what you load. Pictures are drawn on the
    // workers while the caller waits, so a job on the workers loads them with the Async forms.
    SpritePointer LoadSprite(std::string_view name);
    // Empty when the SVG cannot be read or drawn.
    Frames LoadFrames(std::string_view name, const FrameSequence& sequence);
    // The text of a data file, for the caller to read into its records.
    std::optional<std::string> LoadData(std::string_view name);
    ClipPointer LoadClip(std::string_view name);

    AssetRequest<SpritePointer> LoadSpriteAsync(std::string_view name);
    // The sprites of many names, in their order, null where one fails: drawn side by side and
    // packed together into pages of their own on the workers, for loading much art at once.
    AssetRequest<Frames> LoadSpritesAsync(const std::vector<std::string>& names);
    AssetRequest<Frames> LoadFramesAsync(std::string_view name, const FrameSequence& sequence);
    AssetRequest<std::optional<std::string>> LoadDataAsync(std::string_view name);
    AssetRequest<ClipPointer> LoadClipAsync(std::string_view name);

private:
    template <typename T>
    using Done = std::function<void(typename AssetRequest<T>::Finish)>;
    // The prepare step of each kind: it may run on any thread, spreads any drawing over the
    // workers and hands the finishing step to `done` once, from whichever thread ends it.
    template <typename T>
    using Prepare = std::function<void(const Done<T>& done)>;

    Prepare<SpritePointer> PrepareSprite(std::string_view name) const;
    Prepare<Frames> PrepareSprites(const std::vector<std::string>& names) const;
    Prepare<Frames> PrepareFrames(std::string_view name, const FrameSequence& sequence) const;
    Prepare<std::optional<std::string>> PrepareData(std::string_view name) const;
    Prepare<ClipPointer> PrepareClip(std::string_view name) const;

    static inline AssetStore* _current = nullptr;
    std::filesystem::path _root;
    float _scale;
    std::shared_ptr<TextureAtlas> _atlas;
    std::shared_ptr<const ArtCache> _cache;
};

}  // namespace engine
