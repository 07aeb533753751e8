#pragma once

#include <map>
#include <memory>
#include <typeindex>

namespace wt {

// The process-wide place where the program installs the outside services it chose
// (remote configuration, device queries, and later the analytics backend, ad
// mediation, store, attribution, review and alerts). Each service interface T
// provides `static std::shared_ptr<T> CreateDefault()`, the sandbox that is used
// when nothing was installed.
class Services {
public:
    template <class T>
    static void Install(std::shared_ptr<T> service) {
        table()[std::type_index(typeid(T))] = std::move(service);
    }

    // The installed service, or the default one installed now.
    template <class T>
    static T& Get() {
        std::shared_ptr<T> found = Find<T>();
        if (!found) {
            found = T::CreateDefault();
            Install<T>(found);
        }
        return *found;
    }

    template <class T>
    static std::shared_ptr<T> Find() {
        auto it = table().find(std::type_index(typeid(T)));
        return it == table().end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

    // Forgets every installed service (a fresh start in tests).
    static void Reset() { table().clear(); }

private:
    static std::map<std::type_index, std::shared_ptr<void>>& table();
};

} // namespace wt
