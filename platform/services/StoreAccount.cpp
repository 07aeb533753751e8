/*
 * Keeps a store account as three lists of entries and a transaction counter, mirrored in a JSON
 * file. The constructor loads them through Read; after that each method that changes something
 * updates memory first and then calls Write, which saves the whole account again. A List value is
 * the index into lists_, and the file's keys follow the same order. Once the file has proved
 * unreadable, Write does nothing for the rest of the object's life.
 */
#include "StoreAccount.h"

#include <fstream>
#include <sstream>

#include "engine/DamagedFile.h"
#include "engine/Debug.h"
#include "engine/JsonNesting.h"

namespace wt {
namespace {

using nlohmann::json;

// Must keep the order of the List enum, because index k names lists_[k] in the file. Swapping two
// keys would load one list as another.
constexpr const char* kListKeys[] = {"owned", "unconfirmed", "pending"};

std::vector<StoreAccount::Entry> EntriesFrom(const json& j) {
    std::vector<StoreAccount::Entry> out;
    for (const json& e : j.at("entries"))
        out.push_back({e.at("productId").get<std::string>(), e.at("transactionId").get<std::string>()});
    return out;
}

} // namespace

StoreAccount::StoreAccount(std::filesystem::path file) : file_(std::move(file)) { Read(); }

void StoreAccount::Read() {
    std::ifstream in(file_);
    std::error_code ec;
    // A file that does not exist is the normal first run and passes silently. If even its
    // existence cannot be determined, ec is set and the file counts as unreadable.
    if (!in && (std::filesystem::exists(file_, ec) || ec)) {
        // There but unreadable now (no permission, an I/O error): it must not be replaced by an
        // empty account. This run's changes stay in memory.
        unreadable_ = true;
        Debug::LogError("Store sandbox: the account file " + file_.string() +
                        " cannot be read now; it is left as it is and this run's purchases are kept in memory only");
    }
    if (!in) return;
    std::stringstream text;
    text << in.rdbuf();
    std::string why;
    // Checked before parsing, so text nested too deeply never reaches the parser.
    if (JsonNesting::DeeperThan(text.view(), JsonNesting::kOutsideInputDepth)) {
        why = JsonNesting::Refusal(JsonNesting::kOutsideInputDepth);
    } else {
        try {
            json j = json::parse(text.view());
            // A missing key or a field of the wrong type throws a json::exception as well, so it
            // counts as damage just like broken syntax.
            for (int k = 0; k < 3; ++k) lists_[k] = EntriesFrom({{"entries", j.at(kListKeys[k])}});
            nextTransaction_ = j.at("nextTransaction").get<long long>();
            return;
        } catch (const json::exception&) {
            why = "not an account";
        }
    }
    // The failure may have come halfway, say with "owned" loaded and "pending" malformed, so
    // whatever was read is dropped.
    for (auto& list : lists_) list.clear();
    nextTransaction_ = 1;
    std::filesystem::path aside = DamagedFile::FreeName(file_);
    std::filesystem::rename(file_, aside, ec);
    Debug::LogWarning("Store sandbox: the account file is damaged (" + why + "); moved aside to " +
                      aside.filename().string());
}

void StoreAccount::Write() const {
    if (unreadable_) return;
    // The temporary file lies in the same folder as the real one, so the rename does not have to
    // cross file systems.
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        // The inner block closes the stream before the file is renamed.
        std::ofstream out(temp, std::ios::trunc);
        out << ToJson().dump(2) << "\n";
        if (!out) {
            Debug::LogError("Store sandbox: the account file cannot be written: " + temp.string() +
                            "; make the data folder writable (or pick another with --data-dir)");
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temp, file_, ec); // whole or not at all
    if (ec)
        Debug::LogError("Store sandbox: the account file cannot be replaced: " + ec.message() +
                        "; make the data folder writable (or pick another with --data-dir)");
}

nlohmann::json StoreAccount::ToJson() const {
    json j = {{"nextTransaction", nextTransaction_}};
    for (int k = 0; k < 3; ++k) {
        json list = json::array();
        for (const Entry& e : lists_[k])
            list.push_back({{"productId", e.productId}, {"transactionId", e.transactionId}});
        j[kListKeys[k]] = std::move(list);
    }
    return j;
}

bool StoreAccount::Holds(List list, const std::string& productId) const {
    for (const Entry& e : entries(list))
        if (e.productId == productId) return true;
    return false;
}

std::string StoreAccount::NewTransactionId() {
    // The advanced counter is saved before the id is handed out, so that a restart goes on with
    // the next number.
    std::string n = std::to_string(nextTransaction_++);
    Write();
    // Pads to eight digits: 42 gives GPA.3300-00000042. Longer numbers are kept whole, and the
    // size test keeps the unsigned subtraction from wrapping round.
    return "GPA.3300-" + std::string(n.size() < 8 ? 8 - n.size() : 0, '0') + n;
}

void StoreAccount::Add(List list, Entry entry) {
    lists_[static_cast<int>(list)].push_back(std::move(entry));
    Write();
}

bool StoreAccount::Remove(List list, const std::string& transactionId) {
    std::vector<Entry>& entries = lists_[static_cast<int>(list)];
    for (auto it = entries.begin(); it != entries.end(); ++it) {
        if (it->transactionId != transactionId) continue;
        // The erase invalidates the iterator, so the loop has to end here; only the first match is
        // removed.
        entries.erase(it);
        Write();
        return true;
    }
    return false;
}

std::vector<StoreAccount::Entry> StoreAccount::TakeAll(List list) {
    std::vector<Entry> out;
    out.swap(lists_[static_cast<int>(list)]);
    Write();
    return out;
}

void StoreAccount::SetOwned(const std::vector<std::string>& productIds) {
    std::vector<Entry> owned;
    // Each new id already writes the file, still with the old owned list. The new list is put in
    // place only once it is complete. A product id given twice gets two entries.
    for (const std::string& id : productIds) owned.push_back({id, NewTransactionId()});
    lists_[static_cast<int>(List::Owned)] = std::move(owned);
    Write();
}

} // namespace wt
