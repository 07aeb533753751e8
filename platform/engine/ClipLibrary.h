#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "AnimationClip.h"

namespace wt {

// Clip files: "<assets>/<path>.json" holding {"clips": [...]}, shared by every object
// that names them (all the people of a level walk with the one "Clips/Person").
class ClipLibrary {
public:
    using Clips = std::vector<AnimationClip>;

    // Read once per assets folder and kept; throws ContentError naming the file.
    static std::shared_ptr<const Clips> Load(std::string_view path);
};

} // namespace wt
