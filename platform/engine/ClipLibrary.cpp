/*
 * Reads a clip file once and hands the same shared list to later callers. A file that cannot be
 * read or decoded throws before it reaches the cache, so the next Load tries it again.
 */
#include "ClipLibrary.h"

#include <map>

#include "ContentError.h"
#include "ContentLoader.h"
#include "Engine.h"

namespace wt {

std::shared_ptr<const ClipLibrary::Clips> ClipLibrary::Load(std::string_view path) {
    static std::map<std::string, std::shared_ptr<const Clips>, std::less<>> cache;
    const std::filesystem::path& assets = Engine::current().options().assetsDir;
    // The folder is part of the key, so the same path under another assets folder is an entry of
    // its own.
    const std::string key = assets.string() + "|" + std::string(path);
    if (auto it = cache.find(key); it != cache.end()) return it->second;
    const std::string file(path);
    nlohmann::json j = ContentLoader(assets).ReadFile(file);
    if (!j.is_object() || !j.contains("clips")) throw ContentError(file + ": a clip file holds {\"clips\": [...]}");
    auto clips = std::make_shared<Clips>();
    try {
        FieldCodec<Clips>::Read(*clips, j["clips"], SceneRefResolver{});
    } catch (const ContentError& e) {
        throw ContentError(file + ": clips" + e.what());
    }
    cache[key] = clips;
    return clips;
}

} // namespace wt
