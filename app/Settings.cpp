/*
 * Turns a JSON file into a settings object and answers string lookups from it, with the
 * environment consulted first. Loading only reads the bytes; the text parser does all the
 * checking, so text from elsewhere meets the same rules. Each failure becomes a runtime_error that
 * names the file and gives no piece of its content.
 */
#include "Settings.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "engine/JsonNesting.h"

namespace wt {
namespace {

// Where the parser stopped. Its own message quotes the text it read last, which can be a key.
std::string Position(std::string_view text, std::size_t byte) {
    text = text.substr(0, std::min(byte, text.size()));
    const std::size_t newline = text.rfind('\n');
    const auto line = 1 + std::count(text.begin(), text.end(), '\n');
    const std::size_t column = newline == std::string_view::npos ? text.size() : text.size() - newline - 1;
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

} // namespace

Settings Settings::Load(const std::filesystem::path& file) {
    Settings s;
    // No path means no file settings: lookups then see only the environment and the fallbacks.
    if (file.empty()) return s;
    std::ifstream in(file);
    if (!in) throw std::runtime_error("settings file '" + file.string() + "' cannot be read");
    std::stringstream read;
    read << in.rdbuf();
    return FromText(read.view(), file.string());
}

Settings Settings::FromText(std::string_view text, const std::string& name) {
    Settings s;
    // Depth is measured on the raw text, before the parser builds any nested values from it.
    if (JsonNesting::DeeperThan(text, JsonNesting::kOutsideInputDepth))
        throw std::runtime_error("settings file '" + name +
                                 "' is refused: " + JsonNesting::Refusal(JsonNesting::kOutsideInputDepth));
    try {
        s.values_ = nlohmann::json::parse(text);
    } catch (const nlohmann::json::parse_error& e) {
        throw std::runtime_error("settings file '" + name + "' is not valid JSON at " + Position(text, e.byte));
    } catch (const nlohmann::json::exception&) {
        throw std::runtime_error("settings file '" + name + "' is not valid JSON: it holds a number too big");
    }
    if (!s.values_.is_object()) throw std::runtime_error("settings file '" + name + "' must hold a JSON object");
    return s;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) const {
    std::string env = "WILDTRAIL_";
    // Characters other than letters and digits become underscores, so "ads.key" is looked up as
    // WILDTRAIL_ADS_KEY.
    for (char c : key) env += std::isalnum(static_cast<unsigned char>(c)) ? std::toupper(c) : '_';
    if (const char* v = std::getenv(env.c_str())) return v;
    auto it = values_.find(key);
    // A value of another type, such as a number, counts as absent and gives the fallback.
    if (it != values_.end() && it->is_string()) return it->get<std::string>();
    return std::string(fallback);
}

} // namespace wt
