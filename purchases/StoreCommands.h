#pragma once

#include <memory>

namespace wt {

class Driver;
class SandboxNativeStoreBridge;
class SandboxStore;

// The driver commands of the store:
//   {"cmd":"store.set", knobs...}  initialization ("success" or a failure reason), purchase
//                                  (the next confirmed purchase: "success", "pending" or a
//                                  failure reason), owned ([non-consumable ids]), pending
//                                  ("complete" or "fail"), answer ("confirm" or "cancel")
//   {"cmd":"store.state"}          the store sandbox, the native bridge and the purchaser
void AddStoreCommands(Driver& driver, std::shared_ptr<SandboxStore> store,
                      std::shared_ptr<SandboxNativeStoreBridge> bridge);

} // namespace wt
