#pragma once

#include "engine/Component.h"
#include "engine/TypeBuilder.h"

namespace wt {

// An overlay that removes the whole hierarchy holding it when its animation ends.
class InAppLoadingMenu : public Component {
public:
    static void Describe(TypeBuilder<InAppLoadingMenu>& t);

    void destroyMe();
};

} // namespace wt
