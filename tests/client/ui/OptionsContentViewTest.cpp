/*
 * Works the options dialog by clicking its rows and checks what each click changes: the captions,
 * the stored settings, the current language or the addresses opened. The fixture makes the
 * content, initializes it and then opens it in a dialog frame. Tests find rows by node name and
 * read a button's caption to see its state. Settings written by a click are read back from
 * storage, which is also where a dialog made later finds them.
 */
#include "client/ui/OptionsContentView.h"

#include <gtest/gtest.h>

#include <string>

#include "client/ui/LanguagesListContentView.h"
#include "client/ui/LocaleChoice.h"
#include "engine/platform/Storage.h"
#include "tests/client/ui/DialogFixture.h"

// The options dialog as the lobby opens it.
class OptionsContentViewTest : public DialogFixture {
protected:
    OptionsContentViewTest() {
        engine::Node& content = Make(DialogTemplates::OptionsContent());
        options = content.GetComponent<OptionsContentView>();
        options->Initialize();
        dialog = &Open(DialogTemplates::Frame::Medium, content, "Settings");
    }

    // The lookup is dereferenced unchecked, so the name must be that of a row the template has.
    engine::Node& Row(const char* name) { return *options->GetNode().FindChild(name); }
    engine::Node& RowButton(const char* name) { return *Row(name).FindChild("Button"); }
    std::string Caption(const char* row) {
        return RowButton(row).GetComponent<ButtonWithValue>()->Caption()->Text()->GetText();
    }

    // Both point at components in the scene, which the fixture does not own.
    OptionsContentView* options = nullptr;
    MessageView* dialog = nullptr;
};

TEST_F(OptionsContentViewTest, MusicAndSoundSwitchOffAndOnAndTheChoiceIsKept) {
    RunUntilDrawn();
    EXPECT_EQ(Caption("Music"), "ON");
    EXPECT_EQ(Caption("Sound"), "ON");

    Click(RowButton("Music"));
    EXPECT_EQ(Caption("Music"), "OFF");
    // The two switches are independent: turning the music off leaves the sound's caption alone.
    EXPECT_EQ(Caption("Sound"), "ON");
    EXPECT_FALSE(SoundController::Instance().MusicOn());
    // A switch is stored as the text 0 or 1.
    EXPECT_EQ(engine::Storage::Settings().Get("Settings:Music"), "0");

    Click(RowButton("Sound"));
    EXPECT_EQ(Caption("Sound"), "OFF");
    EXPECT_EQ(engine::Storage::Settings().Get("Settings:Sound"), "0");
    Click(RowButton("Music"));
    EXPECT_EQ(Caption("Music"), "ON");
    EXPECT_EQ(engine::Storage::Settings().Get("Settings:Music"), "1");

    // A dialog opened later, as after a restart, reads the stored switches.
    storage.Restart();
    // A new controller has to be made from the reopened storage; the old one would still know the
    // switches from memory and prove nothing about what was stored.
    SoundController::Create({}, GameAudioMixer::Create());
    engine::Node& again = Make(DialogTemplates::OptionsContent());
    again.GetComponent<OptionsContentView>()->Initialize();
    // Sound is the row to look at: it was left off, while a switch never touched shows ON, so OFF
    // can only come from the stored value.
    EXPECT_EQ(again.FindChild("Sound")
                  ->FindChild("Button")
                  ->GetComponent<ButtonWithValue>()
                  ->Caption()
                  ->Text()
                  ->GetText(),
              "OFF");
}

