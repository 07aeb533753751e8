#include "GooglePlayReceipt.h"

#include <nlohmann/json.hpp>

namespace wt {
namespace {

using nlohmann::json;

// Receipts are shallow; deeper text is not one of them and is not parsed at all.
bool NestsDeeperThan(std::string_view text, int limit) {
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
        } else if (c == '"') {
            inString = true;
        } else if ((c == '[' || c == '{') && ++depth > limit) {
            return true;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return false;
}

std::optional<json> ObjectFrom(std::string_view text) {
    if (NestsDeeperThan(text, GooglePlayReceipt::kMaxDepth)) return std::nullopt;
    json j = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (!j.is_object()) return std::nullopt;
    return j;
}

const std::string* TextAt(const json& object, const char* key) {
    auto it = object.find(key);
    return it != object.end() && it->is_string() ? &it->get_ref<const std::string&>() : nullptr;
}

} // namespace

std::optional<GooglePlayReceipt> GooglePlayReceipt::Parse(std::string_view receipt) {
    std::optional<json> outer = ObjectFrom(receipt);
    if (!outer) return std::nullopt;
    const std::string* store = TextAt(*outer, "Store");
    if (!store || *store != "GooglePlay") return std::nullopt;
    const std::string* payloadText = TextAt(*outer, "Payload");
    if (!payloadText) return std::nullopt;
    std::optional<json> payload = ObjectFrom(*payloadText);
    if (!payload) return std::nullopt;
    const std::string* data = TextAt(*payload, "json");
    const std::string* signature = TextAt(*payload, "signature");
    if (!data || !signature) return std::nullopt;
    return GooglePlayReceipt{*data, *signature};
}

} // namespace wt
