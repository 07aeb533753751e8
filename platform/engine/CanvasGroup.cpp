/*
 * Works out what a UI object inherits from the groups above it. The three queries share one walk
 * from the object up to the root and differ only in how they combine the groups: alphas multiply,
 * flags must all be true. Nothing is cached, so a changed group counts at the next query.
 */
#include "CanvasGroup.h"

#include "GameObject.h"

namespace wt {

void CanvasGroup::Describe(TypeBuilder<CanvasGroup>& t) {
    t.Field("alpha", &CanvasGroup::alpha);
    t.Field("interactable", &CanvasGroup::interactable);
    t.Field("blocksRaycasts", &CanvasGroup::blocksRaycasts);
    t.Field("ignoreParentGroups", &CanvasGroup::ignoreParentGroups);
    t.Method("SetAlpha", &CanvasGroup::SetAlpha);
}

template <class F>
void CanvasGroup::ForEachGroup(const GameObject& object, F visit) {
    for (const GameObject* o = &object; o; o = o->parent()) {
        const CanvasGroup* g = o->GetComponent<CanvasGroup>();
        // A disabled group is passed over whole, its ignoreParentGroups included, so the walk goes
        // on above it.
        if (!g || !g->enabled()) continue;
        visit(*g);
        // Comes after the visit: the group that ignores its parents still counts itself.
        if (g->ignoreParentGroups) return;
    }
}

float CanvasGroup::EffectiveAlpha(const GameObject& object) {
    float a = 1;
    ForEachGroup(object, [&a](const CanvasGroup& g) { a *= g.alpha; });
    return a;
}

bool CanvasGroup::AllowsInteraction(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& g) { allowed = allowed && g.interactable; });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const GameObject& object) {
    bool allowed = true;
    ForEachGroup(object, [&allowed](const CanvasGroup& g) { allowed = allowed && g.blocksRaycasts; });
    return allowed;
}

} // namespace wt
