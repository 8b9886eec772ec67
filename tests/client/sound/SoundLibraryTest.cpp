/*
 * Measures the game's rendered sounds and music against limits for loudness, length, clipping,
 * likeness and looping. The suite renders the assets once and keeps the clips in static members
 * that the tests only read, each test computing its own figures from the samples. Loudness is
 * judged relative to the median of the short sounds, and likeness by comparing spectral envelopes
 * pair by pair. A last test, outside the fixture, loads small hand-written recipes to see how
 * missing and broken ones are handled.
 */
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
#include "engine/audio/Loudness.h"
#include "engine/audio/Synthesizer.h"
#include "engine/core/Runtime.h"
#include "engine/core/VirtualClock.h"
#include "engine/platform/LogCapture.h"
#include "tests/support/SoundMeasures.h"
#include "tests/support/SpectralEnvelope.h"
#include "tests/support/TemporaryDirectory.h"

namespace {

using engine::AudioClip;
using engine::Loudness;
using SoundMeasures::Decibels;
using SoundMeasures::Peak;

// Keys are walked as the integers 0 to 25 and cast to SoundKey, so this count has to change
// together with the enum.
constexpr int KeyCount = 26;
constexpr int Rate = engine::Synthesizer::SampleRate;
// Minus one decibel as an amplitude: 10^(-1/20) = 0.8913.
constexpr float MinusOneDb = 0.8913f;
// Set from the sounds as they were measured (SpectralEnvelope): keys that played the same
// figure (one thump, one bell figure, one arpeggio) stood at 0.83 to 0.88, every other pair of
// keys at 0.77 or less. Variants of one key that were nearly one sound stood at 0.96 and
// above; transposed, variants of one family stood at 0.67 or more, and a square chip against
// a bell at 0.57.
constexpr double SameSoundAbove = 0.8;
// The limits sit in the gaps between the figures measured above: 0.8 lies between 0.77 and 0.83,
// 0.955 just under 0.96, and 0.6 between 0.57 and 0.67. A changed measure in SpectralEnvelope
// would need them set anew.
constexpr double OneSoundAbove = 0.955;
constexpr double FamilyFrom = 0.6;
constexpr int FamilyTranspose = 7;

// Takes a copy, because sorting the caller's list would break its pairing by index with other
// lists. An even count gives the upper of the two middle values, so {1, 2, 3, 4} yields 3. The
// list must not be empty.
double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

double Momentary(const AudioClip& clip) {
    return Loudness::Loudest(clip.Samples(), Rate, Loudness::Momentary);
}

double ShortTerm(const AudioClip& clip) {
    return Loudness::Loudest(clip.Samples(), Rate, Loudness::ShortTerm);
}

bool IsBattleHit(SoundKey key) {
    return key == SoundKey::UnitAttack || key == SoundKey::BuildWall || key == SoundKey::GrabUnit;
}

// The game's own sounds and music, made once from the assets for all the tests here: each
// camp's music, then the waiting music.
class SoundLibraryTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        // Music requests count frames.
        runtime = std::make_unique<engine::Runtime>(std::make_unique<engine::VirtualClock>(0.1));
        // The store is made after the runtime and released before it, as TearDownTestSuite shows.
        store = std::make_unique<engine::AssetStore>(engine::AssetStore::DefaultRoot(), 1);
        // Capturing starts before the first request, so that warnings from both the music and the
        // short sounds are caught.
        engine::LogCapture log;
        // The music is requested before the short sounds are loaded and waited for afterwards.
        // Waiting in request order keeps the clips in the order that the names in the first test
        // expect.
        std::vector<engine::AssetRequest<SoundLibrary::ClipPointer>> requests;
        for (Camp camp : ResourceNames::MusicCamps)
            requests.push_back(SoundLibrary::RenderMusic(ResourceNames::CampMusic(camp), *store));
        requests.push_back(SoundLibrary::RenderMusic(ResourceNames::WaitingMusic, *store));
        library = std::make_unique<SoundLibrary>(SoundLibrary::Load(*store));
        for (auto& request : requests)
            music.push_back(request.Wait());
        // The capture ends with this function, so the texts of warnings and worse are copied out
        // for a test to report.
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
        // The clip's name doubles as its recipe's name, so the recipe can be read again to compare
        // the plan with the result.
        const auto recipe = SoundLibrary::LoadRecipe(*store, clip.Name());
        EXPECT_TRUE(recipe) << clip.Name();
        // An EXPECT does not end the function, so a missing recipe has to be kept from being
        // dereferenced below.
        if (!recipe) return {};
        if (recipe->loop) {
            // A loop has to be exactly as long as its recipe: a few samples more or less would
            // shift the beat on each lap.
            EXPECT_EQ(clip.Frames(), static_cast<size_t>(std::lround(recipe->Seconds() * Rate)))
                << clip.Name();
        }
        const std::vector<float>& samples = clip.Samples();
        const float peak = Peak(samples);
        EXPECT_LE(peak, MinusOneDb) << clip.Name();
        EXPECT_GT(Momentary(clip), -40) << clip.Name() << " is all but silent";
        // Three equal samples in a row at the peak mean that the wave's top was cut flat; a smooth
        // peak touches its highest value for a sample or so. Exact float comparison is meant here,
        // and the absolute value catches cut troughs too.
        for (size_t i = 2; i < samples.size(); ++i) {
            if (std::abs(samples[i]) == peak && samples[i - 1] == samples[i] &&
                samples[i - 2] == samples[i]) {
                ADD_FAILURE() << clip.Name() << " is flattened at its peak at " << i;
                break;
            }
        }
        return *recipe;
    }

    // The fixture object is made anew for each test, so what the suite shares has to be static.
    static inline std::unique_ptr<engine::Runtime> runtime;
    static inline std::unique_ptr<engine::AssetStore> store;
    static inline std::unique_ptr<SoundLibrary> library;
    static inline std::vector<std::shared_ptr<const AudioClip>> music;
    static inline std::vector<std::string> warnings;
};

