/*
 * Turns sound recipes among the assets into clips. Load collects the recipes of all keys into
 * parallel lists, renders them on the shared workers and then groups the clips by key, while
 * RenderMusic posts a single recipe and answers with a request. Both read their recipes on the
 * calling thread through LoadRecipe, so the workers never touch the asset store.
 */
#include "client/sound/SoundLibrary.h"

#include <algorithm>
#include <filesystem>
#include <future>
#include <numeric>
#include <stdexcept>
#include <string>
#include <utility>

#include "client/assets/ResourceNames.h"
#include "client/sound/SoundRecipeRecord.h"
#include "engine/assets/AssetWorkers.h"
#include "engine/audio/Synthesizer.h"
#include "engine/platform/Log.h"
#include "protocol/json/Json.h"

SoundLibrary SoundLibrary::Load(engine::AssetStore& store) {
    std::vector<SoundKey> keys;
    std::vector<std::string> names;
    std::vector<std::optional<engine::SoundRecipe>> recipes;
    for (SoundKey key : ResourceNames::SoundKeys) {
        // Numbering must have no gaps: with variants 1, 2 and 4 the search stops at 3 and the
        // fourth is not loaded.
        for (int variant = 1;; ++variant) {
            std::string name = ResourceNames::SoundVariant(key, variant);
            if (!std::filesystem::exists(store.Root() / (name + ".json"))) break;
            // A recipe that failed to load is still added, empty, so that one index fits all three
            // lists.
            recipes.push_back(LoadRecipe(store, name));
            names.push_back(std::move(name));
            keys.push_back(key);
        }
    }
    // The longest first, so that none of them is left to finish alone.
    std::vector<size_t> order(names.size());
    std::iota(order.begin(), order.end(), size_t{0});
    const auto seconds = [&recipes](size_t i) { return recipes[i] ? recipes[i]->Seconds() : 0; };
    // Sorts indices rather than the lists: lengths of 0.5, 2 and 1 seconds give the order 1, 2, 0.
    // Empty recipes count as 0 and go last.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return seconds(a) > seconds(b); });
    std::vector<ClipPointer> clips(names.size());
    // Each job writes only the clip at its own index, so the jobs need no lock.
    engine::AssetWorkers::Shared().ParallelFor(names.size(), [&](size_t k) {
        const size_t i = order[k];
        if (recipes[i]) clips[i] = engine::Synthesizer::Render(*recipes[i], names[i]);
    });

    SoundLibrary library;
    for (size_t i = 0; i < clips.size(); ++i) {
        if (!clips[i]) continue;
        // Clips are visited in the order of collection, not of rendering, so the variants of a key
        // are adjacent and comparing with the last entry is enough.
        if (library.Sounds.empty() || library.Sounds.back().Key != keys[i])
            library.Sounds.push_back({keys[i], {}});
        library.Sounds.back().Clips.push_back(std::move(clips[i]));
    }
    return library;
}

engine::AssetRequest<SoundLibrary::ClipPointer> SoundLibrary::RenderMusic(
    std::string_view name, engine::AssetStore& store) {
    using Request = engine::AssetRequest<ClipPointer>;
    // Shared with the job, which may outlive the request and the store.
    auto finish = std::make_shared<std::promise<Request::Finish>>();
    Request request(finish->get_future());
    std::optional<engine::SoundRecipe> recipe = LoadRecipe(store, name);
    if (!recipe) {
        // A failed recipe fulfils the promise at once with an empty clip, so the caller handles
        // one kind of request.
        finish->set_value([] { return ClipPointer(); });
        return request;
    }
    engine::AssetWorkers::Shared().Post(
        [finish, recipe = std::move(*recipe), name = std::string(name)] {
            ClipPointer clip = engine::Synthesizer::Render(recipe, name);
            finish->set_value([clip = std::move(clip)] { return clip; });
        });
    return request;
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
        // The name's prefix picks the loudness: "music/Forest" gets -30 and "sounds/Coin_1" gets
        // -19.
        return record.ToRecipe(name.starts_with("music/") ? MusicLoudness : SoundLoudness);
    } catch (const std::invalid_argument& error) {
        engine::Log::Warning("Cannot make the sound " + std::string(name) + ": " + error.what());
        return std::nullopt;
    }
}
