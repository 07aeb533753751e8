#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt {

// A recorded run: a header line with what the run started from, then one line per event:
//   "f" or "f DT"     a frame (DT: its real time step, when it differs from the last one)
//   "i EVENT"         window input (an InputEvent line)
//   "c JSON"          a driver command
//   "a SOURCE VALUE"  an outside service's answer, compared in a replay
//   "g SOURCE VALUE"  a machine's value, fed back in a replay
//   "s FIELDS"        the state checksum (StateChecksum), once a second
//   "e FRAMES"        the run ended
// Plain lines while the run goes, compressed (gzip) when it ends; both forms read back.
class RunRecord {
public:
    static constexpr int kVersion = 1;

    struct Header {
        std::uint64_t seed = 0;
        std::string contentHash;
        std::string settingsHash;
        nlohmann::json options = nlohmann::json::object();     // the options that shape the run
        nlohmann::json preferences = nlohmann::json::object(); // key: [type, value]
        std::optional<std::string> storeAccount;               // the store sandbox's account file, if any
    };

    // The record's lines, the header first; a last line without its line break is left out
    // (the run was cut while writing it). Empty, with error set, when it cannot be read.
    static std::vector<std::string> ReadLines(const std::filesystem::path& file, bool& cut, std::string& error);
    static std::string HeaderLine(const Header& header);
    static std::optional<Header> ParseHeader(const std::string& line, std::string& error);
    // Rewrites the plain file as gzip in place; false (the plain file kept) when that fails.
    static bool Compress(const std::filesystem::path& file, std::string& error);

    // Every file under the content folder, by relative path and bytes.
    static std::string ContentHash(const std::filesystem::path& assets);
    // The settings file's values and the WILDTRAIL_ variables that override them, the secrets
    // left out: a record travels, and what it holds must not help anyone guess a key.
    static std::string SettingsHash(const nlohmann::json& settings);
    // A 64-bit FNV-1a hash in 16 hex digits (an identity, not a seal).
    static std::string Hash(const std::string& bytes);

    // A frame time written exactly and read back to the same double.
    static std::string ExactSeconds(double seconds);
};

} // namespace wt
