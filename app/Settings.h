#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wt {

// Build settings (SDK key, ad unit ids, product ids, links): a JSON object from
// the settings file, each value overridable by an environment variable
// "WILDTRAIL_" + the key in capitals. Never compiled into the source.
class Settings {
public:
    Settings() = default;
    // Throws std::runtime_error with a clear message for a missing or bad file.
    static Settings Load(const std::filesystem::path& file);
    // The same for the file's text; name is the file as the messages call it.
    static Settings FromText(std::string_view text, const std::string& name);

    std::string GetString(std::string_view key, std::string_view fallback = "") const;
    const nlohmann::json& values() const { return values_; }

private:
    nlohmann::json values_ = nlohmann::json::object();
};

} // namespace wt
