#pragma once

#include "Component.h"
#include "TypeBuilder.h"
#include "UnitFloat.h"

namespace wt {

// Opacity and interaction for a whole UI subtree. Groups multiply down the hierarchy
// (a half-faded panel inside a half-faded screen shows at a quarter) until a group
// that ignores its parents. A disabled group has no effect.
class CanvasGroup : public Component {
public:
    UnitFloat alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
    bool ignoreParentGroups = false;

    static void Describe(TypeBuilder<CanvasGroup>& t);

    void SetAlpha(float value) { alpha = value; }

    // What the groups on the object and its ancestors allow.
    static float EffectiveAlpha(const GameObject& object);
    static bool AllowsInteraction(const GameObject& object);
    static bool AllowsRaycasts(const GameObject& object);

private:
    template <class F>
    static void ForEachGroup(const GameObject& object, F visit);
};

} // namespace wt
