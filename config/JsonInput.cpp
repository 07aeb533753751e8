/*
 * Parses outside JSON without throwing and prepares outside text for log lines. Parse and
 * ParseSecret share Read; the first logs the refusal, the second drops it.
 */
#include "JsonInput.h"

#include <cctype>

#include "engine/Debug.h"
#include "engine/JsonNesting.h"

namespace wt {
namespace {
constexpr std::size_t kQuoteLimit = 64;
}

std::optional<nlohmann::json> JsonInput::Read(std::string_view text, std::string& refusal) {
    // The raw text is measured first, so a payload that nests too deep is refused before a tree is
    // built.
    if (JsonNesting::DeeperThan(text, kMaxDepth)) {
        refusal = JsonNesting::Refusal(kMaxDepth);
        return std::nullopt;
    }
    // With exceptions off, malformed or empty text comes back as a discarded value.
    nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        refusal = "it is not valid JSON";
        return std::nullopt;
    }
    return j;
}

std::optional<nlohmann::json> JsonInput::Parse(std::string_view text, std::string_view what) {
    std::string refusal;
    std::optional<nlohmann::json> j = Read(text, refusal);
    if (!j) Debug::LogWarning(std::string(what) + ": ignored, " + refusal);
    return j;
}

std::optional<nlohmann::json> JsonInput::ParseSecret(std::string_view text) {
    std::string refusal;
    return Read(text, refusal);
}

std::string JsonInput::Quote(std::string_view text) {
    std::string out = "\"";
    // iscntrl has undefined behaviour for a negative char, hence the cast.
    for (char c : text.substr(0, kQuoteLimit)) out += std::iscntrl(static_cast<unsigned char>(c)) ? '?' : c;
    if (text.size() > kQuoteLimit) out += "...";
    return out + "\"";
}

} // namespace wt
