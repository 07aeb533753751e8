#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Object.h"
#include "Connection.h"

namespace wt {

// A multicast notification. Handlers run in order of subscription on the list as
// it stood when the raise began; adding a handler twice runs it twice; a handler
// whose owner (a scene object or component) has been destroyed is dropped instead
// of run. Add hands back the handler's Connection: a listener keeps it in a
// Subscription to have the handler removed when the listener goes. Services that
// keep a handler for their owner's whole life may drop it and use Remove (the
// last subscription of that owner's operation) or RemoveAll instead.
template <class... Args>
class Event {
public:
    using Key = std::array<unsigned char, 16>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    template <class Owner, class C>
    Connection Add(Owner* owner, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, Owner>);
        return Push(owner, KeyOf(method), [owner, method](Args... a) { (owner->*method)(a...); });
    }
    Connection Add(void (*function)(Args...)) { return Push<void>(nullptr, KeyOf(function), function); }
    // A closure owned by owner; RemoveAll(owner) also takes it away.
    template <class Owner>
    Connection Add(Owner* owner, std::function<void(Args...)> call) {
        return Push(owner, Key{}, std::move(call));
    }

    template <class Owner, class C>
    void Remove(Owner* owner, void (C::*method)(Args...)) {
        Erase(owner, KeyOf(method));
    }
    void Remove(void (*function)(Args...)) { Erase(nullptr, KeyOf(function)); }
    template <class Owner, class C>
    bool Contains(Owner* owner, void (C::*method)(Args...)) const {
        const Key key = KeyOf(method);
        const void* who = owner;
        const List& list = *core_->list;
        return std::any_of(list.begin(), list.end(), [&](const Entry& e) { return e.owner == who && e.key == key; });
    }
    void RemoveAll(const void* owner) {
        List& list = core_->Mutable();
        list.erase(std::remove_if(list.begin(), list.end(), [owner](const Entry& e) { return e.owner == owner; }),
                   list.end());
    }
    void Clear() { core_->list = std::make_shared<List>(); }

    std::size_t size() const { return core_->list->size(); }
    bool empty() const { return core_->list->empty(); }

    void Invoke(Args... args) const {
        if (core_->list->empty()) return;
        std::shared_ptr<const List> snapshot = core_->list; // later changes copy, this raise keeps its list
        for (const Entry& e : *snapshot) {
            if (e.tracked && (e.life.expired() || e.lifeObject->destroyed())) continue;
            e.call(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        std::uint64_t id;
        const void* owner;
        Key key;
        bool tracked;
        std::weak_ptr<Object> life;
        const Object* lifeObject;
        std::function<void(Args...)> call;
    };

    template <class F>
    static Key KeyOf(F f) {
        static_assert(sizeof(F) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &f, sizeof(F));
        return k;
    }

    using List = std::vector<Entry>;

    // The handler list, shared with the connections that point into it.
    struct Core : detail::SubscriberList {
        std::shared_ptr<List> list = std::make_shared<List>();
        std::uint64_t lastId = 0;

        // Copy on write while a raise holds the current list.
        List& Mutable() {
            if (list.use_count() > 1) list = std::make_shared<List>(*list);
            return *list;
        }
        void Drop(std::uint64_t id) override {
            const auto it = std::find_if(list->begin(), list->end(), [id](const Entry& e) { return e.id == id; });
            if (it == list->end()) return;
            const auto at = it - list->begin(); // Mutable may copy the list away from a raise
            List& l = Mutable();
            l.erase(l.begin() + at);
        }
        bool Holds(std::uint64_t id) const override {
            return std::any_of(list->begin(), list->end(), [id](const Entry& e) { return e.id == id; });
        }
    };

    template <class Owner>
    Connection Push(Owner* owner, Key key, std::function<void(Args...)> call) {
        Entry e{++core_->lastId, owner, key, false, {}, nullptr, std::move(call)};
        if constexpr (std::is_base_of_v<Object, Owner>) {
            if (owner) {
                e.life = owner->weak_from_this();
                e.tracked = !e.life.expired(); // only objects that the engine owns can die under us
                e.lifeObject = owner;
            }
        }
        core_->Mutable().push_back(std::move(e));
        return Connection(core_, core_->lastId);
    }

    void Erase(const void* owner, const Key& key) {
        List& list = core_->Mutable();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->owner == owner && it->key == key) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    std::shared_ptr<Core> core_ = std::make_shared<Core>();
};

} // namespace wt
