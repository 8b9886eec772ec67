/*
 * Checks the table of translated texts and the code that looks them up and fills in their
 * placeholders. Some tests compare chosen keys and formats with exact results; others walk the
 * whole table and hold each translation against the English text for placeholders, markup and
 * script. The current locale is shared by the process, so tests that change it use a fixture that
 * returns it to English.
 */
#include "client/ui/Locale.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "client/ui/Localized.h"

using Locales = Locale::Locales;

namespace {

// Listed by hand: a new locale is covered by the table checks only once it is added here.
constexpr Locales AllLocales[] = {Locales::English, Locales::Russian, Locales::Thai};

// Each test starts, and leaves the process, in English, as a fresh start is.
class LocaleTest : public ::testing::Test {
protected:
    LocaleTest() { Locale::SetCurrent(Locales::English); }
    ~LocaleTest() override { Locale::SetCurrent(Locales::English); }
};

// The placeholders and markup tags of a text, sorted: {"</b>", "<b>", "{0}"}.
std::vector<std::string> Slots(std::string_view text) {
    std::vector<std::string> slots;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '{' && text[i] != '<') continue;
        const std::size_t close = text.find(text[i] == '{' ? '}' : '>', i);
        // An opening sign with no closing one takes the rest of the text as its slot, so "{x} {0"
        // gives "{x}" and "{0". A broken placeholder thus differs from the intact one in English
        // instead of being passed over.
        slots.emplace_back(text.substr(i, close == std::string_view::npos ? close : close - i + 1));
        if (close == std::string_view::npos) break;
        i = close;
    }
    // Sorting lets a translation put its placeholders in another order than English. Repeats are
    // kept, so using one twice where English has it once still counts as a difference.
    std::sort(slots.begin(), slots.end());
    return slots;
}

// Every <b> is closed before the next one opens, and every </b> closes one.
bool BoldIsBalanced(std::string_view text) {
    bool open = false;
    for (std::size_t i = text.find('<'); i != std::string_view::npos; i = text.find('<', i + 1)) {
        // One comparison covers both wrong orders: an opening tag while bold is open, and anything
        // but an opening tag while it is closed. For "<b>5</b>" the pairs are true against false,
        // then false against true, so both tags pass and bold ends closed.
        if (text.substr(i).starts_with("<b>") == open) return false;
        // Needed while bold is open, when another tag such as "<i>" gets past the comparison
        // above; it would otherwise count as the closing tag.
        if (!text.substr(i).starts_with("<b>") && !text.substr(i).starts_with("</b>")) return false;
        open = !open;
    }
    return !open;
}

// Looks for UTF-8 bytes, not decoded characters, and a single match is enough, so a text that is
// only partly translated passes. English has no script of its own to look for and gives true.
bool HasScript(std::string_view text, Locales locale) {
    switch (locale) {
        case Locales::Russian:  // U+0400..U+04FF
            return text.find_first_of("\xD0\xD1") != std::string_view::npos;
        case Locales::Thai:  // U+0E00..U+0E7F
            // Thai characters take three bytes in UTF-8: U+0E00..U+0E3F start with E0 B8 and
            // U+0E40..U+0E7F with E0 B9, so both pairs are searched.
            return text.find("\xE0\xB8") != std::string_view::npos ||
                   text.find("\xE0\xB9") != std::string_view::npos;
        case Locales::English:
            break;
    }
    return true;
}

}  // namespace

