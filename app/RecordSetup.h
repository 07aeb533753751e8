#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GameApp.h"
#include "RunRecord.h"

namespace wt {

class PreferenceStore;

// What a record keeps of the run's start, and how a replay starts the same way: the options
// that shape the run, the preferences and the store account it began with.
class RecordSetup {
public:
    static nlohmann::json OptionsJson(const GameApp::Options& options);
    // The recorded options in place of the command line's (headless unless the replay shows a window).
    static void ApplyOptions(const nlohmann::json& recorded, bool window, GameApp::Options& options);

    static nlohmann::json PreferencesJson(const PreferenceStore& prefs);
    static void RestorePreferences(const nlohmann::json& recorded, PreferenceStore& prefs);

    // The record's lines after its header, with the header; empty (error set) when the record
    // cannot be read or was made with other content or settings than these.
    struct Loaded {
        RunRecord::Header header;
        std::vector<std::string> lines;
        bool cut = false;
    };
    static std::optional<Loaded> Load(const std::filesystem::path& file, const std::string& contentHash,
                                      const std::string& settingsHash, std::string& error);
};

} // namespace wt
