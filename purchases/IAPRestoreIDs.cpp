/*
 * Turns a restore result's JSON text into a plain struct and formats that struct as one line of
 * text. Parsing begins with the defaults and overwrites one field at a time, so a bad field costs
 * only itself.
 */
#include "IAPRestoreIDs.h"

#include <limits>

#include "config/JsonInput.h"

namespace wt {
namespace {

using nlohmann::json;

void ReadInt(const json& j, const char* key, int& out) {
    auto it = j.find(key);
    // The library counts unsigned values as integers too, but not 1.0, so a status written that
    // way keeps its default.
    if (it == j.end() || !it->is_number_integer()) return;
    // A number outside int is not a status or a count: it keeps the default.
    if (it->is_number_unsigned() ? it->get<std::uint64_t>() > std::numeric_limits<int>::max()
                                 : (it->get<std::int64_t>() < std::numeric_limits<int>::min() ||
                                    it->get<std::int64_t>() > std::numeric_limits<int>::max()))
        return;
    out = it->get<int>();
}

} // namespace

IAPRestoreIDs IAPRestoreIDs::Parse(std::string_view jsonData) {
    IAPRestoreIDs out;
    std::optional<json> j = JsonInput::Parse(jsonData, "IAPRestoreIDs");
    if (!j || !j->is_object()) return out;
    ReadInt(*j, "status", out.status);
    ReadInt(*j, "count", out.count);
    auto ids = j->find("productIds");
    if (ids == j->end() || !ids->is_array()) return out;
    // Entries that are not strings are dropped and the rest close up: ["a", 5, "b"] gives a and b
    // at 0 and 1.
    for (const json& id : *ids)
        if (id.is_string()) out.productIds.push_back(id.get<std::string>());
    return out;
}

std::string IAPRestoreIDs::ToString() const {
    std::string text = "status: " + std::to_string(status) + " count: " + std::to_string(count) + " productIds: ";
    for (std::size_t i = 0; i < productIds.size(); ++i) text += " [" + std::to_string(i) + "] " + productIds[i] + " : ";
    return text;
}

} // namespace wt