TEST_F(SoundLibraryTest, HasVariantsOfEveryKeyAndEveryCampsMusic) {
    // The text after << is evaluated only when the check fails, and then the list has a first
    // element.
    EXPECT_TRUE(warnings.empty()) << warnings.front();
    ASSERT_EQ(library->Sounds.size(), static_cast<size_t>(KeyCount));
    for (int key = 0; key < KeyCount; ++key) {
        const Sound& sound = library->Sounds[static_cast<size_t>(key)];
        // The library lists its sounds in key order without holes, so a key's number is also its
        // index.
        EXPECT_EQ(sound.Key, static_cast<SoundKey>(key));
        EXPECT_GE(sound.Clips.size(), 2u) << "key " << key;
        for (const auto& clip : sound.Clips)
            EXPECT_TRUE(clip) << "key " << key;
    }

    // This order is that of the requests in SetUpTestSuite: the camps as MusicCamps lists them,
    // then the waiting music.
    const std::vector<std::string> names{"music/Northerners", "music/Forest",   "music/Boneyard",
                                         "music/Arena",       "music/Tutorial", "music/Waiting"};
    ASSERT_EQ(music.size(), names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        ASSERT_TRUE(music[i]) << names[i];
        EXPECT_EQ(music[i]->Name(), names[i]);
    }
}

TEST_F(SoundLibraryTest, ShortSoundsRingOutAndAreEquallyLoud) {
    std::vector<double> loudness;
    std::vector<bool> atCeiling;
    std::vector<double> othersShortTerm;
    for (const Sound& sound : library->Sounds) {
        const bool jingle = sound.Key == SoundKey::Victory || sound.Key == SoundKey::Defeat;
        for (const auto& clip : sound.Clips) {
            const engine::SoundRecipe recipe = ExpectClean(*clip);
            EXPECT_FALSE(recipe.loop) << clip->Name();
            EXPECT_GE(clip->Length(), 0.02f) << clip->Name();
            EXPECT_LE(clip->Length(), jingle ? 4.0f : 2.5f) << clip->Name();
            // A clip that began or ended away from zero would jump there and be heard as a click.
            EXPECT_LT(std::abs(clip->Samples().front()), 1e-3f) << clip->Name();
            EXPECT_EQ(clip->Samples().back(), 0) << clip->Name();
            EXPECT_LE(SoundMeasures::TailLevel(clip->Samples(), Rate), -60)
                << clip->Name() << " stops while it still rings";
            // Both lists get one entry per clip, so index i means the same clip in the loop below.
            loudness.push_back(Momentary(*clip));
            // ExpectClean allows peaks up to -1 dB; a clip within a tenth of a decibel of that has
            // no room to be made louder.
            atCeiling.push_back(Decibels(Peak(clip->Samples())) > -1.1);
            if (!IsBattleHit(sound.Key)) othersShortTerm.push_back(ShortTerm(*clip));
        }
    }
    const double median = Median(loudness);
    for (size_t i = 0; i < loudness.size(); ++i) {
        // A click is too short to be as loud as the rest without clipping: it is as loud as
        // its peak lets it be.
        if (atCeiling[i] && loudness[i] < median) continue;
        // The exemption covers quiet clips alone. With a median of -20, a clip at the ceiling may
        // measure -23, but one at -18.5 fails like any other.
        EXPECT_NEAR(loudness[i], median, 1) << "clip " << i;
    }

    // The battle's hits are short: they must still weigh as much as the other sounds over
    // the few seconds a player hears them in.
    const double othersMedian = Median(othersShortTerm);
    for (const Sound& sound : library->Sounds) {
        if (!IsBattleHit(sound.Key)) continue;
        for (const auto& clip : sound.Clips)
            EXPECT_NEAR(ShortTerm(*clip), othersMedian, 1.5) << clip->Name();
    }

    // Music is held at least 9 below the typical short sound, so that effects stand out over it.
    for (const auto& clip : music)
        EXPECT_LT(Loudness::Integrated(clip->Samples(), Rate, true), median - 9)
            << clip->Name() << " is too loud";
}

