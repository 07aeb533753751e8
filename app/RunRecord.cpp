/*
 * Reads, writes and compresses the text of a run record, and computes the hashes that tie it to
 * its content and settings. HeaderLine writes the header as a magic word followed by JSON;
 * ReadLines checks that word and ParseHeader cuts it off by length, so lines should come from
 * ReadLines first. ContentHash and SettingsHash each build one byte string in sorted order and
 * pass it to Hash, so that equal input gives equal digits.
 */
#include "RunRecord.h"

#include <zlib.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <fstream>
#include <system_error>

#include <unistd.h>

namespace wt {
namespace {

constexpr const char* kMagic = "wildtrail-record ";
// A line of the record is short; one past this is no record of ours.
constexpr std::size_t kMaxLineBytes = 16u << 20;
// Days of play; anything bigger (a compressed bomb) is refused before it fills the memory.
constexpr std::size_t kMaxRecordBytes = 512u << 20;

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

} // namespace

// Splits the unpacked bytes into lines, with pending carrying an unfinished line from one block to
// the next. What is left in pending at the end has no line break: it is dropped and sets cut.
std::vector<std::string> RunRecord::ReadLines(const std::filesystem::path& file, bool& cut, std::string& error) {
    cut = false;
    // gzread passes a plain file through as it is, so both forms read the same way.
    gzFile in = gzopen(file.c_str(), "rb");
    if (!in) {
        error = "cannot open the record '" + file.string() + "'";
        return {};
    }
    std::vector<std::string> lines;
    std::string pending;
    char buffer[1 << 16];
    std::size_t total = 0;
    for (;;) {
        const int n = gzread(in, buffer, sizeof buffer);
        if (n <= 0) {
            // A compressed record cut short ends in an error: what came before still counts.
            if (n < 0) cut = true;
            break;
        }
        for (int i = 0; i < n; ++i) {
            if (buffer[i] != '\n') {
                pending += buffer[i];
                continue;
            }
            lines.push_back(std::move(pending));
            // A moved-from string has no specified content, so this is what makes the next line
            // start empty.
            pending.clear();
        }
        total += static_cast<std::size_t>(n);
        // The limits count unpacked bytes and are tested after each block of up to 64 KiB, so the
        // text read can pass them by at most one block.
        if (pending.size() > kMaxLineBytes || total > kMaxRecordBytes) {
            gzclose(in);
            error = "the record '" + file.string() + "' is larger than any it writes";
            return {};
        }
    }
    gzclose(in);
    if (!pending.empty()) cut = true;
    if (lines.empty() || !lines.front().starts_with(kMagic)) {
        error = "'" + file.string() + "' is no wildtrail record";
        return {};
    }
    return lines;
}

std::string RunRecord::HeaderLine(const Header& h) {
    // As text, all 64 bits of the seed survive even a JSON reader that keeps numbers as doubles.
    nlohmann::json j{{"version", kVersion},
                     {"seed", std::to_string(h.seed)},
                     {"content", h.contentHash},
                     {"settings", h.settingsHash},
                     {"options", h.options},
                     {"preferences", h.preferences},
                     {"store", h.storeAccount ? nlohmann::json(*h.storeAccount) : nlohmann::json(nullptr)}};
    return kMagic + j.dump();
}

std::optional<RunRecord::Header> RunRecord::ParseHeader(const std::string& line, std::string& error) {
    // A missing key, a wrong type, bad JSON and the two throws below all land in the one catch, so
    // a damaged header comes back as an error text and not as an exception.
    try {
        const nlohmann::json j = nlohmann::json::parse(line.substr(std::string(kMagic).size()));
        if (j.at("version").get<int>() != kVersion) {
            error = "the record is of format " + j.at("version").dump() + "; this build reads format " +
                    std::to_string(kVersion);
            return std::nullopt;
        }
        Header h;
        const std::string seed = j.at("seed").get<std::string>();
        const auto [end, ec] = std::from_chars(seed.data(), seed.data() + seed.size(), h.seed);
        // The number has to fill the whole text: "42x" stops at the x and is refused, as is a
        // value past 64 bits.
        if (ec != std::errc() || end != seed.data() + seed.size()) throw std::invalid_argument("bad seed");
        h.contentHash = j.at("content").get<std::string>();
        h.settingsHash = j.at("settings").get<std::string>();
        h.options = j.at("options");
        h.preferences = j.at("preferences");
        if (!h.options.is_object() || !h.preferences.is_object()) throw std::invalid_argument("bad options");
        if (j.at("store").is_string()) h.storeAccount = j.at("store").get<std::string>();
        return h;
    } catch (const std::exception& e) {
        error = std::string("the record's header is damaged (") + e.what() + ")";
        return std::nullopt;
    }
}

// Packs into a second file beside the plain one and renames it over the record at the end, so a
// failed write leaves the plain record untouched.
bool RunRecord::Compress(const std::filesystem::path& file, std::string& error) {
    const std::string plain = ReadAll(file);
    const std::filesystem::path packed = file.string() + ".gz-part";
    gzFile out = gzopen(packed.c_str(), "wb9");
    bool ok = out && gzwrite(out, plain.data(), static_cast<unsigned>(plain.size())) == static_cast<int>(plain.size());
    // zlib writes its last data on closing, so success is known only after gzclose.
    if (out && gzclose(out) != Z_OK) ok = false;
    std::error_code ec;
    if (ok) std::filesystem::rename(packed, file, ec);
    if (!ok || ec) {
        std::filesystem::remove(packed, ec);
        error = "the record '" + file.string() + "' stays uncompressed: it could not be packed";
        return false;
    }
    return true;
}

std::string RunRecord::ContentHash(const std::filesystem::path& assets) {
    std::vector<std::filesystem::path> files;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(assets, ec);
         !ec && it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file()) files.push_back(std::filesystem::relative(it->path(), assets));
    // Directory iteration has no set order; without the sort the same files could give another
    // hash.
    std::sort(files.begin(), files.end());
    std::string bytes;
    for (const std::filesystem::path& f : files) {
        // The tools beside the content make it; they are not the content itself.
        if (f.begin()->string() == "tools") continue;
        const std::string body = ReadAll(assets / f);
        // The path is hashed along with the bytes, so renaming a file changes the result. The zero
        // bytes mark where path and hash end.
        bytes += f.generic_string() + '\0' + Hash(body) + '\0';
    }
    return Hash(bytes);
}

