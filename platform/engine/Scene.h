#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace wt {

class GameObject;

// A loaded scene: its root objects. Unloading destroys them.
class Scene {
public:
    Scene(std::string name, int buildIndex) : name_(std::move(name)), buildIndex_(buildIndex) {}

    const std::string& name() const { return name_; }
    int buildIndex() const { return buildIndex_; }
    const std::vector<std::shared_ptr<GameObject>>& roots() const { return roots_; }

    // Takes the object as a root; it wakes if it is active.
    void AddRoot(std::shared_ptr<GameObject> object);
    // Path of names from a root, first match at each level.
    GameObject* Find(std::string_view path) const;

private:
    friend class GameObject;
    std::shared_ptr<GameObject> TakeRoot(GameObject& object);

    std::string name_;
    int buildIndex_;
    std::vector<std::shared_ptr<GameObject>> roots_;
};

} // namespace wt
