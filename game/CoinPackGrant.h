#pragma once

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// What a coin pack grants, bound to its purchase button's success in the scene: coins
// added to the player's balance. The game's side of a purchase: the store knows only the binding.
class CoinPackGrant : public Component {
public:
    // Saturates at the largest balance instead of wrapping negative.
    void AddCoins(int coins);

    static void Describe(TypeBuilder<CoinPackGrant>& t) { t.Method("AddCoins", &CoinPackGrant::AddCoins); }
};

} // namespace wt
