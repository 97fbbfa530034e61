/*
 * Checks which folder the engine picks for its data. An override set in code wins, then
 * RAILMOOR_DATA_DIR, XDG_DATA_HOME and HOME, and last a folder relative to the working directory.
 * A table row sets all four inputs together, so it shows both that one source is used and that the
 * lower ones lose to it. The override outlives a test, so the fixture clears it after each row.
 */
#include "engine/core/data_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

namespace fs = std::filesystem;

namespace {

// Sets or unsets a variable for one test and puts the old value back afterwards.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied into a string before the change, because setenv and unsetenv may
        // invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name))
            old_ = old;
        if (value == nullptr)
            unsetenv(name);
        else
            setenv(name, value, 1);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    // Only the pointer is kept, so the name must outlive this object; string literals do.
    const char* name_;
    // Empty means the variable was unset, which the destructor must tell apart from a variable set
    // to "".
    std::optional<std::string> old_;
};

struct Setting {
    const char* name;
    const char* override_dir;  // null: no --data-dir
    const char* railmoor_dir;  // null: variable unset
    const char* xdg_data_home;
    const char* home;
    const char* expected;
};

class DataDirectoryTest : public ::testing::TestWithParam<Setting> {
  protected:
    void TearDown() override { engine::SetDataDirectoryOverride({}); }
};

TEST_P(DataDirectoryTest, TakesTheFirstSource) {
    const Setting& s = GetParam();
    ScopedEnv railmoor("RAILMOOR_DATA_DIR", s.railmoor_dir);
    ScopedEnv xdg("XDG_DATA_HOME", s.xdg_data_home);
    ScopedEnv home("HOME", s.home);
    // A null override becomes an empty path, which counts as no override.
    engine::SetDataDirectoryOverride(s.override_dir ? fs::path(s.override_dir) : fs::path());

    EXPECT_EQ(engine::DataDirectory(), fs::path(s.expected));
    EXPECT_EQ(engine::StoreFilePath(), fs::path(s.expected) / "prefs.sqlite");
    EXPECT_EQ(engine::LogFilePath(), fs::path(s.expected) / "railmoor.log");
}

// XDG_DATA_HOME gains "/railmoor" and HOME gains "/.local/share/railmoor", while the override and
// RAILMOOR_DATA_DIR are used without a suffix.
INSTANTIATE_TEST_SUITE_P(
    Sources, DataDirectoryTest,
    ::testing::Values(
        Setting{"OverrideFirst", "/opt/play", "/env/dir", "/xdg", "/home/p", "/opt/play"},
        Setting{"ThenRailmoorVariable", nullptr, "/env/dir", "/xdg", "/home/p", "/env/dir"},
        Setting{"ThenXdgDataHome", nullptr, nullptr, "/xdg", "/home/p", "/xdg/railmoor"},
        Setting{"ThenHome", nullptr, nullptr, nullptr, "/home/p", "/home/p/.local/share/railmoor"},
        Setting{"EmptyVariablesAreUnset", nullptr, "", "", "/home/p",
                "/home/p/.local/share/railmoor"},
        Setting{"RelativeXdgIsIgnored", nullptr, nullptr, "rel/xdg", "/home/p",
                "/home/p/.local/share/railmoor"},
        Setting{"RelativeRailmoorVariableIsKept", nullptr, "saves", "/xdg", "/home/p", "saves"},
        Setting{"NothingSetUsesTheWorkingFolder", nullptr, nullptr, nullptr, nullptr,
                "railmoor-data"}),
    [](const auto& param_info) { return std::string(param_info.param.name); });

TEST(DataDirectoryOverrideTest, ClearingTheOverrideFallsBackToTheEnvironment) {
    ScopedEnv railmoor("RAILMOOR_DATA_DIR", "/env/dir");
    engine::SetDataDirectoryOverride("/opt/play");
    ASSERT_EQ(engine::DataDirectory(), fs::path("/opt/play"));
    engine::SetDataDirectoryOverride({});
    EXPECT_EQ(engine::DataDirectory(), fs::path("/env/dir"));
}

}  // namespace
