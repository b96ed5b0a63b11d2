/*
 * Checks how the default data folder is derived from environment variables, and that ensureFolder
 * creates a whole path or fails with a logged error. The first test changes the process's real
 * environment, so each row holds its changes in scoped objects that undo them before the next row.
 */
#include "engine/platform/DataFolder.hpp"

#include "engine/platform/Log.hpp"
#include "tests/support/TempFolder.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <optional>

using namespace engine;

namespace {

// Sets or clears an environment variable for the test's life, then puts it back.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // Copied into a string, since the text getenv points to may change once the variable is
        // set again.
        if (const char* old = std::getenv(name))
            m_old = old;
        // Null removes the variable, while an empty string sets it to empty; the table tests the
        // two apart.
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedEnv() { m_old ? setenv(m_name, m_old->c_str(), 1) : unsetenv(m_name); }

private:
    // Only the pointer is kept, so the name has to outlive this object, as a literal does.
    const char* m_name;
    std::optional<std::string> m_old;
};

TEST(DataFolderTest, DefaultFolderFollowsTheEnvironment) {
    struct Case {
        const char* name;
        const char* xdg;
        const char* home;
        const char* expected;
    } cases[] = {
        {"data home set", "/data/home", "/home/p", "/data/home/numchain"},
        {"data home empty", "", "/home/p", "/home/p/.local/share/numchain"},
        {"data home relative", "rel/dir", "/home/p", "/home/p/.local/share/numchain"},
        {"data home unset", nullptr, "/home/p", "/home/p/.local/share/numchain"},
        {"neither", nullptr, nullptr, "numchain"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ScopedEnv xdg("XDG_DATA_HOME", c.xdg);
        const ScopedEnv home("HOME", c.home);
        EXPECT_EQ(defaultDataFolder(), c.expected);
    }
}

TEST(DataFolderTest, EnsureFolderCreatesParentsAndReportsAFileInTheWay) {
    TempFolder root;
    const std::string nested = root / "a/b/numchain";
    EXPECT_TRUE(ensureFolder(nested));
    EXPECT_TRUE(std::filesystem::is_directory(nested));
    EXPECT_TRUE(ensureFolder(nested)); // already there

    // The stream is a temporary that closes at the end of the statement, so the file is on disk
    // before ensureFolder meets it.
    std::ofstream(root / "file") << "x";
    LogCapture log;
    EXPECT_FALSE(ensureFolder(root / "file"));
    EXPECT_FALSE(ensureFolder(root / "file/below"));
    // One line for each failed call; the successful ones came before the capture began.
    EXPECT_EQ(log.errorLines().size(), 2u);
}

} // namespace
