#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Pages that open over a panel one at a time (the pause panel's settings): every
// opening of the panel starts with none of them shown.
class PanelPages : public Component {
public:
    std::vector<Ref<GameObject>> pages;

    static void Describe(TypeBuilder<PanelPages>& t);

    // Shows that page and hides the others; an index outside the list hides them all.
    void ShowPage(int index);

    void OnEnable() override;
};

} // namespace wt
