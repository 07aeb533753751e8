#pragma once

#include <vector>

#include "engine/Animation.h"
#include "engine/Animator.h"
#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// A garage showroom model: drives in when activated, out when the garage moves on.
class JeepSelectionAnim : public Component {
public:
    std::vector<Ref<Animation>> wheel;
    Ref<Animator> animator;

    static constexpr const char* kOut = "Out";

    static void Describe(TypeBuilder<JeepSelectionAnim>& t);

    void JeepGoOut();
    void JeepStopIn();
    void HideJeep();

    void OnEnable() override;
};

} // namespace wt