std::string RunRecord::SettingsHash(const nlohmann::json& settings) {
    // The values erased below stay in the caller's settings; changing one of them does not change
    // the hash.
    nlohmann::json kept = settings;
    if (kept.is_object()) {
        kept.erase("sdkKey");
        kept.erase("attributionKey");
        if (kept.contains("store") && kept["store"].is_object()) kept["store"].erase("receiptSignature");
    }
    std::vector<std::string> overrides;
    for (char** e = environ; e && *e; ++e) {
        const std::string_view v(*e);
        // The assets path is left out too, so a record still matches when the same content lies in
        // another folder.
        if (!v.starts_with("WILDTRAIL_") || v.starts_with("WILDTRAIL_ASSETS=") || v.starts_with("WILDTRAIL_SDKKEY=") ||
            v.starts_with("WILDTRAIL_ATTRIBUTIONKEY="))
            continue;
        overrides.emplace_back(v);
    }
    // The order of the environment depends on how the process was started and must not reach the
    // hash.
    std::sort(overrides.begin(), overrides.end());
    std::string bytes = kept.dump();
    for (const std::string& o : overrides) bytes += '\0' + o;
    return Hash(bytes);
}

// Records store these digits, so changing either constant makes existing ones fail the comparison
// in Load. The multiplication wraps at 64 bits, and the bytes are read as unsigned so that values
// above 127 do not turn negative and flip the upper bits.
std::string RunRecord::Hash(const std::string& bytes) {
    std::uint64_t h = 1469598103934665603ull;
    for (unsigned char c : bytes) {
        h ^= c;
        h *= 1099511628211ull;
    }
    char text[17];
    std::snprintf(text, sizeof text, "%016llx", static_cast<unsigned long long>(h));
    return text;
}

// 17 significant digits bring back any finite double: 0.1 is written as 0.10000000000000001.
std::string RunRecord::ExactSeconds(double seconds) {
    char text[40];
    std::snprintf(text, sizeof text, "%.17g", seconds);
    return text;
}

} // namespace wt
