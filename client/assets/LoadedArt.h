#pragma once

#include <string>

#include "client/assets/CatalogueEntry.h"
#include "engine/assets/AssetStore.h"

// What one catalogue entry loaded to: the sprite of a picture or of one part of an assembly,
// or the frames of a sequence; the reason when it did not load.
struct LoadedArt {
    CatalogueEntry entry;
    engine::AssetStore::SpritePointer sprite;
    engine::AssetStore::Frames frames;
    // Empty when it loaded.
    std::string error;

    bool Loaded() const { return error.empty(); }
};
