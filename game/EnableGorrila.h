#pragma once

#include "engine/Component.h"
#include "engine/Subscription.h"
#include "engine/Ref.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Level 2's big gorilla: the "Bander" trigger brings on the gorilla's scene; the
// scene calls ActivatePlayer when it is over.
class EnableGorrila : public Component {
public:
    Ref<GameObject> gorrila;

    static void Describe(TypeBuilder<EnableGorrila>& t);

    void Enable_Gorrila();
    void ActivatePlayer();

    void OnEnable() override;
    void OnDisable() override;

private:
    Subscription mainGorrila_;
    Sequence WaitForGorrila();
};

} // namespace wt
