/*
 * Registers two driver commands: one hands its JSON to the store sandbox, the other reports
 * sandbox, bridge and purchaser together. The handlers capture shared_ptr copies, so both objects
 * live at least as long as the commands.
 */
#include "StoreCommands.h"

#include <stdexcept>

#include "StorePurchaser.h"
#include "driver/Driver.h"
#include "driver/DriverError.h"
#include "services/SandboxNativeStoreBridge.h"
#include "services/SandboxStore.h"

namespace wt {
namespace {

using nlohmann::json;

json PurchaserJson() {
    StorePurchaser* purchaser = StorePurchaser::Instance();
    // Without a purchaser the state holds a JSON null, so store.state still answers.
    if (!purchaser) return nullptr;
    return {{"initialized", purchaser->IsInitialized()}, {"currentProductID", purchaser->_currentProductID}};
}

} // namespace

void AddStoreCommands(Driver& driver, std::shared_ptr<SandboxStore> store,
                      std::shared_ptr<SandboxNativeStoreBridge> bridge) {
    driver.AddCommand("store.set", [store](const json& c) {
        try {
            store->ApplyJson(c);
        } catch (const std::invalid_argument& e) {
            // Only invalid_argument becomes a driver error, with its text kept.
            throw DriverError(e.what());
        }
        return json::object();
    });
    driver.AddCommand("store.state", [store, bridge](const json&) {
        return json{{"store", store->StateJson()}, {"bridge", bridge->StateJson()}, {"purchaser", PurchaserJson()}};
    });
}

} // namespace wt
