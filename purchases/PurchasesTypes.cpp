/*
 * Pairs each purchase component class with a registry name spelled like the class; the name is a
 * separate string, so renaming the class alone leaves it unchanged.
 */
#include "PurchasesTypes.h"

#include "QBIAPButton.h"
#include "QBIAPExample.h"
#include "QBIAPListener.h"
#include "QBIAPRestore.h"
#include "StorePurchaser.h"
#include "engine/Registry.h"

namespace wt {

void RegisterPurchasesTypes() {
    Registry::Register<QBIAPListener>("QBIAPListener");
    Registry::Register<StorePurchaser>("StorePurchaser");
    Registry::Register<QBIAPButton>("QBIAPButton");
    Registry::Register<QBIAPRestore>("QBIAPRestore");
    Registry::Register<QBIAPExample>("QBIAPExample");
}

} // namespace wt
