#pragma once

#include <cstdint>
#include <memory>

namespace wt {

namespace detail {
// What a connection points back to: the handler list of one event.
class SubscriberList {
public:
    virtual ~SubscriberList() = default;
    virtual void Drop(std::uint64_t id) = 0;
    virtual bool Holds(std::uint64_t id) const = 0;
};
} // namespace detail

// A handle on one handler of an event. Letting it go leaves the handler in place
// (it then lasts as long as its owner, or until the event drops it); keep it in a
// Subscription to have the handler removed when the subscriber goes.
class Connection {
public:
    Connection() = default;
    Connection(std::weak_ptr<detail::SubscriberList> list, std::uint64_t id) : list_(std::move(list)), id_(id) {}

    // Removes the handler; a no-op once it is gone (cleared, dropped with its owner,
    // the event itself destroyed).
    void Release() {
        if (auto list = list_.lock()) list->Drop(id_);
        list_.reset();
    }
    bool connected() const {
        auto list = list_.lock();
        return list && list->Holds(id_);
    }

private:
    std::weak_ptr<detail::SubscriberList> list_;
    std::uint64_t id_ = 0;
};

} // namespace wt