TEST_F(SoundLibraryTest, KeysSoundApartAndTheirVariantsAlike) {
    struct Variant {
        SoundKey key;
        std::string name;
        SpectralEnvelope envelope;
    };
    std::vector<Variant> variants;
    for (const Sound& sound : library->Sounds) {
        for (const auto& clip : sound.Clips)
            variants.push_back({sound.Key, clip->Name(), SpectralEnvelope(clip->Samples(), Rate)});
    }
    for (size_t i = 0; i < variants.size(); ++i) {
        // Starting at i + 1 takes each pair once and keeps a clip from being compared with itself.
        for (size_t j = i + 1; j < variants.size(); ++j) {
            const Variant& a = variants[i];
            const Variant& b = variants[j];
            const double alike = SpectralEnvelope::Similarity(a.envelope, b.envelope);
            // Clips of different keys have just an upper limit, since a player must be able to
            // tell the events apart.
            if (a.key != b.key) {
                EXPECT_LT(alike, SameSoundAbove) << a.name << " sounds like " << b.name;
                continue;
            }
            // Variants of one key are held from both sides. A pair at 0.97 is too close to count
            // as two sounds; a pair that stays at 0.55 even when transposition is allowed has too
            // little in common to stand for the same event.
            EXPECT_LT(alike, OneSoundAbove) << a.name << " and " << b.name << " are one sound";
            EXPECT_GE(SpectralEnvelope::Similarity(a.envelope, b.envelope, FamilyTranspose),
                      FamilyFrom)
                << a.name << " and " << b.name << " are not one family";
        }
    }
}

TEST_F(SoundLibraryTest, SoundsAreWhatTheirNamesSay) {
    for (const Sound& sound : library->Sounds) {
        // Just these two keys have a character that is tested; the others are passed over.
        if (sound.Key != SoundKey::BreakWall && sound.Key != SoundKey::ButtonClick) continue;
        for (const auto& clip : sound.Clips) {
            const SpectralEnvelope envelope(clip->Samples(), Rate);
            // Flatness: a pitched pip or clink is near 0; noise carries a crumble or a click.
            if (sound.Key == SoundKey::BreakWall) {
                EXPECT_GT(envelope.Flatness(), 0.25) << clip->Name() << " does not crumble";
            } else if (sound.Key == SoundKey::ButtonClick) {
                EXPECT_GT(envelope.Flatness(), 0.05) << clip->Name() << " is not a click";
                EXPECT_LE(clip->Length(), 0.05f) << clip->Name() << " is not a click";
            }
        }
    }
}

TEST_F(SoundLibraryTest, MusicLoopsRoundWithoutASeamAtOneLoudness) {
    for (const auto& clip : music) {
        EXPECT_TRUE(ExpectClean(*clip).loop) << clip->Name();
        // The short sounds are judged by their loudest moment, but music by its loudness over the
        // whole clip, because it plays on underneath everything else.
        const double loudness = Loudness::Integrated(clip->Samples(), Rate, true);
        EXPECT_NEAR(loudness, SoundLibrary::MusicLoudness, 1) << clip->Name();
        // A phone's speaker plays little below 400 Hz: the music must not lean on the bass.
        EXPECT_LT(loudness - Loudness::Integrated(clip->Samples(), Rate, true, 400), 4)
            << clip->Name() << " is mostly bass";
        EXPECT_GE(clip->Length(), 8) << clip->Name();
        EXPECT_LE(clip->Length(), 60) << clip->Name();
        // Going round from the last sample to the first is a step like any other.
        const std::vector<float>& samples = clip->Samples();
        // The sizes of the steps between neighbouring samples show what is normal for this piece,
        // so a bright, busy one may have a larger step at the seam than a soft one.
        std::vector<float> steps;
        for (size_t i = 1; i < samples.size(); ++i)
            steps.push_back(std::abs(samples[i] - samples[i - 1]));
        // Puts the 99th percentile in its place without a full sort; for 1000 steps that is index
        // 990. The other positions stay unsorted, so the check below has to read this very index.
        std::nth_element(steps.begin(), steps.begin() + steps.size() * 99 / 100, steps.end());
        EXPECT_LE(std::abs(samples.front() - samples.back()), steps[steps.size() * 99 / 100])
            << clip->Name();
    }
}

