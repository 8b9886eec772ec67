/*
 * Plays the whole sound gallery frame by frame and checks what is heard against what is shown. A
 * single loop notes the clip's name and the label's text whenever the clip changes, until the
 * label announces the end. The two lists are then compared with the order of the sound keys and
 * with each other, entry by entry.
 */
#include "client/scenes/SoundGalleryScene.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "client/assets/ResourceNames.h"
#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/EngineFixture.h"

namespace {

// The sound gallery on the silent output, which keeps the sounds' time.
class SoundGalleryTest : public EngineFixture {
protected:
    SoundGalleryTest() { engine::AudioDevice::Close(); }
};

TEST_F(SoundGalleryTest, PlaysEveryKeysVariantsInTurnWithItsNameInAboutAMinute) {
    SoundGalleryScene::Register();
    engine::SceneManager::Load(SoundGalleryScene::Name);
    Loop().RunFrames(2);
    const auto* label = engine::SceneManager::FindObjectOfType<engine::Text>();
    const auto* source = engine::SceneManager::FindObjectOfType<engine::AudioSource>();
    ASSERT_NE(label, nullptr);
    ASSERT_NE(source, nullptr);

    // What the screen says and what plays, each time the sound changes.
    std::vector<std::string> shown;
    std::vector<std::string> played;
    const double start = engine::Time::RealtimeSinceStartup();
    // Ends when the label starts with "All ", or after 4500 frames, 75 seconds at 60 a second.
    // That lies beyond the 65 seconds allowed below, so a gallery that never finishes fails
    // instead of hanging.
    for (int frame = 0; frame < 60 * 75 && label->GetText().rfind("All ", 0) != 0; ++frame) {
        // A sound is noted when its name differs from the last one, so a clip that plays over many
        // frames counts once.
        if (source->Clip() && (played.empty() || played.back() != source->Clip()->Name())) {
            played.push_back(source->Clip()->Name());
            shown.push_back(label->GetText());
            EXPECT_TRUE(source->IsPlaying()) << played.back();
        }
        Loop().RunFrame();
    }
    EXPECT_LT(engine::Time::RealtimeSinceStartup() - start, 65);
    EXPECT_EQ(label->GetText(), "All " + std::to_string(played.size()) + " sounds played");

    // Key by key, variant by variant, each named as it plays.
    std::vector<std::string> expected;
    for (SoundKey key : ResourceNames::SoundKeys) {
        for (int variant = 1; variant <= 3; ++variant) {
            const std::string name = ResourceNames::SoundVariant(key, variant);
            // Keys may have fewer than three variants, so names that were not played are left out.
            // The comparison therefore checks order and repeats, and the count after it asks for
            // two sounds per key on average.
            if (std::find(played.begin(), played.end(), name) != played.end())
                expected.push_back(name);
        }
    }
    EXPECT_EQ(played, expected);
    EXPECT_GE(played.size(), 2 * ResourceNames::SoundKeys.size());
    for (size_t i = 0; i < played.size(); ++i) {
        // Drops the seven characters before the key and everything from the last underscore. With
        // that underscore at index 12, 12 - 7 = 5 characters remain as the key.
        const std::string key = played[i].substr(7, played[i].rfind('_') - 7);
        EXPECT_EQ(shown[i].rfind(key + "\n", 0), 0u) << shown[i];
    }
}

}  // namespace
