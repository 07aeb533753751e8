#pragma once

#include <utility>

#include "Connection.h"

namespace wt {

// One handler's place in an event, owned by whoever subscribed: it removes that one
// handler when it is reset, reassigned or destroyed. A handler that is already gone
// (the event's owner cleared it) makes that a no-op.
class Subscription {
public:
    Subscription() = default;
    Subscription(Connection connection) : connection_(std::move(connection)) {}
    Subscription(const Subscription&) = delete;
    Subscription& operator=(const Subscription&) = delete;
    Subscription(Subscription&& other) noexcept : connection_(std::exchange(other.connection_, {})) {}
    Subscription& operator=(Subscription&& other) noexcept {
        if (this != &other) {
            Reset();
            connection_ = std::exchange(other.connection_, {});
        }
        return *this;
    }
    ~Subscription() { Reset(); }

    void Reset() { std::exchange(connection_, {}).Release(); }
    bool connected() const { return connection_.connected(); }

private:
    Connection connection_;
};

} // namespace wt