TEST_F(OptionsContentViewTest, ChoosingALanguageTranslatesTheOpenDialogAndNamesTheNewLanguage) {
    RunUntilDrawn();
    EXPECT_EQ(Caption("Language"), "English");
    // Kept as the base for the dialogs' order: the language dialog must lie one above it, and that
    // same place must be free again after it closes.
    const int optionsZ = dialog->Canvas()->SortingOrder();

    Click(RowButton("Language"));
    // The language dialog is found by its content first, then by the MessageView among the
    // content's parents, since the options dialog has a MessageView as well.
    auto* list = engine::SceneManager::FindObjectOfType<LanguagesListContentView>();
    ASSERT_NE(list, nullptr);
    auto* languages = list->GetNode().GetComponentInParent<MessageView>();
    ASSERT_NE(languages, nullptr);
    EXPECT_EQ(languages->Canvas()->SortingOrder(), optionsZ + 1);
    EXPECT_EQ(languages->TitleText()->Text()->GetText(), "Language");
    EXPECT_EQ(Texts(list->GetNode()), (std::vector<std::string>{"English", "Русский", "ไทย"}));
    RunUntilDrawn();

    // The choice closes this dialog, after which the plain pointer must not be used. The handle
    // can still be asked, and turns false once the dialog is gone.
    const engine::Handle<MessageView> languageDialog(languages);
    // Children count from 0, so this is the second language of the list above, Russian.
    Click(*list->GetNode().FindInChildren("List")->Child(1));
    EXPECT_EQ(Locale::Current(), Locale::Locales::Russian);
    EXPECT_EQ(engine::Storage::Settings().Get(LocaleChoice::SettingsKey), "Russian");
    // The options dialog underneath, at once: its title, its rows and its language button.
    EXPECT_EQ(dialog->TitleText()->Text()->GetText(), Locale::Settings());
    EXPECT_EQ(Row("Music").FindChild("Name")->GetComponent<engine::Text>()->GetText(),
              Locale::Music());
    EXPECT_EQ(Caption("Language"), "Русский");
    EXPECT_EQ(Caption("Music"), Locale::ON());
    // The labels change within the click, but the closed dialog is looked for after a frame has
    // run.
    Loop().RunFrame();
    EXPECT_FALSE(languageDialog);
    EXPECT_EQ(MessageView::NextZ(), optionsZ + 1);
}

TEST_F(OptionsContentViewTest, ClosingTheLanguageDialogChangesNothing) {
    RunUntilDrawn();
    Click(RowButton("Language"));
    auto* languages = engine::SceneManager::FindObjectOfType<LanguagesListContentView>()
                          ->GetNode()
                          .GetComponentInParent<MessageView>();
    RunUntilDrawn();
    Click(languages->CloseButton()->GetNode());
    Loop().RunFrame();
    EXPECT_EQ(Locale::Current(), Locale::Locales::English);
    // The key must be absent, not merely unchanged: opening and closing the list stores no
    // language, not even the current one.
    EXPECT_FALSE(engine::Storage::Settings().Contains(LocaleChoice::SettingsKey));
    EXPECT_EQ(Caption("Language"), "English");
}

TEST_F(OptionsContentViewTest, ThePrivacyPolicyOpensAtTheAddressOfTheSettings) {
    RunUntilDrawn();
    // Nothing is stored under the key yet, so this click opens the default address.
    Click(RowButton("PrivacyPolicy"));
    // The open dialog is not rebuilt after this, so the row has to read the address when it is
    // clicked.
    engine::Storage::Settings().Set(OptionsContentView::PrivacyPolicyUrlKey,
                                    "https://example.org/vestrik/privacy");
    Click(RowButton("PrivacyPolicy"));
    // Only web pages: an address that names a program or a file is refused.
    engine::Storage::Settings().Set(OptionsContentView::PrivacyPolicyUrlKey, "file:///etc/passwd");
    Click(RowButton("PrivacyPolicy"));
    // Three clicks but two addresses: the refused one opens nothing, nor does it fall back to the
    // default.
    EXPECT_EQ(openedUrls,
              (std::vector<std::string>{std::string(OptionsContentView::DefaultPrivacyPolicyUrl),
                                        "https://example.org/vestrik/privacy"}));
}

TEST_F(OptionsContentViewTest, ScreenshotsOfTheOptionsAndTheLanguageDialogs) {
    RunUntilDrawn();
    Screenshot("options", {Locale::Settings(), Locale::Music(), "ON", Locale::Sound(),
                           Locale::Language(), "English", Locale::PrivacyPolicy(), Locale::Open()});
    Click(RowButton("Language"));
    RunUntilDrawn();
    // Each language is listed in its own script, so this picture needs Cyrillic and Thai letters
    // while the current language is English.
    Screenshot("options-language", {"Русский", "ไทย"});
}
