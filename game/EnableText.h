#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Shows a text timeToEnable seconds after the component is enabled (the jeep's
// "SmallBander" trigger enables it).
class EnableText : public Component {
public:
    float timeToEnable = 1;
    Ref<GameObject> cutSceneText;

    static void Describe(TypeBuilder<EnableText>& t);

    void ActvateText();

    void OnEnable() override;

private:
    Sequence ShowLater();
};

} // namespace wt
