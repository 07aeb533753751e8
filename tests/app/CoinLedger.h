#pragma once

// The coins a game owes its player, each owed credit payable once: a rise of the balance
// must be made of owed credits, and a credit that is due must be paid by the next look.
#include <string>
#include <vector>

namespace wt::testing {

class CoinLedger {
public:
    // `due`: the game must pay it before the next Settle; otherwise it may pay it then or never.
    // `lasting`: it stays owed across Settles until paid (a payout counted out over seconds).
    void Owe(int coins, std::string why, bool due, bool lasting);
    // Takes the owed credits that make up `rise` (fewest first); "" when they do, the fault otherwise.
    std::string Claim(int rise);
    // The look is over: a due credit left unpaid is a fault; passing credits expire.
    std::string Settle();
    // What is still owed, for the end of a run.
    std::string Owed() const;
    bool empty() const { return owed_.empty(); }

private:
    struct Credit {
        int coins;
        std::string why;
        bool due;
        bool lasting;
    };
    std::vector<Credit> owed_;
};

} // namespace wt::testing
