#pragma once

namespace wt {

// How the store treats a product once bought: used up, or owned for good.
enum class ProductType { Consumable, NonConsumable };

} // namespace wt
