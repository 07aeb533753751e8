#include "AdsTypes.h"

#include "AdController.h"
#include "GarbageMemoryManager.h"
#include "engine/Registry.h"

namespace wt {

void RegisterAdsTypes() {
    Registry::Register<GarbageMemoryManager>("GarbageMemoryManager");
    Registry::Register<AdController>("AdController");
}

} // namespace wt
