#include "client/sound/SoundLibrary.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "client/assets/ResourceNames.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Runtime.h"
#include "engine/core/VirtualClock.h"
#include "engine/platform/LogCapture.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using engine::AudioClip;

constexpr int KeyCount = 26;
constexpr float MinusOneDb = 0.8913f;

double Decibels(double level) {
    return 20 * std::log10(level);
}

// The RMS of the loudest 100 ms, in dBFS.
double Loudness(const std::vector<float>& samples) {
    const size_t window = engine::Synthesizer::SampleRate / 10;
    double sum = 0, loudest = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += static_cast<double>(samples[i]) * samples[i];
        if (i >= window) sum -= static_cast<double>(samples[i - window]) * samples[i - window];
        loudest = std::max(loudest, sum);
    }
    return Decibels(std::sqrt(loudest / static_cast<double>(window)));
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The game's own sounds and music, made once from the assets for all the tests here: each
// camp's music, then the waiting music.
class SoundLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Music requests count frames.
        runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::VirtualClock>(0.1));
        store = std::make_unique<engine::AssetStore>(engine::AssetStore::DefaultRoot(), 1);
        engine::LogCapture log;
        std::vector<engine::AssetRequest<SoundLibrary::ClipPointer>> requests;
        for (Camp camp : ResourceNames::MusicCamps)
            requests.push_back(SoundLibrary::RenderMusic(ResourceNames::CampMusic(camp), *store));
        requests.push_back(SoundLibrary::RenderMusic(ResourceNames::WaitingMusic, *store));
        library = std::make_unique<SoundLibrary>(SoundLibrary::Load(*store));
        for (auto& request : requests)
            music.push_back(request.Wait());
        for (const auto& line : log.Lines()) {
            if (line.level >= engine::Log::Level::Warning) warnings.push_back(line.text);
        }
    }
    static void TearDownTestSuite() {
        library.reset();
        music.clear();
        store.reset();
        runtime.reset();
    }

    // Checks what every clip must be, and returns its recipe.
    static engine::SoundRecipe ExpectClean(const AudioClip& clip) {
        const auto recipe = SoundLibrary::LoadRecipe(*store, clip.Name());
        EXPECT_TRUE(recipe) << clip.Name();
        if (!recipe) return {};
        EXPECT_EQ(clip.Frames(), static_cast<size_t>(std::lround(recipe->Seconds() *
                                                                 engine::Synthesizer::SampleRate)))
            << clip.Name();
        const std::vector<float>& samples = clip.Samples();
        float peak = 0;
        for (float s : samples)
            peak = std::max(peak, std::abs(s));
        EXPECT_LE(peak, MinusOneDb) << clip.Name();
        EXPECT_GT(Loudness(samples), -40) << clip.Name() << " is all but silent";
        for (size_t i = 2; i < samples.size(); ++i) {
            if (std::abs(samples[i]) == peak && samples[i - 1] == samples[i] &&
                samples[i - 2] == samples[i]) {
                ADD_FAILURE() << clip.Name() << " is flattened at its peak at " << i;
                break;
            }
        }
        return *recipe;
    }

    static inline std::unique_ptr<engine::Runtime> runtime;
    static inline std::unique_ptr<engine::AssetStore> store;
    static inline std::unique_ptr<SoundLibrary> library;
    static inline std::vector<std::shared_ptr<const AudioClip>> music;
    static inline std::vector<std::string> warnings;
};

TEST_F(SoundLibraryTest, HasVariantsOfEveryKeyAndEveryCampsMusic) {
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    ASSERT_EQ(library->Sounds.size(), static_cast<size_t>(KeyCount));
    for (int key = 0; key < KeyCount; ++key) {
        const Sound& sound = library->Sounds[static_cast<size_t>(key)];
        EXPECT_EQ(sound.Key, static_cast<SoundKey>(key));
        EXPECT_GE(sound.Clips.size(), 2u) << "key " << key;
        for (const auto& clip : sound.Clips)
            EXPECT_TRUE(clip) << "key " << key;
    }

    const std::vector<std::string> names{"music/Northerners", "music/Forest",   "music/Boneyard",
                                         "music/Arena",       "music/Tutorial", "music/Waiting"};
    ASSERT_EQ(music.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(music[i]) << names[i];
        EXPECT_EQ(music[i]->Name(), names[i]);
    }
}

