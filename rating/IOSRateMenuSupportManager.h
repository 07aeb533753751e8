#pragma once

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace wt {

// A small modal panel over a frozen game: a loading text that turns into an OK button
// after about 0.83 seconds of real time.
class IOSRateMenuSupportManager : public Component {
public:
    static constexpr float kCountdownRate = 1.2f; // timer units per real second

    // Authored.
    Ref<Text> txt_Loading;
    Ref<Text> txt_Ok;
    float timer = 1;

    static void Describe(TypeBuilder<IOSRateMenuSupportManager>& t);

    void Start() override;
    void Update() override;

    void okButtonCLicked();
};

} // namespace wt
