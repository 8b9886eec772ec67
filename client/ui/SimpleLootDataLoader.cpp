/*
 * Loads a picture in two steps: Start turns the resource path into an art path, reads the frame
 * description beside it if there is one and begins the asynchronous load, and Take wraps the
 * finished frames.
 */
#include "client/ui/SimpleLootDataLoader.h"

#include <filesystem>
#include <system_error>

#include "client/assets/ArtFiles.h"
#include "client/assets/ResourceNames.h"
#include "engine/assets/FrameSequence.h"

namespace {

constexpr std::string_view ArtFolder = "art/";

}  // namespace

engine::AssetRequest<engine::AssetStore::Frames> ResourceLoader<SimpleLootData>::Start(
    const std::string& path) {
    engine::AssetStore& store = engine::AssetStore::Current();
    const std::string art = path.starts_with(ArtFolder) ? path : ResourceNames::ArtPath(path);
    engine::FrameSequence sequence;
    const std::string sidecar = art + ".frames.json";
    std::error_code error;
    // The overload with an error code returns false instead of throwing, so a picture without a
    // sidecar simply keeps the default sequence.
    if (std::filesystem::is_regular_file(store.Root() / sidecar, error)) {
        // An unreadable sidecar leaves the one still frame.
        if (const auto text = store.LoadData(sidecar)) ArtFiles::ReadFrameSequence(*text, sequence);
    }
    return store.LoadFramesAsync(art, sequence);
}

std::shared_ptr<const SimpleLootData> ResourceLoader<SimpleLootData>::Take(
    const engine::AssetStore::Frames& frames) {
    // No frames gives null, so the data made here has at least one.
    if (frames.empty()) return nullptr;
    return std::make_shared<const SimpleLootData>(SimpleLootData{frames, {}});
}
