/*
 * Checks how the language is chosen when the game starts and how a player's switch is remembered.
 * A table of starts sets up the stored setting and the current language, runs the choice, and
 * compares the language, the setting and the number of change events afterwards. A second test
 * switches language, restarts the storage and shows that the stored choice beats the device's
 * language.
 */
#include "client/ui/LocaleChoice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "client/ui/Localized.h"
#include "tests/support/client/TestStorage.h"

using Locales = Locale::Locales;

namespace {

// Fresh settings, English current, and a count of the language-changed events.
class LocaleChoiceTest : public ::testing::Test {
protected:
    LocaleChoiceTest() { Locale::SetCurrent(Locales::English); }
    ~LocaleChoiceTest() override { Locale::SetCurrent(Locales::English); }

    std::optional<std::string> Stored() const {
        return storage.settings->Get(LocaleChoice::SettingsKey);
    }

    TestStorage storage;
    int changes = 0;
    // Declared after the count it increments, so the count is initialised before the subscription
    // exists and outlives it.
    engine::Subscription counter = Localized::LocaleChanged().Subscribe([this] { ++changes; });
};

}  // namespace

TEST_F(LocaleChoiceTest, FirstStartTakesTheStoredChoiceElseTheDeviceLanguage) {
    struct Case {
        std::string systemLanguage;
        std::optional<std::string> stored;
        Locales current;
        Locales chosen;
        std::optional<std::string> storedAfter;
    };
    // Without a stored choice, "uk", "be" and "ru" all lead to Russian, and the result is stored;
    // "de" or an empty language leaves English and stores nothing. A stored value that is no exact
    // name, such as "Klingon" or "russian", still keeps the device's language out and is not
    // overwritten. In the last row Russian is already current, so nothing is stored.
    const Case cases[] = {
        {"uk", {}, Locales::English, Locales::Russian, "Russian"},
        {"be", {}, Locales::English, Locales::Russian, "Russian"},
        {"ru", {}, Locales::English, Locales::Russian, "Russian"},
        {"th", {}, Locales::English, Locales::Thai, "Thai"},
        {"de", {}, Locales::English, Locales::English, std::nullopt},
        {"", {}, Locales::English, Locales::English, std::nullopt},
        {"de", "Thai", Locales::English, Locales::Thai, "Thai"},
        {"uk", "English", Locales::English, Locales::English, "English"},
        {"uk", "English", Locales::Russian, Locales::English, "English"},
        {"th", "Klingon", Locales::English, Locales::English, "Klingon"},
        {"ru", "russian", Locales::English, Locales::English, "russian"},
        {"uk", {}, Locales::Russian, Locales::Russian, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.systemLanguage + " " + c.stored.value_or("(nothing stored)") + " from " +
                     std::string(Locale::ValueName(c.current)));
        // The cases share one storage, so a choice left by the case before would otherwise decide
        // this one.
        storage.settings->Remove(LocaleChoice::SettingsKey);
        if (c.stored) storage.settings->Set(LocaleChoice::SettingsKey, *c.stored);
        Locale::SetCurrent(c.current);
        // Reset after the setup above, so that only events from the choice itself are counted.
        changes = 0;

        LocaleChoice::ChooseAtFirstStart(c.systemLanguage);
        EXPECT_EQ(Locale::Current(), c.chosen);
        EXPECT_EQ(Stored(), c.storedAfter);
        EXPECT_EQ(changes, c.chosen != c.current ? 1 : 0);
    }
}

TEST_F(LocaleChoiceTest, ASwitchIsStoredAndWinsOverTheDeviceOnTheNextStart) {
    LocaleChoice::Switch(Locales::Thai);
    EXPECT_EQ(Locale::Current(), Locales::Thai);
    EXPECT_EQ(Stored(), "Thai");
    EXPECT_EQ(changes, 1);

    storage.Restart();
    // The current language is process-wide and survives the storage restart, so it is put back by
    // hand to stand for a new start.
    Locale::SetCurrent(Locales::English);
    LocaleChoice::ChooseAtFirstStart("ru");
    EXPECT_EQ(Locale::Current(), Locales::Thai);
}
