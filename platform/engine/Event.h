#pragma once

#include <algorithm>
#include <array>
#include <cstring>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "Object.h"

namespace wt {

// A multicast notification. Handlers run in order of subscription on the list as
// it stood when the raise began; adding a handler twice runs it twice; Remove
// takes away the last matching subscription; a handler is identified by its owner
// and operation; a handler whose owner (a scene object or component) has been
// destroyed is dropped instead of run.
template <class... Args>
class Event {
public:
    using Key = std::array<unsigned char, 16>;

    template <class Owner, class C>
    void Add(Owner* owner, void (C::*method)(Args...)) {
        static_assert(std::is_base_of_v<C, Owner>);
        Push(owner, KeyOf(method), [owner, method](Args... a) { (owner->*method)(a...); });
    }
    void Add(void (*function)(Args...)) { Push<void>(nullptr, KeyOf(function), function); }
    // A closure owned by owner; RemoveAll(owner) takes it away.
    template <class Owner>
    void Add(Owner* owner, std::function<void(Args...)> call) {
        Push(owner, Key{}, std::move(call));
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
        return std::any_of(list_->begin(), list_->end(), [&](const Entry& e) { return e.owner == who && e.key == key; });
    }
    void RemoveAll(const void* owner) {
        Mutable().erase(std::remove_if(Mutable().begin(), Mutable().end(),
                                       [owner](const Entry& e) { return e.owner == owner; }),
                        Mutable().end());
    }
    void Clear() { list_ = std::make_shared<List>(); }

    std::size_t size() const { return list_->size(); }
    bool empty() const { return list_->empty(); }

    void Invoke(Args... args) const {
        if (list_->empty()) return;
        std::shared_ptr<const List> snapshot = list_; // later changes copy, this raise keeps its list
        for (const Entry& e : *snapshot) {
            if (e.tracked && (e.life.expired() || e.lifeObject->destroyed())) continue;
            e.call(args...);
        }
    }
    void operator()(Args... args) const { Invoke(args...); }

private:
    struct Entry {
        const void* owner;
        Key key;
        bool tracked;
        std::weak_ptr<Object> life;
        const Object* lifeObject;
        std::function<void(Args...)> call;
    };
    using List = std::vector<Entry>;

    template <class F>
    static Key KeyOf(F f) {
        static_assert(sizeof(F) <= sizeof(Key));
        Key k{};
        std::memcpy(k.data(), &f, sizeof(F));
        return k;
    }

    template <class Owner>
    void Push(Owner* owner, Key key, std::function<void(Args...)> call) {
        Entry e{owner, key, false, {}, nullptr, std::move(call)};
        if constexpr (std::is_base_of_v<Object, Owner>) {
            if (owner) {
                e.life = owner->weak_from_this();
                e.tracked = !e.life.expired(); // only objects that the engine owns can die under us
                e.lifeObject = owner;
            }
        }
        Mutable().push_back(std::move(e));
    }

    void Erase(const void* owner, const Key& key) {
        List& list = Mutable();
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (it->owner == owner && it->key == key) {
                list.erase(std::next(it).base());
                return;
            }
        }
    }

    // Copy on write while a raise holds the current list.
    List& Mutable() {
        if (list_.use_count() > 1) list_ = std::make_shared<List>(*list_);
        return *list_;
    }

    std::shared_ptr<List> list_ = std::make_shared<List>();
};

} // namespace wt
