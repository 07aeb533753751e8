#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// A link of a level's checkpoint chain: collecting it shows the next one.
class EnableCheckpoint : public Component {
public:
    Ref<GameObject> nextPoint;

    static void Describe(TypeBuilder<EnableCheckpoint>& t);

    void EnableCheckpointTrigger();
};

} // namespace wt
