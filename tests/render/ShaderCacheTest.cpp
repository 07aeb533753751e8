/*
 * Checks when ShaderCache::KeepIn points Mesa's shader cache at a directory of the program's own.
 * The choice is read back from the process environment, which is shared state: the fixture saves
 * and clears the names involved, each table row sets its own values, and the destructor puts the
 * first ones back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "render/ShaderCache.h"

namespace wt {
namespace {

namespace fs = std::filesystem;

const char* const kNames[] = {"HOME",
                              "XDG_CACHE_HOME",
                              "MESA_SHADER_CACHE_DIR",
                              "MESA_GLSL_CACHE_DIR",
                              "MESA_SHADER_CACHE_DISABLE",
                              "MESA_GLSL_CACHE_DISABLE"};

// Each case starts from an environment with none of the names set and ends with the test's own.
class ShaderCacheTest : public testing::Test {
protected:
    ShaderCacheTest() {
        for (const char* name : kNames) {
            if (const char* value = std::getenv(name)) saved_[name] = value;
            ::unsetenv(name);
        }
        // This also creates root_ itself, which the file below needs in order to be opened.
        fs::create_directories(root_ / "data");
        // No directory: nothing can be made under it, not even by root.
        std::ofstream(root_ / "locked") << "not a directory";
    }
    ~ShaderCacheTest() override {
        // Everything is unset first because a name that a test set but that was absent at the
        // start has no entry in saved_ and would otherwise stay behind.
        for (const char* name : kNames) ::unsetenv(name);
        for (const auto& [name, value] : saved_) ::setenv(name.c_str(), value.c_str(), 1);
        fs::remove_all(root_);
    }
    // Keeps an unset variable (nullopt) apart from one that is set.
    static std::optional<std::string> Dir() {
        const char* value = std::getenv("MESA_SHADER_CACHE_DIR");
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    // The process id keeps test processes that run at the same time out of each other's
    // directories.
    const fs::path root_ = fs::temp_directory_path() / ("shader-cache-test-" + std::to_string(::getpid()));
    std::map<std::string, std::string> saved_;
};

TEST_F(ShaderCacheTest, GoesIntoTheDataDirectoryOnlyWhereMesaHasNoPlaceOfItsOwn) {
    const std::string data = (root_ / "data").string();
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, std::string>> env;
        std::optional<std::string> dir;
    };
    const Case cases[] = {
        {"a writable cache home", {{"XDG_CACHE_HOME", (root_ / "cache").string()}}, std::nullopt},
        {"a cache home that cannot be made",
         {{"XDG_CACHE_HOME", (root_ / "locked" / "cache").string()}},
         data + "/shader_cache"},
        {"the user's own place",
         {{"XDG_CACHE_HOME", (root_ / "locked").string()}, {"MESA_SHADER_CACHE_DIR", "/own"}},
         "/own"},
        {"the user's own switch",
         {{"XDG_CACHE_HOME", (root_ / "locked").string()}, {"MESA_GLSL_CACHE_DISABLE", "true"}},
         std::nullopt},
    };
    for (const Case& c : cases) {
        // KeepIn leaves its choice in the environment, and so does the row's own setup. Without
        // this, the "/own" of the third row would still be set in the fourth, which expects no
        // directory.
        for (const char* name : kNames) ::unsetenv(name);
        for (const auto& [name, value] : c.env) ::setenv(name, value.c_str(), 1);
        ShaderCache::KeepIn(root_ / "data");
        EXPECT_EQ(Dir(), c.dir) << c.name;
    }
}

} // namespace
} // namespace wt
