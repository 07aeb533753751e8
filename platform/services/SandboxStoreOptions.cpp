/*
 * Translates between JSON and the sandbox store's settings, knobs and state. OptionsFromJson
 * builds the options a store starts with, ApplyJson steers a running store, and StateJson reports
 * where it stands. The small helpers check a value's presence and type and turn names into enum
 * values, throwing std::invalid_argument with text that points at the bad setting. ApplyJson works
 * in two passes, first parsing the knobs into optionals and then applying those that were given,
 * so a rejected object leaves the store as it was.
 */
#include <stdexcept>

#include "SandboxStore.h"

namespace wt {
namespace {

using nlohmann::json;

// Fetches a member that must exist and pass the given type test, such as &json::is_string. A
// missing key and a wrong type give the same message. The result refers into j, so j must outlive
// it.
const json& At(const json& j, const char* key, bool (json::*is)() const noexcept, const char* what) {
    if (!j.contains(key) || !(j.at(key).*is)())
        throw std::invalid_argument(std::string("\"") + key + "\" must be " + what);
    return j.at(key);
}

ProductType TypeFromName(const std::string& name) {
    if (name == "consumable") return ProductType::Consumable;
    if (name == "nonConsumable") return ProductType::NonConsumable;
    throw std::invalid_argument("\"type\" must be consumable or nonConsumable");
}

// Reads one catalogue entry. The five fields are required, with no defaults; a price of 0 is
// accepted, a negative one is not.
SandboxStore::CatalogueProduct ProductFromJson(const json& j) {
    if (!j.is_object()) throw std::invalid_argument("a product must be an object");
    SandboxStore::CatalogueProduct p;
    p.id = At(j, "id", &json::is_string, "a product id").get<std::string>();
    p.type = TypeFromName(At(j, "type", &json::is_string, "consumable or nonConsumable").get<std::string>());
    p.price = At(j, "price", &json::is_number, "a number").get<double>();
    p.priceText = At(j, "priceText", &json::is_string, "the localised price text").get<std::string>();
    p.currency = At(j, "currency", &json::is_string, "an ISO currency code").get<std::string>();
    if (p.id.empty() || p.price < 0) throw std::invalid_argument("a product needs an id and a price of 0 or more");
    return p;
}

// An empty result means that initialisation succeeds, which is how Options stores it.
std::optional<InitializationFailureReason> InitializationFromName(const std::string& name) {
    if (name == "success") return std::nullopt;
    return InitializationFailureReasonFromName(name);
}

// Gives back the name that the "purchase" knob takes. The reason matters for a failure alone; with
// the other outcomes it is ignored.
std::string OutcomeName(SandboxStore::Outcome outcome, PurchaseFailureReason reason) {
    if (outcome == SandboxStore::Outcome::Success) return "success";
    if (outcome == SandboxStore::Outcome::Pending) return "pending";
    return PurchaseFailureReasonName(reason);
}

} // namespace

// Settings left out keep the defaults of Options, so an empty object is valid and gives an Android
// store with 0.1 seconds of latency and no products. An unknown key is an error, which catches
// misspelt settings.
SandboxStore::Options SandboxStore::OptionsFromJson(const json& settings) {
    if (!settings.is_object()) throw std::invalid_argument("must be an object");
    Options out;
    for (const auto& [key, value] : settings.items()) {
        if (key == "platform") {
            out.platform = At(settings, "platform", &json::is_string, "a platform name").get<std::string>();
        } else if (key == "latencySeconds") {
            out.latencySeconds = At(settings, "latencySeconds", &json::is_number, "a number of seconds").get<double>();
            if (out.latencySeconds < 0) throw std::invalid_argument("\"latencySeconds\" cannot be negative");
        } else if (key == "initialization") {
            out.initializationFailure = InitializationFromName(
                At(settings, "initialization", &json::is_string, "success or a failure reason").get<std::string>());
        } else if (key == "receiptSignature") {
            out.receiptSignature =
                At(settings, "receiptSignature", &json::is_string, "the signature text").get<std::string>();
            // Empty text already means a random signature for each receipt, so it is refused as an
            // explicit setting.
            if (out.receiptSignature.empty()) throw std::invalid_argument("\"receiptSignature\" cannot be empty");
        } else if (key == "products") {
            for (const json& p : At(settings, "products", &json::is_array, "a list of products"))
                out.catalogue.push_back(ProductFromJson(p));
        } else {
            throw std::invalid_argument("unknown store setting \"" + key + "\"");
        }
    }
    return out;
}

void SandboxStore::ApplyJson(const json& knobs) {
    if (!knobs.is_object()) throw std::invalid_argument("store knobs must be an object");
    // Every knob is checked before any takes effect.
    std::optional<std::optional<InitializationFailureReason>> init;
    std::optional<std::string> initMessage;
    std::optional<std::pair<Outcome, PurchaseFailureReason>> purchase;
    std::optional<std::vector<std::string>> owned;
    std::optional<bool> completePending, confirm;
    for (const auto& [key, value] : knobs.items()) {
        // The object may carry a "cmd" member beside the knobs; it is not a knob and is passed
        // over.
        if (key == "cmd") continue;
        // Knobs are names, except "owned", whose array type is checked in its own branch.
        if (!value.is_string() && key != "owned") throw std::invalid_argument("\"" + key + "\" must be a name");
        if (key == "initialization") {
            init = InitializationFromName(value.get<std::string>());
        } else if (key == "initializationMessage") {
            initMessage = value.get<std::string>();
        } else if (key == "purchase") {
            const std::string name = value.get<std::string>();
            if (name == "success" || name == "pending")
                purchase = {name == "success" ? Outcome::Success : Outcome::Pending, PurchaseFailureReason::Unknown};
            else
                purchase = {Outcome::Failure, PurchaseFailureReasonFromName(name)};
        } else if (key == "owned") {
            // Engaged before the loop, so an empty list still counts as given and reaches
            // SetOwned.
            owned.emplace();
            for (const json& id : At(knobs, "owned", &json::is_array, "a list of product ids")) {
                // An entry that is not a string becomes null here and is refused like an unknown
                // product.
                const CatalogueProduct* p = id.is_string() ? Listed(id.get<std::string>()) : nullptr;
                if (!p || p->type != ProductType::NonConsumable)
                    throw std::invalid_argument("\"owned\" holds only non-consumables of the catalogue");
                owned->push_back(p->id);
            }
        } else if (key == "pending" || key == "answer") {
            const std::string name = value.get<std::string>();
            const char* yes = key == "pending" ? "complete" : "confirm";
            const char* no = key == "pending" ? "fail" : "cancel";
            if (name != yes && name != no) throw std::invalid_argument("\"" + key + "\" must be " + yes + " or " + no);
            (key == "pending" ? completePending : confirm) = name == yes;
        } else {
            throw std::invalid_argument("unknown store knob \"" + key + "\"");
        }
    }
    // The last check, and it has to stay above the assignments: thrown any later, it would leave
    // some knobs applied.
    if (confirm && openPurchase_.empty()) throw std::invalid_argument("no purchase dialog is open");
    // The outer optional says whether the knob was given, the inner one which failure it names.
    // With "success" the outer is set and the inner empty, so an earlier failure is cleared.
    if (init) options_.initializationFailure = *init;
    if (initMessage) options_.initializationMessage = *initMessage;
    // Must come before Answer, which uses up the outcome: {"purchase": "pending", "answer":
    // "confirm"} makes the panel that is open now end in a pending payment.
    if (purchase) std::tie(nextOutcome_, nextFailure_) = *purchase;
    if (owned) account().SetOwned(*owned);
    // Runs before Answer, so it settles payments that were already pending. With "purchase":
    // "pending", "pending": "complete" and "answer": "confirm" in one object, the older payments
    // complete and the new one stays pending.
    if (completePending) ResolvePending(*completePending);
    if (confirm) Answer(*confirm);
}

// Not const, because account() may have to create the account first. "catalogue" lists what the
// store sells and "registered" the ids the game asked for and got; "dialog" is the product of the
// open panel, or null.
json SandboxStore::StateJson() {
    json catalogue = json::array();
    for (const CatalogueProduct& p : options_.catalogue)
        catalogue.push_back({{"id", p.id},
                             {"type", p.type == ProductType::Consumable ? "consumable" : "nonConsumable"},
                             {"price", p.price},
                             {"priceText", p.priceText},
                             {"currency", p.currency}});
    json registered = json::array();
    for (const StoreProduct& p : products_) registered.push_back(p.id);
    return {{"platform", options_.platform},
            {"initialized", initialized_},
            {"initializing", initializing_},
            {"initialization", options_.initializationFailure
                                   ? InitializationFailureReasonName(*options_.initializationFailure)
                                   : "success"},
            {"nextPurchase", OutcomeName(nextOutcome_, nextFailure_)},
            {"dialog", openPurchase_.empty() ? json(nullptr) : json(openPurchase_)},
            {"catalogue", std::move(catalogue)},
            {"registered", std::move(registered)},
            {"account", account().ToJson()}};
}

} // namespace wt
