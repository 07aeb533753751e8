#pragma once

#include <string>
#include <string_view>

namespace wt {

class GameObject;

// Turns an authored object path into the object: inside the file being loaded, or
// "Scene/Root/Child" at run time.
class RefResolver {
public:
    virtual ~RefResolver() = default;
    virtual GameObject* Resolve(std::string_view path) const = 0;
};

// Resolves "Scene/Root/Child" (or "DontDestroyOnLoad/...") among the loaded scenes.
class SceneRefResolver : public RefResolver {
public:
    GameObject* Resolve(std::string_view path) const override;
};

// The path the driver and the registry show for an object: its scene's name first.
std::string ObjectPath(const GameObject& object);

} // namespace wt
