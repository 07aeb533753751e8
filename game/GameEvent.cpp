/*
 * Constructing an event hands it to EventManager, which raises and clears it.
 */
#include "GameEvent.h"

#include "EventManager.h"

namespace wt {

GameEvent::GameEvent() { EventManager::Register(*this); }

} // namespace wt