TEST(SoundLibraryLoadTest, LeavesOutRecipesThatAreMissingOrBroken) {
    TemporaryDirectory assets;
    std::filesystem::create_directories(assets.Path() / "sounds");
    std::filesystem::create_directories(assets.Path() / "music");
    // A small recipe that renders: 0.2 s long, one default oscillator and a single note. The
    // broken files below each fail in a different way.
    const std::string good = R"({"length": 0.2, "tracks": [{"instrument": {"oscillators": [{}]},
                                 "notes": [{"length": 0.1, "pitch": "E6"}]}]})";
    TemporaryDirectory::WriteBytes(assets.Path() / "sounds/Coin_1.json", good);
    TemporaryDirectory::WriteBytes(
        assets.Path() / "sounds/Coin_2.json",
        R"({"tracks": [{"instrument": {"oscillators": [{"wave": "sin"}]}}]})");
    TemporaryDirectory::WriteBytes(assets.Path() / "sounds/Coin_3.json", good);
    // Variants are numbered without gaps: this one is never looked for.
    TemporaryDirectory::WriteBytes(assets.Path() / "sounds/Coin_5.json", good);
    // The JSON breaks off in the middle, so this fails while being read; the Arena file below can
    // be read, but its length makes no sense.
    TemporaryDirectory::WriteBytes(assets.Path() / "sounds/GotMana_1.json", R"({"length": )");
    TemporaryDirectory::WriteBytes(assets.Path() / "music/Forest.json", good);
    TemporaryDirectory::WriteBytes(assets.Path() / "music/Arena.json", R"({"length": -1})");

    engine::Runtime runtime(std::make_unique<engine::VirtualClock>(0.1));
    engine::AssetStore store(assets.Path(), 1);
    engine::LogCapture log;
    const SoundLibrary library = SoundLibrary::Load(store);
    // Loading leaves the music alone, so even the bad Arena recipe has not been noticed yet.
    EXPECT_EQ(log.Count("music/"), 0) << "the music waits until it is asked for";

    // A key whose variants all fail, as with GotMana, gets no entry, and neither does a key
    // without files.
    ASSERT_EQ(library.Sounds.size(), 1u);
    EXPECT_EQ(library.Sounds[0].Key, SoundKey::Coin);
    ASSERT_EQ(library.Sounds[0].Clips.size(), 2u);
    EXPECT_EQ(library.Sounds[0].Clips[0]->Name(), "sounds/Coin_1");
    // A broken variant is skipped without ending the search, so Coin_3 moves up to index 1. The
    // missing Coin_4 does end it, which is why Coin_5 is not among the clips.
    EXPECT_EQ(library.Sounds[0].Clips[1]->Name(), "sounds/Coin_3");
    EXPECT_EQ(log.Count("sounds/Coin_2: unknown wave \"sin\""), 1);
    EXPECT_EQ(log.Count("Cannot read the sound sounds/GotMana_1"), 1);

    const auto forest = SoundLibrary::RenderMusic("music/Forest", store).Wait();
    ASSERT_TRUE(forest);
    EXPECT_EQ(forest->Name(), "music/Forest");
    // A recipe that cannot be rendered gives a null clip from Wait and a line in the log, so
    // callers have to check the result.
    EXPECT_FALSE(SoundLibrary::RenderMusic("music/Arena", store).Wait());
    EXPECT_EQ(log.Count("Cannot make the sound music/Arena"), 1);
    EXPECT_FALSE(SoundLibrary::RenderMusic("music/Waiting", store).Wait());
    // No Waiting file was written: the request still finishes with null, and the miss is logged
    // once.
    EXPECT_EQ(log.Count("Waiting"), 1);
}

}  // namespace
