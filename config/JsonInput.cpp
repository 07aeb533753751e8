#include "JsonInput.h"

#include <cctype>

#include "engine/Debug.h"

namespace wt {
namespace {
constexpr std::size_t kQuoteLimit = 64;
}

bool JsonInput::NestsDeeperThan(std::string_view text, int limit) {
    int depth = 0;
    bool inString = false;
    bool escaped = false;
    for (char c : text) {
        if (inString) {
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++depth > limit) return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::optional<nlohmann::json> JsonInput::Parse(std::string_view text, std::string_view what) {
    if (NestsDeeperThan(text, kMaxDepth)) {
        Debug::LogWarning(std::string(what) + ": ignored, it nests deeper than " + std::to_string(kMaxDepth) +
                          " levels");
        return std::nullopt;
    }
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        Debug::LogWarning(std::string(what) + ": ignored, it is not valid JSON");
        return std::nullopt;
    }
    return j;
}

std::string JsonInput::Quote(std::string_view text) {
    std::string out = "\"";
    for (char c : text.substr(0, kQuoteLimit)) out += std::iscntrl(static_cast<unsigned char>(c)) ? '?' : c;
    if (text.size() > kQuoteLimit) out += "...";
    return out + "\"";
}

} // namespace wt
