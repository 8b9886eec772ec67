#include "client/sound/SoundLibrary.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>

#include "client/net/json/Json.h"
#include "client/sound/SoundRecipeRecord.h"
#include "engine/audio/Synthesizer.h"
#include "engine/platform/Log.h"

namespace {

constexpr std::array<std::string_view, 26> KeyNames{
    "ButtonClick",  "FightButtonClick", "OpponentFound", "Message",    "FriendNotification",
    "GrabUnit",     "DropUnit",         "ReturnUnit",    "RotateUnit", "UnitAbility",
    "UnitAttack",   "UpgradeUnit",      "BreakWall",     "GotMana",    "GotCrown",
    "GotAllCrowns", "LoseCrown",        "UnitDeath",     "Emoji",      "Victory",
    "Defeat",       "TurnChanged",      "BuildWall",     "MissTurn",   "Coin",
    "Payment",
};

constexpr std::array<std::pair<Camp, std::string_view>, 5> CampNames{{
    {Camp::Northerners, "Northerners"},
    {Camp::Forest, "Forest"},
    {Camp::Boneyard, "Boneyard"},
    {Camp::Arena, "Arena"},
    {Camp::Tutorial, "Tutorial"},
}};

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
    for (const auto& [camp, campName] : CampNames)
        names.push_back("music/" + std::string(campName));
    names.push_back("music/Waiting");
    std::vector<SoundKey> keys;
    for (size_t key = 0; key < KeyNames.size(); ++key) {
        for (int variant = 1;; ++variant) {
            std::string name =
                "sounds/" + std::string(KeyNames[key]) + "_" + std::to_string(variant);
            if (!std::filesystem::exists(store.Root() / (name + ".json"))) break;
            names.push_back(std::move(name));
            keys.push_back(static_cast<SoundKey>(key));
        }
    }
    std::vector<ClipPointer> clips = RenderAll(store, names);

    SoundLibrary library;
    size_t at = 0;
    for (const auto& [camp, campName] : CampNames) {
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