TEST_F(SoundLibraryTest, ShortSoundsAreShortCleanAndEquallyLoud) {
    std::vector<double> loudness;
    for (const Sound& sound : library->Sounds) {
        const bool jingle = sound.Key == SoundKey::Victory || sound.Key == SoundKey::Defeat;
        for (const auto& clip : sound.Clips) {
            const engine::SoundRecipe recipe = ExpectClean(*clip);
            EXPECT_FALSE(recipe.loop) << clip->Name();
            EXPECT_GE(clip->Length(), 0.05f) << clip->Name();
            EXPECT_LE(clip->Length(), jingle ? 3.0f : 1.5f) << clip->Name();
            EXPECT_LT(std::abs(clip->Samples().front()), 1e-3f) << clip->Name();
            EXPECT_LT(std::abs(clip->Samples().back()), 1e-3f) << clip->Name();
            loudness.push_back(Loudness(clip->Samples()));
        }
    }
    const double median = Median(loudness);
    for (double level : loudness)
        EXPECT_NEAR(level, median, 3);

    for (const auto& clip : music)
        EXPECT_LT(Loudness(clip->Samples()), median - 6) << clip->Name() << " is too loud";
}

TEST_F(SoundLibraryTest, MusicLoopsRoundWithoutASeam) {
    for (const auto& clip : music) {
        EXPECT_TRUE(ExpectClean(*clip).loop) << clip->Name();
        EXPECT_GE(clip->Length(), 8) << clip->Name();
        EXPECT_LE(clip->Length(), 60) << clip->Name();
        // Going round from the last sample to the first is a step like any other.
        const std::vector<float>& samples = clip->Samples();
        std::vector<float> steps;
        for (size_t i = 1; i < samples.size(); ++i)
            steps.push_back(std::abs(samples[i] - samples[i - 1]));
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        EXPECT_LE(std::abs(samples.front() - samples.back()), steps[steps.size() * 99 / 100])
            << clip->Name();
    }
}

TEST(SoundLibraryLoadTest, LeavesOutRecipesThatAreMissingOrBroken) {
    TemporaryDirectory assets;
    std::filesystem::create_directories(assets.Path() / "sounds");
    std::filesystem::create_directories(assets.Path() / "music");
    const std::string good = R"({"length": 0.2, "tracks": [{"instrument": {"oscillators": [{}]},
                                 "notes": [{"length": 0.1, "pitch": "E6"}]}]})";
    TemporaryDirectory::WriteBytes(assets.Path() / "sounds/Coin_1.json", good);
    TemporaryDirectory::WriteBytes(
        assets.Path() / "sounds/Coin_2.json",
        R"({"tracks": [{"instrument": {"oscillators": [{"wave": "sin"}]}}]})");
    TemporaryDirectory::WriteBytes(assets.Path() / "sounds/Coin_3.json", good);
    // Variants are numbered without gaps: this one is never looked for.
    TemporaryDirectory::WriteBytes(assets.Path() / "sounds/Coin_5.json", good);
    TemporaryDirectory::WriteBytes(assets.Path() / "sounds/GotMana_1.json", R"({"length": )");
    TemporaryDirectory::WriteBytes(assets.Path() / "music/Forest.json", good);
    TemporaryDirectory::WriteBytes(assets.Path() / "music/Arena.json", R"({"length": -1})");

    engine::Runtime runtime(std::make_unique<engine::VirtualClock>(0.1));
    engine::AssetStore store(assets.Path(), 1);
    engine::LogCapture log;
    const SoundLibrary library = SoundLibrary::Load(store);
    EXPECT_EQ(log.Count("music/"), 0) << "the music waits until it is asked for";

    ASSERT_EQ(library.Sounds.size(), 1u);
    EXPECT_EQ(library.Sounds[0].Key, SoundKey::Coin);
    ASSERT_EQ(library.Sounds[0].Clips.size(), 2u);
    EXPECT_EQ(library.Sounds[0].Clips[0]->Name(), "sounds/Coin_1");
    EXPECT_EQ(library.Sounds[0].Clips[1]->Name(), "sounds/Coin_3");
    EXPECT_EQ(log.Count("sounds/Coin_2: unknown wave \"sin\""), 1);
    EXPECT_EQ(log.Count("Cannot read the sound sounds/GotMana_1"), 1);

    const auto forest = SoundLibrary::RenderMusic("music/Forest", store).Wait();
    ASSERT_TRUE(forest);
    EXPECT_EQ(forest->Name(), "music/Forest");
    EXPECT_FALSE(SoundLibrary::RenderMusic("music/Arena", store).Wait());
    EXPECT_EQ(log.Count("Cannot make the sound music/Arena"), 1);
    EXPECT_FALSE(SoundLibrary::RenderMusic("music/Waiting", store).Wait());
    EXPECT_EQ(log.Count("Waiting"), 1);
}

}  // namespace
