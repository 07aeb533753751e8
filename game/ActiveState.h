#pragma once

#include "engine/GameObject.h"
#include "engine/Ref.h"

namespace wt {

// Shows or hides an authored object reference that may be empty or already gone.
inline void SetActive(const Ref<GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

} // namespace wt
