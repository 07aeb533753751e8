#include "Settings.h"

#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace wt {

Settings Settings::Load(const std::filesystem::path& file) {
    Settings s;
    if (file.empty()) return s;
    std::ifstream in(file);
    if (!in) throw std::runtime_error("settings file '" + file.string() + "' cannot be read");
    std::stringstream text;
    text << in.rdbuf();
    try {
        s.values_ = nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error("settings file '" + file.string() + "' is not valid JSON: " + e.what());
    }
    if (!s.values_.is_object())
        throw std::runtime_error("settings file '" + file.string() + "' must hold a JSON object");
    return s;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    std::string env = "WILDTRAIL_";
    for (char c : key) env += std::isalnum(static_cast<unsigned char>(c)) ? std::toupper(c) : '_';
    if (const char* v = std::getenv(env.c_str())) return v;
    auto it = values_.find(key);
    if (it != values_.end() && it->is_string()) return it->get<std::string>();
    return std::string(fallback);
}

} // namespace wt
