#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace wt {

// The content tools under assets/tools write the game's JSON; these run them into a
// scratch folder so a test can hold the committed files to what the tools make.
class GeneratedContent {
public:
    // Hand-written files the tools read, copied beside them.
    static const std::vector<std::string>& Inputs();
    // Runs every tool with assets under `scratch`; empty, or what went wrong.
    static std::string Generate(const std::filesystem::path& assets, const std::filesystem::path& scratch);
    // One line per JSON file that differs between the two trees, or that only one holds.
    static std::vector<std::string> Differences(const std::filesystem::path& generated,
                                                const std::filesystem::path& committed);
};

} // namespace wt
