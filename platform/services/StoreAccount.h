#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace wt {

// The player's account at the store, kept in a file of the data directory so that it
// outlives the game's own preferences (a new install with the same account). It holds
// the owned non-consumables, purchases paid for but not yet confirmed by the game, and
// purchases whose payment is still pending. Receipts are never stored.
class StoreAccount {
public:
    enum class List { Owned, Unconfirmed, Pending };
    struct Entry {
        std::string productId;
        std::string transactionId;
    };

    // Reads the file; a damaged one is moved aside with a warning and the account starts empty.
    // One that is there but cannot be read now is left untouched: the account then lives in memory.
    explicit StoreAccount(std::filesystem::path file);

    const std::filesystem::path& file() const { return file_; }
    const std::vector<Entry>& entries(List list) const { return lists_[static_cast<int>(list)]; }
    bool Holds(List list, const std::string& productId) const;
    std::string NewTransactionId();
    // Each change is written at once: the store never forgets a payment.
    void Add(List list, Entry entry);
    // False when the list has no entry of that transaction.
    bool Remove(List list, const std::string& transactionId);
    // Takes every entry out of the list.
    std::vector<Entry> TakeAll(List list);
    void SetOwned(const std::vector<std::string>& productIds);

    nlohmann::json ToJson() const;

private:
    void Read();
    void Write() const;

    std::filesystem::path file_;
    std::vector<Entry> lists_[3];
    long long nextTransaction_ = 1;
    bool unreadable_ = false; // the file could not be read: never written over
};

} // namespace wt
