/*
 * Checks how Paths picks and creates the configuration and data directories. Each test runs once
 * per DirectoryCase, with HOME pointed at a temporary directory so the user's own files stay out
 * of it. ScopedVariable sets the environment for one scope and puts it back at the end.
 */
#include "engine/platform/Paths.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <functional>
#include <optional>

#include "tests/support/TemporaryDirectory.h"

namespace {

using engine::Paths;

// Sets an environment variable for the life of the object, then restores it.
class ScopedVariable {
public:
    ScopedVariable(const char* name, const char* value) : _name(name) {
        // The old value is copied, since the pointer from getenv may not survive the setenv below.
        if (const char* old = std::getenv(name)) _saved = old;
        value ? ::setenv(name, value, 1) : ::unsetenv(name);
    }
    ~ScopedVariable() { _saved ? ::setenv(_name, _saved->c_str(), 1) : ::unsetenv(_name); }
    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;

private:
    // Kept as a bare pointer, so the name must outlive the object.
    const char* _name;
    std::optional<std::string> _saved;
};

struct DirectoryCase {
    const char* variable;
    std::function<std::filesystem::path()> directory;
    std::filesystem::path underHome;
};

class PathsTest : public ::testing::TestWithParam<DirectoryCase> {
protected:
    TemporaryDirectory home;
    // Declared after the directory it points to, so HOME is restored before that directory is
    // removed.
    ScopedVariable homeVariable{"HOME", home.Path().c_str()};
};

TEST_P(PathsTest, TheVariableNamesTheBaseDirectory) {
    const std::filesystem::path base = home.Path() / "base";
    ScopedVariable variable(GetParam().variable, base.c_str());
    EXPECT_EQ(GetParam().directory(), base / "vestrik");
    EXPECT_TRUE(std::filesystem::is_directory(base / "vestrik"));
}

TEST_P(PathsTest, WithoutAnAbsoluteVariableTheDirectoryIsUnderHome) {
    const std::filesystem::path expected = home.Path() / GetParam().underHome / "vestrik";
    // Unset, empty and relative values must all lead to the same fallback.
    for (const char* value : {static_cast<const char*>(nullptr), "", "relative/dir"}) {
        SCOPED_TRACE(value ? value : "unset");
        ScopedVariable variable(GetParam().variable, value);
        EXPECT_EQ(GetParam().directory(), expected);
    }
    struct stat info {};
    ASSERT_EQ(::stat(expected.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    // The directory is created for the user alone, with no group or other access.
    EXPECT_EQ(info.st_mode & 0777, 0700u);
    EXPECT_FALSE(std::filesystem::exists(home.Path() / "relative"));
}

INSTANTIATE_TEST_SUITE_P(
    Directories, PathsTest,
    ::testing::Values(DirectoryCase{"XDG_CONFIG_HOME", &Paths::ConfigDirectory, ".config"},
                      DirectoryCase{"XDG_DATA_HOME", &Paths::DataDirectory, ".local/share"}),
    [](const auto& info) { return std::string(info.param.variable); });

}  // namespace
