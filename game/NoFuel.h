#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Subscriptions.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Level 4's empty tank: a warning, the jeep stops, and a fade leads to the end cutscene.
class NoFuel : public Component {
public:
    static constexpr double kWarningSeconds = 5;

    Ref<GameObject> completeCutScene;

    static void Describe(TypeBuilder<NoFuel>& t);

    void NoFuelMessage();
    void OnFadeOut();

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence WaitForFeul();

    Subscription fuelLow_;
    Subscriptions fadeOut_;
};

} // namespace wt
