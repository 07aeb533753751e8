#pragma once

#include <memory>
#include <vector>

#include "engine/Component.h"

namespace wt {

// The enabled components of one kind in the order they were activated, for "the most
// recently activated camera (light, settings) wins". Entries are weak, so a component
// that died without OnDisable (a torn-down engine) simply drops out.
template <class T>
class ActivationList {
public:
    static void Add(T& c) {
        Remove(c);
        entries().push_back({c.weak_from_this(), &c});
    }
    static void Remove(const T& c) {
        auto& list = entries();
        std::erase_if(list, [&c](const Entry& e) { return e.raw == &c || e.life.expired(); });
    }
    // The latest live entry that pred accepts, or null.
    template <class Pred>
    static T* Latest(Pred pred) {
        const auto& list = entries();
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (!it->life.expired() && !it->raw->destroyed() && it->raw->isActiveAndEnabled() && pred(*it->raw))
                return it->raw;
        return nullptr;
    }
    static std::vector<T*> All() {
        std::vector<T*> out;
        for (const Entry& e : entries())
            if (!e.life.expired() && !e.raw->destroyed() && e.raw->isActiveAndEnabled()) out.push_back(e.raw);
        return out;
    }

private:
    struct Entry {
        std::weak_ptr<Object> life;
        T* raw;
    };
    static std::vector<Entry>& entries() {
        static std::vector<Entry> list;
        return list;
    }
};

} // namespace wt
