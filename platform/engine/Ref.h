#pragma once

#include <cstddef>
#include <memory>

#include "Object.h"

namespace wt {

// A handle to a scene object or component that reads as null once its target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            raw_ = target;
            life_ = target->weak_from_this();
        }
    }

    T* get() const { return raw_ && !life_.expired() && !raw_->destroyed() ? raw_ : nullptr; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& o) const { return get() == o.get(); }
    bool operator==(const T* o) const { return get() == o; }

private:
    T* raw_ = nullptr;
    std::weak_ptr<Object> life_;
};

} // namespace wt
