/*
 * Converts a run's starting state to and from the JSON in a record's header, and loads a record
 * for replay. OptionsJson and PreferencesJson write what ApplyOptions and RestorePreferences read
 * back, so a key or type name changed on one side has to change on the other. Load compares the
 * content and settings hashes before it hands the events over, because they only replay against
 * the same data.
 */
#include "RecordSetup.h"

#include <variant>

#include "Autopilot.h"
#include "engine/PreferenceStore.h"

namespace wt {

nlohmann::json RecordSetup::OptionsJson(const GameApp::Options& o) {
    return {{"headless", o.headless}, {"autoplay", o.autoplay}, {"levels", o.levels}, {"stories", o.stories},
            {"asPlayer", o.asPlayer}, {"scene", o.scene},       {"width", o.width},   {"height", o.height}};
}

void RecordSetup::ApplyOptions(const nlohmann::json& r, bool window, GameApp::Options& o) {
    o.headless = !window;
    o.driver = false;
    o.autoplay = r.value("autoplay", false);
    o.levels = r.value("levels", std::string("0-4"));
    // A level list that does not parse falls back to the default, and a story count of 0 or less
    // becomes 1.
    if (!Autopilot::ParseLevels(o.levels)) o.levels = "0-4";
    o.stories = std::max(1, r.value("stories", 1));
    o.asPlayer = r.value("asPlayer", false);
    o.scene = r.value("scene", std::string());
    int width = r.value("width", 1280), height = r.value("height", 720);
    // A size that ParseSize refuses leaves the width and height already in the options.
    if (GameApp::ParseSize(std::to_string(width) + "x" + std::to_string(height), width, height)) {
        o.width = width;
        o.height = height;
    }
}

nlohmann::json RecordSetup::PreferencesJson(const PreferenceStore& prefs) {
    nlohmann::json out = nlohmann::json::object();
    for (const auto& [key, value] : prefs.entries()) {
        // The type name picks the setter on the way back: ["int", 3] goes to SetInt, ["float", 3]
        // to SetFloat.
        if (const int* i = std::get_if<int>(&value))
            out[key] = {"int", *i};
        else if (const float* f = std::get_if<float>(&value))
            out[key] = {"float", *f};
        else
            out[key] = {"string", std::get<std::string>(value)};
    }
    return out;
}

void RecordSetup::RestorePreferences(const nlohmann::json& recorded, PreferenceStore& prefs) {
    // Cleared first, so that a preference the record lacks does not carry over into the replay.
    // Entries of another shape or type are skipped below.
    prefs.DeleteAll();
    for (const auto& [key, entry] : recorded.items()) {
        if (!entry.is_array() || entry.size() != 2 || !entry[0].is_string()) continue;
        const std::string type = entry[0].get<std::string>();
        if (type == "int" && entry[1].is_number_integer())
            prefs.SetInt(key, entry[1].get<int>());
        else if (type == "float" && entry[1].is_number())
            prefs.SetFloat(key, entry[1].get<float>());
        else if (type == "string" && entry[1].is_string())
            prefs.SetString(key, entry[1].get<std::string>());
    }
    prefs.Commit();
}

std::optional<RecordSetup::Loaded> RecordSetup::Load(const std::filesystem::path& file, const std::string& contentHash,
                                                     const std::string& settingsHash, std::string& error) {
    Loaded loaded;
    std::vector<std::string> lines = RunRecord::ReadLines(file, loaded.cut, error);
    // ReadLines has set error whenever it returns nothing, and ParseHeader does the same.
    if (lines.empty()) return std::nullopt;
    std::optional<RunRecord::Header> header = RunRecord::ParseHeader(lines.front(), error);
    if (!header) return std::nullopt;
    if (header->contentHash != contentHash) {
        error = "the record was made with other content (content " + header->contentHash + ", this game's " +
                contentHash + "): replay it with the build it came from";
        return std::nullopt;
    }
    if (header->settingsHash != settingsHash) {
        error = "the record was made with other settings (settings " + header->settingsHash + ", these " +
                settingsHash + "): replay it with the same --settings file and WILDTRAIL_ variables";
        return std::nullopt;
    }
    // A run that was killed never wrote its end line.
    if (!lines.back().starts_with("e ")) loaded.cut = true;
    loaded.header = std::move(*header);
    // Leaves out the header line, so lines[0] is the first event; a record with only a header
    // gives an empty list.
    loaded.lines.assign(std::make_move_iterator(lines.begin() + 1), std::make_move_iterator(lines.end()));
    return loaded;
}

} // namespace wt
