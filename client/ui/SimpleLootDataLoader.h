#pragma once

#include <memory>
#include <string>

#include "client/assets/ResourceLoader.h"
#include "client/ui/SimpleLootData.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStore.h"

// How the resources cache loads a picture by resource path: the art of the path (a token id, a
// basement's ".base", or an "art/..." name taken as it is), as the frames its frames sidecar
// describes, else as one still frame; a path that names one frame ("BAS_Default.arrow#16")
// gives that frame alone, and one that names a share of full size ("NRT_Viking@0.5") draws it
// so (ResourceNames::LookOf). A token's picture is a token record named by its
// ability (its id without the camp prefix for a token without one); a product's picture
// carries the product's name ("PRD_Coins1" is "Coins1").
template <>
struct ResourceLoader<SimpleLootData> {
    static engine::AssetRequest<engine::AssetStore::Frames> Start(const std::string& path);
    static std::shared_ptr<const SimpleLootData> Take(const engine::AssetStore::Frames& frames);
    // The name key of the thing a resource path shows, empty when it names nothing.
    static std::string NameKey(const std::string& path);
};
