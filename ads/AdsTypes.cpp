#include "AdsTypes.h"

#include "GarbageMemoryManager.h"
#include "engine/Registry.h"

namespace wt {

void RegisterAdsTypes() { Registry::Register<GarbageMemoryManager>("GarbageMemoryManager"); }

} // namespace wt
