/*
 * Presses, releases and drags the pointer over buttons and reads how far their rectangles sink.
 * The sink is 3 units at a screen height of 1536 and scales with the height. Most tests call Build
 * first, then press at the centre it has worked out; the last sets up its own objects to have
 * another rectangle moved.
 */
#include "client/battle/view/ButtonClick.h"

#include <gtest/gtest.h>

#include "tests/engine/input/InputFixture.h"

namespace {

// A button at anchored position (0, 100) of a screen canvas, with ButtonClick on it.
class ButtonClickTest : public InputFixture {
protected:
    // May be called more than once in a test: rect, button and centre then refer to the newest
    // button, while the older one stays in the scene.
    void Build(engine::Vector2Int screen) {
        renderer.Resize(screen);
        engine::Canvas& canvas = AddCanvas();
        engine::Image& image = AddImage(
            canvas.GetNode(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {80, 40}, {0, 100}});
        rect = image.GetComponent<engine::RectTransform>();
        button = &image.GetNode().AddComponent<engine::Button>();
        image.GetNode().AddComponent<ButtonClick>();
        // The button is anchored to the middle of the screen and 100 above it, so on 720 × 1536
        // its centre is at (360, 868).
        centre = {screen.x / 2.f, screen.y / 2.f + 100};
    }

    engine::RectTransform* rect = nullptr;
    engine::Button* button = nullptr;
    engine::Vector2 centre;
};

}  // namespace

TEST_F(ButtonClickTest, APressedButtonSinksInProportionToTheScreenHeight) {
    struct Case {
        engine::Vector2Int screen;
        float sink;
    };
    // Half the height gives half the sink: 3 * 768 / 1536 = 1.5.
    for (const Case& c : {Case{{720, 1536}, 3}, Case{{720, 768}, 1.5f}}) {
        SCOPED_TRACE(c.screen.y);
        Build(c.screen);
        pointer.Press(centre);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 100 - c.sink);
        pointer.Release(centre);
        EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 100);
        // The pointer leaves and the button is switched off before the next round builds another,
        // so the old one takes no part in it.
        pointer.Move({1, 1});
        rect->GetNode().SetActive(false);
    }
}

TEST_F(ButtonClickTest, LeavingWhileHeldRaisesTheButtonAgain) {
    Build({720, 1536});
    pointer.Press(centre);
    // No release comes first: leaving alone must bring the button back to 100.
    pointer.Move({1, 1});
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 100);
}

TEST_F(ButtonClickTest, ANonInteractableButtonDoesNotSink) {
    Build({720, 1536});
    button->SetInteractable(false);
    pointer.Press(centre);
    EXPECT_FLOAT_EQ(rect->AnchoredPosition().y, 100);
}

TEST_F(ButtonClickTest, TheClickableRectangleAndItsButtonMoveInsteadOfTheOwnObject) {
    engine::Canvas& canvas = AddCanvas();
    engine::Image& hit = AddImage(canvas.GetNode(), {});
    engine::RectTransform& face = AddRect(canvas.GetNode(), {}, "Face");
    auto& faceButton = face.GetNode().AddComponent<engine::Button>();
    // Set up as a scene would: before the component wakes.
    hit.GetNode().SetActive(false);
    hit.GetNode().AddComponent<ButtonClick>().SetClickable(&face);
    hit.GetNode().SetActive(true);

    pointer.Press({100, 100});
    // For a height of 200 the sink is 3 * 200 / 1536 = 0.390625, down from 0. The rectangle that
    // was hit stays where it is.
    EXPECT_FLOAT_EQ(face.AnchoredPosition().y, -3.f * 200 / 1536);
    EXPECT_FLOAT_EQ(hit.GetComponent<engine::RectTransform>()->AnchoredPosition().y, 0);
    pointer.Release({100, 100});
    faceButton.SetInteractable(false);
    pointer.Press({100, 100});
    EXPECT_FLOAT_EQ(face.AnchoredPosition().y, 0) << "the face's button decides";
}
