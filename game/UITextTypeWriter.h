#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Types the label on its object anew, one character every 0.125 s, each time the
// object is enabled.
class UITextTypeWriter : public Component {
public:
    Ref<Text> txt;

    static constexpr double kCharacterDelay = 0.125;

    static void Describe(TypeBuilder<UITextTypeWriter>& t);

    void OnEnable() override;
    void OnDisable() override;

private:
    Sequence PlayText();

    std::string story;
    bool typing_ = false;
};

} // namespace wt
