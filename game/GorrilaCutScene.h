#pragma once

#include <string>
#include <vector>

#include "engine/Animation.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"
#include "motion/PathFollower.h"

namespace wt {

// The big gorilla's walk: it moves, stops, moves on, stops again for its photo and
// goes on its way.
class GorrilaCutScene : public Component {
public:
    Ref<Animation> animation;
    std::vector<std::string> animNames;

    static void Describe(TypeBuilder<GorrilaCutScene>& t);

    void Start() override;

private:
    Sequence Gorrila_CutScene();
    void PlayClip(std::size_t index);
    void SetPathSpeed(float speed);

    Ref<PathFollower> pathFollower;
};

} // namespace wt
