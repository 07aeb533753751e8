#include "ShaderCache.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>
#include <vector>

namespace wt {
namespace {

bool Set(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

// Where Mesa puts its cache when told nothing: the cache home, or the account's home directory
// (not $HOME); empty when it has neither.
std::filesystem::path DefaultRoot() {
    if (Set("XDG_CACHE_HOME")) return std::getenv("XDG_CACHE_HOME");
    std::vector<char> buffer(16384);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_dir)
        return {};
    return std::filesystem::path(found->pw_dir) / ".cache";
}

// Mesa makes its directory there if it can.
bool Writable(const std::filesystem::path& root) {
    std::error_code ec;
    std::filesystem::path at = root / "mesa_shader_cache";
    while (!at.empty() && !std::filesystem::exists(at, ec)) {
        if (at == at.parent_path()) return false;
        at = at.parent_path();
    }
    return !at.empty() && std::filesystem::is_directory(at, ec) && ::access(at.c_str(), W_OK | X_OK) == 0;
}

} // namespace

void ShaderCache::KeepIn(const std::filesystem::path& dataDir) {
    for (const char* own :
         {"MESA_SHADER_CACHE_DIR", "MESA_GLSL_CACHE_DIR", "MESA_SHADER_CACHE_DISABLE", "MESA_GLSL_CACHE_DISABLE"})
        if (Set(own)) return;
    const std::filesystem::path root = DefaultRoot();
    if (!root.empty() && Writable(root)) return;
    if (dataDir.empty()) return;
    ::setenv("MESA_SHADER_CACHE_DIR", (dataDir / "shader_cache").c_str(), 1);
}

} // namespace wt
