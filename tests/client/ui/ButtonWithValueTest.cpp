/*
 * Checks a button that carries a translated caption and an optional value label, first on
 * hand-built nodes and then inside a real dialog. The early tests build a button with MakeButton,
 * call Initialize and read the label texts back, some of them after a language switch. The last
 * test opens a message dialog, waits for its art and drives the bar button with the pointer,
 * taking the sprite path as the visible state. The fixture sets the shared current language back
 * to English at the end, so a switch does not leak into later tests.
 */
#include "client/ui/ButtonWithValue.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/ui/ButtonArt.h"
#include "client/ui/LocaleChoice.h"
#include "tests/client/ui/DialogFixture.h"

namespace {

// A button with a caption and, when asked, a value label that has its own translator.
ButtonWithValue& MakeButton(engine::Node& parent, bool withValue, std::string captionText = "") {
    engine::Node& root = parent.AddChild("Button");
    root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Button>();
    engine::Node& captionNode = root.AddChild("Caption");
    captionNode.AddComponent<engine::Text>().SetText(std::move(captionText));
    auto& caption = captionNode.AddComponent<Localized>();
    engine::Text* value = nullptr;
    if (withValue) {
        engine::Node& valueNode = root.AddChild("Value");
        value = &valueNode.AddComponent<engine::Text>();
        valueNode.AddComponent<Localized>();
    }
    auto& button = root.AddComponent<ButtonWithValue>();
    // The value pointer is still null here when no value node was built, and that null is what
    // marks a button without a value label.
    button.SetLabels(caption, value);
    return button;
}

}  // namespace

class ButtonWithValueTest : public DialogFixture {
protected:
    engine::Node& Parent() { return TestScene().AddRoot("Holder"); }
    static std::string CaptionText(ButtonWithValue& button) {
        return button.Caption()->Text()->GetText();
    }
};

TEST_F(ButtonWithValueTest, TheCaptionIsTranslatedAndTheValueShownAsWrittenOrAsAKey) {
    struct Case {
        const char* what;
        std::optional<std::string> captionKey;
        std::string value;
        bool localizeValue;
        std::string caption;
        std::string shown;
    };
    // An empty key makes the caption use its own text as the key: MakeButton writes "Fight", so
    // Locale::Fight() is expected. A missing key clears the caption instead, although the label
    // held "Fight" before.
    const std::vector<Case> cases{
        {"a value as written", "Upgrade", "Ok", false, Locale::Upgrade(), "Ok"},
        {"a value as a key", "Upgrade", "Ok", true, Locale::Upgrade(), Locale::Ok()},
        {"a value that is no key", "Use", "Русский", true, Locale::Use(), "Русский"},
        {"the caption's own text as key", "", "7", false, Locale::Fight(), "7"},
        {"no caption", std::nullopt, "7", false, "", "7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ButtonWithValue& button = MakeButton(Parent(), true, "Fight");
        button.Initialize(c.captionKey, c.value, c.localizeValue);
        EXPECT_EQ(CaptionText(button), c.caption);
        EXPECT_EQ(button.Value()->GetText(), c.shown);
        // The value's translator is on just for a value given as a key; left on for a written
        // "Ok", it would put the translation in its place.
        EXPECT_EQ(button.Value()->GetComponent<Localized>()->Enabled(), c.localizeValue);
    }
}

TEST_F(ButtonWithValueTest, OnlyATranslatedValueFollowsALanguageChange) {
    ButtonWithValue& translated = MakeButton(Parent(), true);
    translated.Initialize("Upgrade", "Ok", true);
    ButtonWithValue& written = MakeButton(Parent(), true);
    written.Initialize("Upgrade", "Ok", false);
    // Once a translated value, then a number: the translator lets go of the old key.
    ButtonWithValue& number = MakeButton(Parent(), true);
    number.Initialize("Upgrade", "Ok", true);
    number.Initialize("Upgrade", 12);

    LocaleChoice::Switch(Locale::Locales::Russian);
    // Locale::Ok() is read after the switch, so the expected text is the Russian one, while the
    // written value below stays "Ok".
    EXPECT_EQ(translated.Value()->GetText(), Locale::Ok());
    EXPECT_EQ(CaptionText(translated), Locale::Upgrade());
    EXPECT_EQ(written.Value()->GetText(), "Ok");
    EXPECT_EQ(number.Value()->GetText(), "12");
    EXPECT_EQ(CaptionText(number), Locale::Upgrade());
}

TEST_F(ButtonWithValueTest, AButtonWithoutAValueLabelTakesTheCaptionOnly) {
    ButtonWithValue& button = MakeButton(Parent(), false);
    // The number has no label to go to and is dropped, and the caption must still be set.
    button.Initialize("Music", 0);
    EXPECT_EQ(CaptionText(button), Locale::Music());
    EXPECT_EQ(button.Value(), nullptr);
    EXPECT_NE(button.Button(), nullptr);
}

// The bar button of the dialogs, in its art: pressed while held, disabled while not
// interactable, and a disabled button does not take the pressed look.
TEST_F(ButtonWithValueTest, TheArtFollowsTheButtonsState) {
    engine::Node& holder =
        DialogTemplates::MessageView(DialogTemplates::Frame::Small).Instantiate();
    auto& view = *holder.GetComponent<MessageView>();
    view.Initialize("Error", Make(DialogTemplates::MessageText()), false,
                    {&DialogTemplates::BarButton()});
    // Each press and release is a click: the dialog stays open for the next one.
    const engine::Subscription keeping = view.ButtonClicked.Subscribe(
        [](MessageView::EventArgs& args) { args.PreventClose = true; });
    // The press point is computed from the button's corners, so the layout has to settle first.
    RunUntilDrawn();
    engine::Node& button = view.Buttons()[0]->GetNode();
    const auto face = [&] {
        return button.FindChild("Face")->GetComponent<LootSprite>()->ResourcePath();
    };
    EXPECT_EQ(face(), "art/dialogs/Button_Green_Normal");

    const engine::Vector2 centre = ScreenPoint(*button.GetComponent<engine::RectTransform>());
    pointer.Press(centre);
    EXPECT_EQ(face(), "art/dialogs/Button_Green_Pressed");
    pointer.Release(centre);
    EXPECT_EQ(face(), "art/dialogs/Button_Green_Normal");

    view.Buttons()[0]->SetInteractable(false);
    // The new interactable state gets a frame before the face is read, while a press or release is
    // checked at once.
    Loop().RunFrame();
    EXPECT_EQ(face(), "art/dialogs/Button_Green_Disabled");
    pointer.Press(centre);
    EXPECT_EQ(face(), "art/dialogs/Button_Green_Disabled");
    // The pointer lets go while the button is still disabled, so no held press remains when it
    // becomes interactable again.
    pointer.Release(centre);
    view.Buttons()[0]->SetInteractable(true);
    Loop().RunFrame();
    EXPECT_EQ(face(), "art/dialogs/Button_Green_Normal");
}
