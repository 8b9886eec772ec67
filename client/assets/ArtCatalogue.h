#pragma once

#include <string>
#include <vector>

#include "client/assets/CatalogueEntry.h"
#include "client/assets/LoadedArt.h"
#include "client/assets/PartsAnimation.h"

namespace engine {
class AssetStore;
}

// Every picture the art folders list: reads each catalogue.json below the store's art/ folder
// and loads any entry through the store's workers (so the engine's runtime must exist), at the
// store's scale, and puts the parts of assemblies together with the clips that move them.
class ArtCatalogue {
public:
    // The entries of one catalogue, with the folder it lists ("art/board") and the resource
    // names of the parts animations' clips in that folder ("art/chests/Chest1_open").
    struct Section {
        std::string directory;
        std::vector<CatalogueEntry> entries;
        std::vector<std::string> clips;
    };

    static constexpr const char* Folder = "art";

    explicit ArtCatalogue(engine::AssetStore& store);

    // In the order of their folders' paths.
    const std::vector<Section>& Sections() const { return _sections; }
    // The catalogues that could not be read, each with the reason.
    const std::vector<std::string>& Problems() const { return _problems; }

    LoadedArt Load(const CatalogueEntry& entry) const;
    // Every entry, in section order: the whole art for the current screen, for start-up.
    std::vector<LoadedArt> LoadAll() const;
    // Every section's clips, in section order, with their parts taken from `art`.
    std::vector<PartsAnimation> LoadAnimations(const std::vector<LoadedArt>& art) const;
    PartsAnimation LoadAnimation(const std::string& clip, const std::vector<LoadedArt>& art) const;

private:
    class Loader;

    engine::AssetStore& _store;
    std::vector<Section> _sections;
    std::vector<std::string> _problems;
};
