#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/GameObject.h"

namespace wt {

// One content file built as the game builds it, but asleep: nothing wakes, so the
// checks read what was authored and nothing a script did since.
struct ContentFile {
    std::string path; // under assets/, without ".json"
    std::vector<std::shared_ptr<GameObject>> roots;
};

class ShippedContent {
public:
    // Every class the content can name, as the program registers them.
    static void RegisterTypes();
    // Builds "<assets>/<path>.json": a scene's "objects" or a template's one object.
    static ContentFile Load(const std::filesystem::path& assets, const std::string& path);
    // Builds content given as text, for the broken fixtures of the checks.
    static ContentFile FromText(const std::string& path, const std::string& json);
    // The scenes and templates the game ships, by path.
    static std::vector<std::string> ObjectFiles(const std::filesystem::path& assets);
};

// Every object of the file, parents before children.
void ForEachObject(const ContentFile& file, const std::function<void(GameObject&)>& visit);

} // namespace wt
