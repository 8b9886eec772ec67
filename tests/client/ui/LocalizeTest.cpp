/*
 * Puts a localizing component on plain text labels and checks what ends up in the label. The tests
 * cover filling in arguments, a key that is not in the table, the event that makes labels
 * translate again, and the font sizing done at start. AddLabel builds each label while its node is
 * inactive, then wakes it and runs a frame, so the component starts with the label's settings in
 * place.
 */
#include "client/ui/Localize.h"

#include <gtest/gtest.h>

#include <string>

#include "client/ui/LocaleChoice.h"
#include "engine/platform/LogCapture.h"
#include "engine/ui/Text.h"
#include "tests/engine/core/EngineFixture.h"
#include "tests/support/client/TestStorage.h"

using Locales = Locale::Locales;

namespace {

// Plain labels in the test scene, English current.
class LocalizeTest : public EngineFixture {
protected:
    LocalizeTest() { Locale::SetCurrent(Locales::English); }
    ~LocalizeTest() override { Locale::SetCurrent(Locales::English); }

    // A label under `parent` (or at the root), awake and started.
    Localize& AddLabel(engine::Node* parent = nullptr, bool bestFit = false) {
        engine::Node& node = parent ? parent->AddChild("Caption") : TestScene().AddRoot("Caption");
        node.SetActive(false);
        // The fixture remembers only the newest label, so checks made through it concern the last
        // AddLabel call.
        label = &node.AddComponent<engine::Text>();
        label->SetText("old");
        label->SetFontSize(30);
        label->SetResizeTextForBestFit(bestFit);
        auto& localize = node.AddComponent<Localize>();
        node.SetActive(true);
        Loop().RunFrame();
        return localize;
    }

    TestStorage storage;
    engine::Text* label = nullptr;
};

}  // namespace

TEST_F(LocalizeTest, TranslatesItsKeyWithTheArgumentsThatHaveAText) {
    Localize& localize = AddLabel();
    // The empty argument is dropped before filling, so "IV" moves up to be argument 0 and lands in
    // the text's {0}.
    localize.SetTextWithArguments("Requires_X_Fame_to_get_shards", {"", "IV"});
    EXPECT_EQ(label->GetText(), "Requires Fame level IV to get shards");
    localize.SetText("Fame_Required");
    // Setting a key alone does not reuse the arguments given before, so the placeholder stays
    // visible.
    EXPECT_EQ(label->GetText(), "Fame {0}");
    EXPECT_EQ(localize.Text(), "Fame_Required");
}

TEST_F(LocalizeTest, AKeyNotInTheTableIsLoggedAndTheLabelKeepsItsText) {
    Localize& localize = AddLabel();
    engine::LogCapture log;
    localize.SetText("Nope");
    EXPECT_EQ(log.Count("<Nope> is not localized."), 1);
    EXPECT_EQ(label->GetText(), "old");
}

TEST_F(LocalizeTest, FollowsItsOwnLanguageEventOnly) {
    AddLabel().SetText("Fight");
    LocaleChoice::Switch(Locales::Russian);
    // Switching the language is not enough to change a label; it keeps its English text until the
    // component's own event is fired.
    EXPECT_EQ(label->GetText(), "Fight!");
    Localize::FireLocaleChanged();
    EXPECT_EQ(label->GetText(), "В бой!");
}

TEST_F(LocalizeTest, StartSizesTheLabelByBestFitAndWarnsWhenItWasAlreadyOn) {
    struct Case {
        bool bestFit;
        bool underPanel;
        int warnings;
        std::string warning;
    };
    // The warning names the label and its parent; a label at the root has none, so the message
    // ends after the "<".
    const Case cases[] = {
        {false, true, 0, ""},
        {true, true, 1, "Best fit should be turned off for localized labels. Caption < Panel"},
        {true, false, 1, "Best fit should be turned off for localized labels. Caption < "},
    };
    for (const Case& c : cases) {
        // A new capture for each case, so the counts do not include warnings from earlier labels.
        engine::LogCapture log;
        AddLabel(c.underPanel ? &TestScene().AddRoot("Panel") : nullptr, c.bestFit);
        EXPECT_EQ(log.Count("Best fit should be turned off"), c.warnings);
        if (c.warnings > 0) EXPECT_EQ(log.Count(c.warning), 1);
        EXPECT_TRUE(label->ResizeTextForBestFit());
        // The label's font size of 30 becomes the largest size, and half of it, 15, the smallest.
        // Best fit ends up on whether or not it was on before.
        EXPECT_EQ(label->ResizeTextMaxSize(), 30);
        EXPECT_EQ(label->ResizeTextMinSize(), 15);
    }
}
