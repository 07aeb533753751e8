#pragma once

#include "engine/Event.h"
#include "engine/Subscription.h"

namespace wt {

class EventManager;

// One parameterless event of the gameplay hub as its listeners see it: they can
// only subscribe. Raising and clearing go through EventManager, which owns it.
class GameEvent {
public:
    GameEvent();
    GameEvent(const GameEvent&) = delete;
    GameEvent& operator=(const GameEvent&) = delete;

    template <class Owner, class C>
    [[nodiscard]] Subscription Add(Owner* owner, void (C::*method)()) {
        return event_.Add(owner, method);
    }
    template <class Owner>
    [[nodiscard]] Subscription Add(Owner* owner, std::function<void()> call) {
        return event_.Add(owner, std::move(call));
    }

    std::size_t size() const { return event_.size(); }
    bool empty() const { return event_.empty(); }

private:
    friend class EventManager;
    Event<> event_;
};

} // namespace wt
