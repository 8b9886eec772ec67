#include "client/sound/SoundLibrary.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "client/assets/ResourceNames.h"
#include "client/net/json/Json.h"
#include "client/sound/SoundRecipeRecord.h"
#include "engine/audio/Synthesizer.h"
#include "engine/platform/Log.h"

namespace {

// Every camp has its battle music.
constexpr std::array<Camp, 5> MusicCamps{Camp::Northerners, Camp::Forest, Camp::Boneyard,
                                         Camp::Arena, Camp::Tutorial};

using ClipPointer = std::shared_ptr<const engine::AudioClip>;

// The clips of the named recipes, rendered on every core; none where a recipe failed.
std::vector<ClipPointer> RenderAll(engine::AssetStore& store,
                                   const std::vector<std::string>& names) {
    std::vector<std::optional<engine::SoundRecipe>> recipes;
    for (const std::string& name : names)
        recipes.push_back(SoundLibrary::LoadRecipe(store, name));
    std::vector<ClipPointer> clips(names.size());
    std::atomic<size_t> next = 0;
    const auto work = [&] {
        for (size_t i = next++; i < names.size(); i = next++) {
            if (recipes[i]) clips[i] = engine::Synthesizer::Render(*recipes[i], names[i]);
        }
    };
    {
        std::vector<std::jthread> helpers(std::max(std::thread::hardware_concurrency(), 1u) - 1);
        for (auto& helper : helpers)
            helper = std::jthread(work);
        work();
    }
    return clips;
}

}  // namespace

SoundLibrary SoundLibrary::Load(engine::AssetStore& store) {
    // The music first: the longest to render, it gets the cores while the short sounds share them.
    std::vector<std::string> names;
    for (Camp camp : MusicCamps) names.push_back(ResourceNames::CampMusic(camp));
    names.emplace_back(ResourceNames::WaitingMusic);
    std::vector<SoundKey> keys;
    for (int index = 0; index <= static_cast<int>(SoundKey::Payment); ++index) {
        const auto key = static_cast<SoundKey>(index);
        for (int variant = 1;; ++variant) {
            std::string name = ResourceNames::SoundVariant(key, variant);
            if (!std::filesystem::exists(store.Root() / (name + ".json"))) break;
            names.push_back(std::move(name));
            keys.push_back(key);
        }
    }
    std::vector<ClipPointer> clips = RenderAll(store, names);

    SoundLibrary library;
    size_t at = 0;
    for (Camp camp : MusicCamps) {
        LevelMusic& music = library.Music.emplace_back(LevelMusic{camp, {}});
        if (clips[at]) music.Music.push_back(std::move(clips[at]));
        ++at;
    }
    library.WaitingMusic = std::move(clips[at++]);
    for (SoundKey key : keys) {
        ClipPointer& clip = clips[at++];
        if (!clip) continue;
        if (library.Sounds.empty() || library.Sounds.back().Key != key)
            library.Sounds.push_back({key, {}});
        library.Sounds.back().Clips.push_back(std::move(clip));
    }
    return library;
}

std::optional<engine::SoundRecipe> SoundLibrary::LoadRecipe(engine::AssetStore& store,
                                                            std::string_view name) {
    const std::optional<std::string> text = store.LoadData(name);
    if (!text) return std::nullopt;
    SoundRecipeRecord record;
    if (const JsonStatus status = Json<SoundRecipeRecord>::Read(*text, record); !status.Ok()) {
        engine::Log::Warning("Cannot read the sound " + std::string(name) + ": " + status.Error());
        return std::nullopt;
    }
    try {
        return record.ToRecipe(name.starts_with("music/") ? MusicLoudness : SoundLoudness);
    } catch (const std::invalid_argument& error) {
        engine::Log::Warning("Cannot make the sound " + std::string(name) + ": " + error.what());
        return std::nullopt;
    }
}
