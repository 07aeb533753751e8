#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace wt {

// The parts of a store receipt that the install-attribution SDK takes, for Google Play:
//   {"Store": "GooglePlay", "TransactionID": "...", "Payload": "{\"json\": \"...\", \"signature\": \"...\"}"}
// The purchase data and the signature are secrets; nothing here logs.
struct GooglePlayReceipt {
    std::string purchaseData; // the payload's "json": the store's purchase data
    std::string signature;

    // Nothing unless the text is a JSON object whose "Store" is "GooglePlay" and whose
    // "Payload" is JSON text of an object with a text "json" and a text "signature"; text
    // that nests deeper than JsonInput allows is not parsed at all.
    static std::optional<GooglePlayReceipt> Parse(std::string_view receipt);
};

} // namespace wt
