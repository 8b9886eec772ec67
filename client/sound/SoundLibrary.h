#pragma once

#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "client/sound/LevelMusic.h"
#include "client/sound/Sound.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SoundRecipe.h"

// The game's sounds and music, made by the synthesizer from the recipes among the assets as
// the game loads: the variants of every sound key, numbered from 1 ("sounds/Coin_1",
// "sounds/Coin_2", ...), each camp's battle music ("music/Forest") and the waiting music.
struct SoundLibrary {
    // dBFS over the loudest 100 ms: every short sound is as loud as the others, music quieter.
    static constexpr float SoundLoudness = -17;
    static constexpr float MusicLoudness = -26;

    // Only the keys that have variants; a recipe that is missing or broken is logged and left out.
    std::vector<Sound> Sounds;
    // Every camp, with an empty list where its music is missing.
    std::vector<LevelMusic> Music;
    std::shared_ptr<const engine::AudioClip> WaitingMusic;

    // Renders everything before it returns, on every core.
    static SoundLibrary Load(engine::AssetStore& store = engine::AssetStore::Current());
    // The recipe of an asset such as "sounds/Coin_1" or "music/Forest", at the loudness of its
    // kind; none, logged, when it is missing or broken.
    static std::optional<engine::SoundRecipe> LoadRecipe(engine::AssetStore& store,
                                                         std::string_view name);
};
