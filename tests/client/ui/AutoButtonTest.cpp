/*
 * Presses and releases a button with the pointer and checks the feedback it gives: a click sound,
 * a darker colour and a smaller scale, or a dimmed look when it is not interactable. Each test
 * first calls Build, which puts the button together and runs a frame, and then reads the results
 * from the image or the canvas group, the transform and the sound controller's sources. The same
 * steps are repeated with the disabled state ignored, and with a canvas group in place of the
 * image.
 */
#include "client/ui/AutoButton.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "client/sound/GameAudioMixer.h"
#include "client/sound/SoundController.h"
#include "engine/audio/AudioDevice.h"
#include "tests/engine/input/InputFixture.h"
#include "tests/support/client/TestStorage.h"

namespace {

// A button in the middle of the screen with AutoButton, and a sound controller on the silent
// output whose click sound we can hear start.
class AutoButtonTest : public InputFixture {
protected:
    AutoButtonTest() {
        engine::AudioDevice::Close();
        // The clip holds 4000 samples at a rate of 8000, half a second, so a click is still
        // playing when a test counts it right after the press.
        auto clip = engine::AudioClip::Create("click", std::vector<float>(4000), 1, 8000);
        sounds = &SoundController::Create({{SoundKey::ButtonClick, {clip}}}, mixer);
        canvas = &AddCanvas();
    }

    // Set up as a scene would: the fields are in place before the component wakes.
    AutoButton& Build(bool withImage, bool ignoreDisabledState = false) {
        engine::Node& node = AddRect(canvas->GetNode(), {}, "Button").GetNode();
        node.SetActive(false);
        // Only one of image and group is set, and the other stays null, so a test may only use the
        // one that matches its choice here.
        if (withImage) {
            image = &node.AddComponent<engine::Image>();
            image->SetColor(colour);
        } else {
            AddImage(node, {});
            group = &node.AddComponent<engine::CanvasGroup>();
        }
        button = &node.AddComponent<engine::Button>();
        auto& autoButton = node.AddComponent<AutoButton>();
        autoButton.SetIgnoreDisabledState(ignoreDisabledState);
        node.SetActive(true);
        Loop().RunFrame();
        return autoButton;
    }

    // Counts every playing source on the controller's node. The button click is the only sound
    // registered in the constructor, so whatever plays is a click.
    int ClicksPlaying() const {
        int playing = 0;
        for (const auto* source : sounds->GetNode().GetComponents<engine::AudioSource>())
            playing += source->IsPlaying() ? 1 : 0;
        return playing;
    }
    float Scale() const { return button->GetTransform().LocalScale().x; }
    void SetInteractable(bool value) {
        button->SetInteractable(value);
        // The frame gives the component a chance to notice the new state before the test looks at
        // the colour.
        Loop().RunFrame();
    }

    TestStorage storage;
    std::shared_ptr<engine::AudioMixer> mixer = GameAudioMixer::Create();
    SoundController* sounds = nullptr;
    engine::Canvas* canvas = nullptr;
    engine::Image* image = nullptr;
    engine::CanvasGroup* group = nullptr;
    engine::Button* button = nullptr;
    const engine::Vector2 centre{100, 100};
    // 8 bits: (204, 102, 51, 255); a quarter towards opaque black: (153, 76, 38, 255).
    const engine::Color colour{0.8f, 0.4f, 0.2f, 1};
    // The channels are cut to whole bytes, not rounded: 102 * 3/4 is 76.5 and becomes 76, and 51 *
    // 3/4 is 38.25 and becomes 38. Alpha stays full because the target black is opaque.
    const engine::Color pressed{153 / 255.f, 76 / 255.f, 38 / 255.f, 1};
};

void ExpectColour(engine::Color actual, engine::Color expected) {
    EXPECT_FLOAT_EQ(actual.r, expected.r);
    EXPECT_FLOAT_EQ(actual.g, expected.g);
    EXPECT_FLOAT_EQ(actual.b, expected.b);
    EXPECT_FLOAT_EQ(actual.a, expected.a);
}

}  // namespace

TEST_F(AutoButtonTest, APressClicksDarkensAndShrinksUntilReleased) {
    Build(true);
    pointer.Press(centre);
    EXPECT_EQ(ClicksPlaying(), 1);
    ExpectColour(image->Color(), pressed);
    EXPECT_FLOAT_EQ(Scale(), 0.92f);
    pointer.Release(centre);
    ExpectColour(image->Color(), colour);
    EXPECT_FLOAT_EQ(Scale(), 1);
}

TEST_F(AutoButtonTest, ANonInteractableButtonIsDimmedAndGivesNoFeedback) {
    Build(true);
    SetInteractable(false);
    // The dimmed look is the pressed darkening plus half the alpha, so the colour channels are
    // reused and only alpha differs.
    engine::Color dimmed = pressed;
    dimmed.a = 0.5f;
    ExpectColour(image->Color(), dimmed);

    pointer.Press(centre);
    EXPECT_EQ(ClicksPlaying(), 0);
    ExpectColour(image->Color(), dimmed);
    EXPECT_FLOAT_EQ(Scale(), 1);
    // Ends the press while the button is still disabled, so the colour checked after enabling it
    // is not that of a held button.
    pointer.Release(centre);

    SetInteractable(true);
    ExpectColour(image->Color(), colour);
}

TEST_F(AutoButtonTest, IgnoringTheDisabledStateKeepsTheFeedback) {
    Build(true, true);
    // The button really is disabled here; the flag passed to Build makes the component keep its
    // normal colour and still answer the press.
    SetInteractable(false);
    ExpectColour(image->Color(), colour);
    pointer.Press(centre);
    EXPECT_EQ(ClicksPlaying(), 1);
    ExpectColour(image->Color(), pressed);
}

// With no image to recolour, the press is checked by sound and scale alone, and the disabled state
// by the group's alpha, 0.5 and back to 1.
TEST_F(AutoButtonTest, WithoutAnImageTheGroupIsDimmedAndShrinks) {
    Build(false);
    pointer.Press(centre);
    EXPECT_EQ(ClicksPlaying(), 1);
    EXPECT_FLOAT_EQ(Scale(), 0.92f);
    pointer.Release(centre);
    SetInteractable(false);
    EXPECT_FLOAT_EQ(group->Alpha(), 0.5f);
    SetInteractable(true);
    EXPECT_FLOAT_EQ(group->Alpha(), 1);
}