TEST_F(LocaleTest, LooksKeysUpInTheCurrentLocaleAndGivesAnythingElseBackAsWritten) {
    struct Case {
        Locales locale;
        std::string key;
        Locale::Parameters parameters;
        std::string expected;
    };
    // Keys are case-sensitive: "loading" is not "Loading" and comes back as written, like a
    // player's name would. An empty translation is different from a missing key, so
    // "Empty_ability" gives an empty text and not its own name. "Countdown" with 1, 5, 7 pads the
    // last two to two digits, 1:05:07, and without parameters keeps its placeholders.
    const Case cases[] = {
        {Locales::English, "Loading", {}, "Loading..."},
        {Locales::Russian, "Loading", {}, "Загрузка..."},
        {Locales::Thai, "Loading", {}, "กำลังโหลด..."},
        {Locales::English, "Arena", {}, "Arena"},
        {Locales::Russian, "loading", {}, "loading"},
        {Locales::Thai, "Сергей", {}, "Сергей"},
        {Locales::English, "", {}, ""},
        {Locales::English, "  ", {}, "  "},
        {Locales::English, "Countdown", {1, 5, 7}, "1:05:07"},
        {Locales::English, "Countdown", {}, "{0}:{1:D2}:{2:D2}"},
        {Locales::Thai, "Countdown", {12, 0, 9}, "12:00:09"},
        {Locales::English, "Hours", {8}, "8h"},
        {Locales::English, "xN", {2}, "x2"},
        {Locales::Russian, "WinStrike", {2, 5}, "Победы подряд: <b>2/5</b>"},
        {Locales::Russian, "Estimate_Time", {"01:06"}, "Расчетное время ожидания: <b>01:06</b> с."},
        {Locales::Russian, "Fame_Required", {"III"}, "Слава III"},
        {Locales::Thai, "Empty_ability", {}, ""},
    };
    for (const Case& c : cases) {
        Locale::SetCurrent(c.locale);
        EXPECT_EQ(Localized::Localize(c.key, c.parameters), c.expected)
            << Locale::ValueName(c.locale) << " " << c.key;
    }
}

TEST_F(LocaleTest, AccessorsReadTheCurrentLocale) {
    EXPECT_EQ(Locale::MainScreen(), "Lobby");
    Locale::SetCurrent(Locales::Russian);
    EXPECT_EQ(Locale::MainScreen(), "Лобби");
    // Compares addresses: the accessor and the lookup by name must give the very same string, not
    // equal copies.
    EXPECT_EQ(&Locale::MainScreen(), Locale::Find("MainScreen"));
    Locale::SetCurrent(Locales::Thai);
    EXPECT_EQ(Locale::LocaleName(), "ไทย");
}

