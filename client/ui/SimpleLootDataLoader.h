#pragma once

#include <memory>
#include <string>

#include "client/assets/ResourceLoader.h"
#include "client/ui/SimpleLootData.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStore.h"

// How the resources cache loads a picture by resource path: the art of the path (a token id, a
// basement's ".base", or an "art/..." name taken as it is), as the frames its frames sidecar
// describes, else as one still frame. The loot records carry no name keys yet.
template <>
struct ResourceLoader<SimpleLootData> {
    static engine::AssetRequest<engine::AssetStore::Frames> Start(const std::string& path);
    static std::shared_ptr<const SimpleLootData> Take(const engine::AssetStore::Frames& frames);
};
