/*
 * Checks that Device::SystemLanguage reduces the locale variables to a bare language code, and
 * gives an empty string when they name no language.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// Clears the locale variables for a test and puts the process's own back afterwards.
class DeviceTest : public ::testing::Test {
protected:
    // Saves only variables that are set, so the destructor can leave the others unset and not
    // merely empty.
    DeviceTest() {
        for (const char* variable : Variables) {
            if (const char* value = ::getenv(variable)) saved[variable] = value;
            ::unsetenv(variable);
        }
    }
    ~DeviceTest() override {
        for (const char* variable : Variables)
            ::unsetenv(variable);
        for (const auto& [variable, value] : saved)
            ::setenv(variable.c_str(), value.c_str(), 1);
    }

    static constexpr const char* Variables[] = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};
    std::map<std::string, std::string> saved;
};

}  // namespace

TEST_F(DeviceTest, SystemLanguageIsTheLanguageCodeOfThePreferredLocale) {
    struct Case {
        std::vector<std::pair<const char*, const char*>> environment;
        std::string language;
    };
    // Territory, encoding and modifier are cut off, as in "sr_RS@latin" giving "sr". C and POSIX
    // name no language, and LC_MESSAGES is used ahead of LANG.
    const Case cases[] = {
        {{{"LANG", "uk_UA.UTF-8"}}, "uk"},
        {{{"LANG", "ru"}}, "ru"},
        {{{"LANG", "sr_RS@latin"}}, "sr"},
        {{{"LC_ALL", "th_TH.UTF-8"}}, "th"},
        {{{"LANG", "C.UTF-8"}, {"LC_MESSAGES", "be_BY.UTF-8"}}, "be"},
        {{{"LANG", "C.UTF-8"}}, ""},
        {{{"LC_ALL", "POSIX"}}, ""},
        {{}, ""},
    };
    for (const Case& c : cases) {
        // The fixture clears the variables once per test, so what the previous case set has to go
        // here.
        for (const char* variable : Variables)
            ::unsetenv(variable);
        // Names the environment in a failure message; it stays empty for the case without
        // variables.
        std::string described;
        for (const auto& [variable, value] : c.environment) {
            ::setenv(variable, value, 1);
            described += std::string(variable) + "=" + value + " ";
        }
        EXPECT_EQ(engine::Device::SystemLanguage(), c.language) << described;
    }
}
