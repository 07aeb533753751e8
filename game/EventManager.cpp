/*
 * Keeps the list of registered events that ClearAll walks to drop their listeners.
 */
#include "EventManager.h"

namespace wt {

void EventManager::ClearAll() {
    for (GameEvent* e : Events()) Clear(*e);
}

std::vector<GameEvent*>& EventManager::Events() {
    // Built on first use, so Register works even during static initialisation.
    static std::vector<GameEvent*> events;
    return events;
}

} // namespace wt
