/*
 * Checks how a label's text follows its key, its parameters and the current language. A test makes
 * a node with a text and a Localized on it, sets a key or parameters, switches the language
 * through LocaleChoice and reads back the text shown. The current language is shared by the whole
 * process, so the fixture sets English both before and after a test.
 */
#include "client/ui/Localized.h"

#include <gtest/gtest.h>

#include <string>

#include "client/ui/LocaleChoice.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/client/TestStorage.h"

using Locales = Locale::Locales;

namespace {

// Labels in the test scene, English current, and settings to store language switches in.
class LocalizedTest : public EngineFixture {
protected:
    LocalizedTest() { Locale::SetCurrent(Locales::English); }
    ~LocalizedTest() override { Locale::SetCurrent(Locales::English); }

    // As a scene makes it: the label's text in place before the component wakes.
    Localized& AddLabel(std::string text = {}, bool active = true) {
        engine::Node& node = TestScene().AddRoot("Label");
        // Set before the components are added, so that with active false they do not wake until
        // the test activates the node.
        node.SetActive(active);
        node.AddComponent<engine::Text>().SetText(std::move(text));
        return node.AddComponent<Localized>();
    }
    static const std::string& Shown(Localized& localized) { return localized.Text()->GetText(); }

    TestStorage storage;
};

}  // namespace

TEST_F(LocalizedTest, ALanguageSwitchRetranslatesALiveLabelAtOnce) {
    Localized& label = AddLabel();
    label.SetKey("Fight");
    EXPECT_EQ(Shown(label), "Fight!");
    LocaleChoice::Switch(Locales::Russian);
    EXPECT_EQ(Shown(label), "В бой!");
    LocaleChoice::Switch(Locales::Thai);
    EXPECT_EQ(Shown(label), "ต่อสู้!");
}

TEST_F(LocalizedTest, ALabelAuthoredWithItsKeyAsTextTranslatesItselfAndKeepsTheKey) {
    Localized& label = AddLabel("Fight");
    EXPECT_EQ(Shown(label), "Fight!");
    EXPECT_EQ(label.Key(), "Fight");
    LocaleChoice::Switch(Locales::Russian);
    EXPECT_EQ(Shown(label), "В бой!");
}

TEST_F(LocalizedTest, AHiddenLabelIsRetranslatedWhenShown) {
    Localized& shown = AddLabel("Fight");
    Localized& hidden = AddLabel("Fight");
    hidden.GetNode().SetActive(false);
    LocaleChoice::Switch(Locales::Russian);
    EXPECT_EQ(Shown(shown), "В бой!");
    // The switch passes a hidden label by: it keeps its English text until it is activated.
    EXPECT_EQ(Shown(hidden), "Fight!");
    hidden.GetNode().SetActive(true);
    EXPECT_EQ(Shown(hidden), "В бой!");
}

TEST_F(LocalizedTest, ParametersAreFormattedAndKeptAcrossSwitches) {
    Localized& label = AddLabel();
    // The numbers after the first are padded to two digits: 1, 5, 7 becomes 1:05:07.
    label.SetKey("Countdown", {1, 5, 7});
    EXPECT_EQ(Shown(label), "1:05:07");
    // The key stays Countdown; a zero is padded as well, to 00.
    label.SetParameters({2, 0, 9});
    EXPECT_EQ(Shown(label), "2:00:09");
    label.SetKey("WinStrike", {2, 5});
    // No parameters are given again here, so the 2/5 in the Russian text comes from those the
    // label kept.
    LocaleChoice::Switch(Locales::Russian);
    EXPECT_EQ(Shown(label), "Победы подряд: <b>2/5</b>");
}

TEST_F(LocalizedTest, SceneParametersAreUsedAsTextsOnceTheLabelWakes) {
    Localized& label = AddLabel({}, false);
    label.SetParams({"III"});
    label.SetKey("Fame_Required");
    label.GetNode().SetActive(true);
    EXPECT_EQ(Shown(label), "Fame III");
}

TEST_F(LocalizedTest, ANonKeyIsShownAsWrittenAndNoKeyEmptiesTheLabel) {
    Localized& label = AddLabel();
    label.SetKey("Сергей");
    EXPECT_EQ(Shown(label), "Сергей");
    // Unlike an unknown key, which stands as its own text, no key means an empty text, and a later
    // switch must not bring an old one back.
    label.SetKey(std::nullopt);
    EXPECT_EQ(Shown(label), "");
    LocaleChoice::Switch(Locales::Thai);
    EXPECT_EQ(Shown(label), "");
}

TEST_F(LocalizedTest, ADestroyedLabelNoLongerListens) {
    // Compared as a difference, since other subscribers may exist already.
    const size_t before = Localized::LocaleChanged().SubscriberCount();
    Localized& label = AddLabel("Fight");
    EXPECT_EQ(Localized::LocaleChanged().SubscriberCount(), before + 1);
    engine::Node::Destroy(label.GetNode());
    // The count is read after a frame has run, so that the destruction has taken effect.
    Loop().RunFrame();
    EXPECT_EQ(Localized::LocaleChanged().SubscriberCount(), before);
    LocaleChoice::Switch(Locales::Russian);
}
