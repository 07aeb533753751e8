/*
 * Adds a granted number of coins to the saved balance, refusing zero or less and capping the sum.
 */
#include "CoinPackGrant.h"

#include <climits>

#include "engine/Debug.h"
#include "GameData.h"

namespace wt {

void CoinPackGrant::AddCoins(int coins) {
    if (coins <= 0) {
        Debug::LogError("CoinPackGrant: a pack grants a positive number of coins, not " + std::to_string(coins));
        return;
    }
    // Summed as long long: a balance of INT_MAX - 5 plus 10 coins would overflow an int before the
    // cap could apply.
    const long long total = static_cast<long long>(GameData::TotalCash()) + coins;
    GameData::TotalCash(total > INT_MAX ? INT_MAX : static_cast<int>(total));
}

} // namespace wt
