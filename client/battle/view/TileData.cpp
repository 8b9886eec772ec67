/*
 * Decides which tile ids belong to the game and turns their loaded pictures into an immutable,
 * shared look. Start requests art for known ids, and Take builds the TileData, reading the id back
 * from the first picture's name because it receives no id of its own.
 */
#include "client/battle/view/TileData.h"

#include <array>
#include <utility>

#include "client/assets/ResourceNames.h"

namespace {

constexpr std::string_view Prefix = "TILE_";
constexpr std::string_view DecorSuffix = "Decor";
constexpr std::array<std::string_view, 5> Camps{"Northerners", "Forest", "Boneyard", "Arena",
                                                "Tutorial"};

}  // namespace

TileData::TileData(std::string id, bool playable, Frames defaultFrames, Frames grayscaleFrames,
                   SpritePointer leftShadow, SpritePointer rightShadow)
    : _id(std::move(id)),
      _playable(playable),
      _defaultFrames(std::move(defaultFrames)),
      _grayscaleFrames(std::move(grayscaleFrames)),
      _leftShadow(std::move(leftShadow)),
      _rightShadow(std::move(rightShadow)) {}

bool TileData::Known(std::string_view prefabId) {
    if (!prefabId.starts_with(Prefix)) return false;
    std::string_view camp = prefabId.substr(Prefix.size());
    // "TILE_ForestDecor" becomes "ForestDecor" and then "Forest", which is listed. A bare
    // "TILE_Decor" leaves an empty camp and is refused.
    if (camp.ends_with(DecorSuffix)) camp.remove_suffix(DecorSuffix.size());
    for (std::string_view known : Camps) {
        if (camp == known) return true;
    }
    return false;
}

bool TileData::PlayableKind(std::string_view prefabId) {
    return Known(prefabId) && !prefabId.ends_with(DecorSuffix);
}

engine::AssetRequest<engine::AssetStore::Frames> ResourceLoader<TileData>::Start(
    const std::string& prefabId) {
    // Only the game's own tile kinds name art: anything else the state says loads nothing.
    return engine::AssetStore::Current().LoadSpritesAsync(
        TileData::Known(prefabId) ? ResourceNames::TileArt(prefabId) : std::vector<std::string>{});
}

std::shared_ptr<const TileData> ResourceLoader<TileData>::Take(
    const engine::AssetStore::Frames& frames) {
    // The main picture is required, while the grey and shadow ones may be null. Index 3 below
    // relies on TileLookSuffixes having at least three entries.
    if (frames.size() != 1 + ResourceNames::TileLookSuffixes.size() || !frames[0]) return nullptr;
    const std::string_view name = frames[0]->name;
    // A name such as "art/TILE_Arena" gives "TILE_Arena"; a name without a slash is used whole.
    const size_t slash = name.rfind('/');
    std::string id(slash == std::string_view::npos ? name : name.substr(slash + 1));
    // Read before id is moved away in the next statement.
    const bool playable = TileData::PlayableKind(id);
    return std::make_shared<const TileData>(std::move(id), playable, TileData::Frames{frames[0]},
                                            TileData::Frames{frames[1]}, frames[2], frames[3]);
}
