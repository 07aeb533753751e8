/*
 * Holds a list of owed credits and explains each rise of a balance as a subset of them. Owe
 * appends to the list, Claim removes the credits a rise pays for, and Settle empties it of all but
 * the lasting ones. A rise therefore has to be claimed before Settle, which would otherwise report
 * its due credits as unpaid.
 */
#include "CoinLedger.h"

#include <bit>
#include <utility>

namespace wt::testing {
namespace {

constexpr std::size_t kMostCredits = 16; // far more than a game ever owes at once

} // namespace

void CoinLedger::Owe(int coins, std::string why, bool due, bool lasting) {
    owed_.push_back({coins, std::move(why), due, lasting});
}

std::string CoinLedger::Claim(int rise) {
    if (rise == 0) return "";
    if (rise < 0) return "the balance fell by " + std::to_string(-rise) + " though nothing was bought";
    if (owed_.size() > kMostCredits) return "more than " + std::to_string(kMostCredits) + " credits owed: " + Owed();
    unsigned best = 0;
    // Each bit of set picks one credit. With 50, 30 and 20 owed and a rise of 50, set 1 matches
    // first, and set 6 (30 + 20) cannot replace it because it uses more credits.
    for (unsigned set = 1; set < (1u << owed_.size()); ++set) {
        long long sum = 0;
        for (std::size_t i = 0; i < owed_.size(); ++i)
            if (set & (1u << i)) sum += owed_[i].coins;
        if (sum == rise && (best == 0 || std::popcount(set) < std::popcount(best))) best = set;
    }
    if (best == 0) return "the balance rose by " + std::to_string(rise) + " but only " + Owed() + " was owed";
    std::vector<Credit> left;
    for (std::size_t i = 0; i < owed_.size(); ++i)
        if (!(best & (1u << i))) left.push_back(std::move(owed_[i]));
    owed_ = std::move(left);
    return "";
}

std::string CoinLedger::Settle() {
    std::string fault;
    std::vector<Credit> left;
    for (Credit& c : owed_) {
        // Due is tested before lasting, so a credit with both flags is reported, and dropped after
        // one report.
        if (c.due)
            fault += (fault.empty() ? "" : "; ") + c.why + " (" + std::to_string(c.coins) + ") was not paid";
        else if (c.lasting)
            left.push_back(std::move(c));
    }
    owed_ = std::move(left);
    return fault;
}

std::string CoinLedger::Owed() const {
    std::string text = "[";
    for (const Credit& c : owed_) text += (text.size() > 1 ? ", " : "") + c.why + " " + std::to_string(c.coins);
    return text + "]";
}

} // namespace wt::testing
