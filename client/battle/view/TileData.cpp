#include "client/battle/view/TileData.h"

TileData::TileData(std::string id, bool playable, Frames defaultFrames, Frames grayscaleFrames,
                   SpritePointer leftShadow, SpritePointer rightShadow)
    : _id(std::move(id)),
      _playable(playable),
      _defaultFrames(std::move(defaultFrames)),
      _grayscaleFrames(std::move(grayscaleFrames)),
      _leftShadow(std::move(leftShadow)),
      _rightShadow(std::move(rightShadow)) {}
bool TileData::Known(std::string_view) {
    return false;
}
bool TileData::PlayableKind(std::string_view) {
    return false;
}
engine::AssetRequest<engine::AssetStore::Frames> ResourceLoader<TileData>::Start(
    const std::string& prefabId) {
    return engine::AssetStore::Current().LoadSpritesAsync({prefabId});
}
std::shared_ptr<const TileData> ResourceLoader<TileData>::Take(const engine::AssetStore::Frames&) {
    return nullptr;
}