TEST(LocaleFormatTest, FillsPlaceholdersAsCompositeFormatsDo) {
    struct Case {
        std::string text;
        Locale::Parameters parameters;
        std::string expected;
    };
    // D2 pads the digits without counting the sign, so -5 becomes "-05", and longer numbers are
    // never cut. The smallest 64-bit value is there because its positive counterpart does not fit
    // the type, so plain negation would overflow. A format on a text parameter has no effect.
    // Placeholders without a parameter, with a name that is no number, or left unclosed stay as
    // written, and doubled braces give single ones.
    const Case cases[] = {
        {"{1} {0}", {"a", "b"}, "b a"},
        {"{0}{0}", {7}, "77"},
        {"{0:D2}", {-5}, "-05"},
        {"{0:D2}", {1234}, "1234"},
        {"{0:D2}", {std::numeric_limits<std::int64_t>::min()}, "-9223372036854775808"},
        {"{0:D}", {3}, "3"},
        {"{0:D2}", {"5"}, "5"},
        {"{0} {1}", {"a"}, "a {1}"},
        {"{x} {0", {1}, "{x} {0"},
        {"{{0}} {0}", {7}, "{0} 7"},
        {"<b>{0}</b>", {"é"}, "<b>é</b>"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Locale::Format(c.text, c.parameters), c.expected) << c.text;
}

TEST(LocaleNamesTest, OnlyTheExactValueNamesReadBack) {
    for (Locales locale : AllLocales)
        EXPECT_EQ(Locale::Parse(Locale::ValueName(locale)), locale);
    // Near misses: an empty text, the wrong case, a trailing space, a number and an unknown name
    // all give no value.
    for (std::string_view name : {"", "english", "Russian ", "1", "Klingon"})
        EXPECT_EQ(Locale::Parse(name), std::nullopt) << name;
}

TEST(LocaleTableTest, HoldsTheKeysInTableOrderAndTheGamesOwnAfterThem) {
    constexpr auto keys = LocaleTexts::Keys();
    ASSERT_GE(keys.size(), 178u);
    // Samples at fixed positions pin the order: a key inserted or removed among the first ones
    // shifts the later samples and fails here.
    EXPECT_EQ(keys[0].name, "LocaleName");
    EXPECT_EQ(keys[44].name, "Empty_ability");
    EXPECT_EQ(keys[90].name, "Northerners1");
    EXPECT_EQ(keys[177].name, "Claim");
    // The messages of the failure paths.
    EXPECT_EQ(keys[178].name, "Local_Server_Not_Answering");
}

TEST(LocaleTableTest, EveryLocaleWritesEveryKeyWithEnglishsPlaceholdersAndMarkup) {
    for (const LocaleTexts::Key& key : LocaleTexts::Keys()) {
        // A key carries a pointer to a member of the text table, so the same field can be read
        // from each locale's table in turn.
        const std::string& english = LocaleTexts::English().*key.text;
        for (Locales locale : AllLocales) {
            const std::string& text = Locale::Translation(locale).*key.text;
            SCOPED_TRACE(std::string(Locale::ValueName(locale)) + " " + std::string(key.name) +
                         ": " + text);
            // This key must be empty in all locales, so it leaves before the checks that demand a
            // text.
            if (key.name == "Empty_ability") {
                EXPECT_EQ(text, "");
                continue;
            }
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(Slots(text), Slots(english));
            EXPECT_TRUE(BoldIsBalanced(text));
            EXPECT_NE(text.front(), ' ');
            EXPECT_NE(text.back(), ' ');
            // These three are excused from showing the locale's own letters; the other checks
            // still apply to them.
            const bool scriptFree =
                key.name == "Title" || key.name == "Countdown" || key.name == "xN";
            if (!scriptFree) EXPECT_TRUE(HasScript(text, locale)) << "left untranslated";
        }
    }
}

TEST_F(LocaleTest, KeepsTheTextsThatAreFixedForTheGame) {
    struct Fixed {
        Locales locale;
        std::string_view key;
        std::string_view text;
    };
    // The placeholders appear unfilled because the lookup returns the stored text without
    // formatting it.
    const Fixed fixed[] = {
        {Locales::Russian, "LocaleName", "Русский"},
        {Locales::Thai, "LocaleName", "ไทย"},
        {Locales::Russian, "Estimate_Time", "Расчетное время ожидания: <b>{0}</b> с."},
        {Locales::Russian, "Not_Enough_Tokens",
         "Недостаточно фишек в выбранной колоде. Должно быть минимум 4."},
        {Locales::Russian, "Fame_Required", "Слава {0}"},
        {Locales::Russian, "Requires_X_Fame_to_get_shards",
         "Необходим уровень Славы {0}, чтобы получить осколки"},
        {Locales::Russian, "WinStrike", "Победы подряд: <b>{0}/{1}</b>"},
        {Locales::Russian, "Turn_Skip", "Пропуск хода"},
        {Locales::Russian, "Your_Turn", "Ваш ход"},
        {Locales::Russian, "Enemy_Turn", "Ход соперника"},
        {Locales::English, "Hours", "{0}h"},
        {Locales::English, "Countdown", "{0}:{1:D2}:{2:D2}"},
        {Locales::English, "xN", "x{0}"},
        {Locales::English, "Scores", "Points"},
        {Locales::English, "MainScreen", "Lobby"},
        {Locales::English, "Northerners1", "Viking Village"},
        {Locales::English, "Northerners2", "The Landing"},
        {Locales::English, "Northerners3", "Throne Room"},
        {Locales::English, "Forest1", "Stonehenge"},
        {Locales::English, "Forest2", "King Tree"},
        {Locales::English, "Forest3", "Hidden Lake"},
        {Locales::English, "Boneyard1", "Crypt"},
        {Locales::English, "Boneyard2", "Witching Hour"},
        {Locales::English, "Boneyard3", "Necromancer’s Cave"},
        {Locales::English, "Arena1", "Coliseum"},
        {Locales::English, "Arena2", "The Barricades"},
    };
    for (const Fixed& f : fixed) {
        // Set for each row, since the lookup by name reads the current locale.
        Locale::SetCurrent(f.locale);
        const std::string* text = Locale::Find(f.key);
        // An unknown key gives a null pointer, so this must stop the test before the text is
        // dereferenced; the rows after it are then not checked.
        ASSERT_NE(text, nullptr) << f.key;
        EXPECT_EQ(*text, f.text) << f.key;
    }
}
