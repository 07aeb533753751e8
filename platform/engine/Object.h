#pragma once

#include <memory>

namespace wt {

// Base of everything that lives in a scene. Destruction is a flag set when
// Destroy takes effect; handles test it so that a destroyed object reads as null
// even while some shared owner still keeps its memory.
class Object : public std::enable_shared_from_this<Object> {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    bool destroyed() const { return destroyed_; }

private:
    friend class Engine;
    void MarkDestroyed() { destroyed_ = true; }

    bool destroyed_ = false;
};

} // namespace wt
