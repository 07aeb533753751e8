/*
 * Unpacks a store receipt in two layers. The outer object names the store and carries a payload
 * that is itself JSON text, so it is parsed a second time to reach the purchase data and
 * signature.
 */
#include "GooglePlayReceipt.h"

#include "config/JsonInput.h"

namespace wt {
namespace {

using nlohmann::json;

// Receipts are secrets: text that is not one of them is refused without a log line.
std::optional<json> ObjectFrom(std::string_view text) {
    std::optional<json> j = JsonInput::ParseSecret(text);
    if (!j || !j->is_object()) return std::nullopt;
    return j;
}

// Points into the given object, so the result is valid only while that object lives; null when the
// key is absent or its value is not text.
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
    // Copies the texts out, because both pointers refer into payload, which ends with this call.
    return GooglePlayReceipt{*data, *signature};
}

} // namespace wt
