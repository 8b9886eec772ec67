#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/render/Sprite.h"
#include "protocol/json/Field.h"
#include "protocol/json/Json.h"

// How the resources cache loads each kind of resource through the asset store: Start begins
// the load, Take turns what it loaded into the resource, or none when nothing loaded. A data
// record is read from its JSON file through the record's field list.
template <typename T>
struct ResourceLoader {
    static_assert(HasFields<T>, "a resource is a sprite, an audio clip or a data record");

    static engine::AssetRequest<std::optional<std::string>> Start(const std::string& path) {
        return engine::AssetStore::Current().LoadDataAsync(path);
    }
    static std::shared_ptr<const T> Take(const std::optional<std::string>& text) {
        auto record = std::make_shared<T>();
        if (!text || !Json<T>::Read(*text, *record).Ok()) return nullptr;
        return record;
    }
};

template <>
struct ResourceLoader<engine::Sprite> {
    static engine::AssetRequest<std::shared_ptr<const engine::Sprite>> Start(
        const std::string& path) {
        return engine::AssetStore::Current().LoadSpriteAsync(path);
    }
    static std::shared_ptr<const engine::Sprite> Take(
        const std::shared_ptr<const engine::Sprite>& sprite) {
        return sprite;
    }
};

template <>
struct ResourceLoader<engine::AudioClip> {
    static engine::AssetRequest<std::shared_ptr<const engine::AudioClip>> Start(
        const std::string& path) {
        return engine::AssetStore::Current().LoadClipAsync(path);
    }
    static std::shared_ptr<const engine::AudioClip> Take(
        const std::shared_ptr<const engine::AudioClip>& clip) {
        return clip;
    }
};
