#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "client/sound/Sound.h"
#include "engine/assets/AssetRequest.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

// The game's sounds and music, made by the synthesizer from the recipes among the assets: the
// variants of every sound key, numbered from 1 ("sounds/Coin_1", "sounds/Coin_2", ...), as the
// game loads, and a music ("music/Forest", "music/Waiting") when a scene asks for it.
struct SoundLibrary {
    using ClipPointer = std::shared_ptr<const engine::AudioClip>;

    // LUFS, over a short sound's loudest 400 ms and over the whole of a music: every short
    // sound is as loud as the others, music well below them.
    static constexpr float SoundLoudness = -19;
    static constexpr float MusicLoudness = -30;

    // Only the keys that have variants; a recipe that is missing or broken is logged and left out.
    std::vector<Sound> Sounds;

    // Renders every short sound before it returns, on every core.
    static SoundLibrary Load(engine::AssetStore& store = engine::AssetStore::Current());
    // Renders the music on a worker thread; none, logged, when its recipe is missing or broken.
    static engine::AssetRequest<ClipPointer> RenderMusic(
        std::string_view name, engine::AssetStore& store = engine::AssetStore::Current());
    // The recipe of an asset such as "sounds/Coin_1" or "music/Forest", at the loudness of its
    // kind; none, logged, when it is missing or broken.
    static std::optional<engine::SoundRecipe> LoadRecipe(engine::AssetStore& store,
                                                         std::string_view name);
};
