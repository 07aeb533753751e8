#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace wt {

// JSON that comes from outside (remote payloads): parsed without exceptions, refused when
// it nests deeper than any payload of ours, and quoted safely in log lines.
class JsonInput {
public:
    static constexpr int kMaxDepth = 32;

    // The parsed value; nothing, with a warning that starts with `what`, when the text is
    // not JSON or nests too deep.
    static std::optional<nlohmann::json> Parse(std::string_view text, std::string_view what);
    // The same refusals without a log line, for text that may hold secrets (store receipts).
    static std::optional<nlohmann::json> ParseSecret(std::string_view text);
    // Outside text for a log line: cut short, control characters replaced.
    static std::string Quote(std::string_view text);

private:
    // Nothing, with why in refusal, for text that is not JSON or nests too deep.
    static std::optional<nlohmann::json> Read(std::string_view text, std::string& refusal);
};

} // namespace wt
