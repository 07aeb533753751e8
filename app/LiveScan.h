#pragma once

#include <cstdint>

#include "engine/GameObject.h"

namespace wt {

// The answer of a search through the live objects, kept until any of them changes, so that
// asking every frame walks the scene only on the frames after a change.
template <class T>
class LiveScan {
public:
    template <class Search>
    T* Find(Search search) {
        const std::uint64_t now = GameObject::liveRevision();
        if (!valid_ || now != revision_) {
            found_ = search();
            revision_ = now;
            valid_ = true;
        }
        return found_;
    }

private:
    bool valid_ = false;
    std::uint64_t revision_ = 0;
    T* found_ = nullptr;
};

} // namespace wt
