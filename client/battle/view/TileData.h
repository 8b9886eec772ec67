#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "client/assets/ResourceLoader.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStore.h"
#include "engine/render/Sprite.h"

// The look of one kind of tile, named by the state's PrefabId: whether it can be captured
// (and so counts for the board's extent), its frames, and its grey and shadow pictures.
class TileData {
public:
    using SpritePointer = std::shared_ptr<const engine::Sprite>;
    using Frames = std::vector<SpritePointer>;

    TileData(std::string id, bool playable, Frames defaultFrames, Frames grayscaleFrames,
             SpritePointer leftShadow, SpritePointer rightShadow);

    const std::string& PrefabId() const { return _id; }
    bool Playable() const { return _playable; }
    const Frames& DefaultFrames() const { return _defaultFrames; }
    const Frames& GrayscaleFrames() const { return _grayscaleFrames; }
    const SpritePointer& LeftShadow() const { return _leftShadow; }
    const SpritePointer& RightShadow() const { return _rightShadow; }

    // Whether a tile kind of the game's art is one: the camps' tiles and their decor.
    static bool Known(std::string_view prefabId);
    // Decor tiles stand on the board but can never be captured.
    static bool PlayableKind(std::string_view prefabId);

private:
    std::string _id;
    bool _playable;
    Frames _defaultFrames;
    Frames _grayscaleFrames;
    SpritePointer _leftShadow;
    SpritePointer _rightShadow;
};

// How the resources cache loads a tile's look by its PrefabId: its four pictures packed
// together. An unknown PrefabId loads nothing.
template <>
struct ResourceLoader<TileData> {
    static engine::AssetRequest<engine::AssetStore::Frames> Start(const std::string& prefabId);
    static std::shared_ptr<const TileData> Take(const engine::AssetStore::Frames& frames);
};
