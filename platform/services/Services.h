#pragma once

#include <cstdint>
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
        ++generation_;
    }

    // The installed service, or the default one installed now. Scripts ask for a service every
    // frame: the answer is kept per type until the table changes.
    template <class T>
    static T& Get() {
        static std::uint64_t keptAt = 0;
        static T* kept = nullptr;
        if (keptAt != generation_ || !kept) {
            std::shared_ptr<T> found = Find<T>();
            if (!found) {
                found = T::CreateDefault();
                Install<T>(found);
            }
            kept = found.get();
            keptAt = generation_;
        }
        return *kept;
    }

    template <class T>
    static std::shared_ptr<T> Find() {
        auto it = table().find(std::type_index(typeid(T)));
        return it == table().end() ? nullptr : std::static_pointer_cast<T>(it->second);
    }

    // Forgets every installed service (a fresh start in tests).
    static void Reset() {
        table().clear();
        ++generation_;
    }

private:
    static inline std::uint64_t generation_ = 1; // moves with every change of the table
    static std::map<std::type_index, std::shared_ptr<void>>& table();
};

} // namespace wt
