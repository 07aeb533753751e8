#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "engine/Text.h"
#include "engine/TypeBuilder.h"

namespace wt {

// Types the label on its object, one character every 0.125 s, each time the object is
// enabled. Interrupted, the label keeps what was typed; shown again with that text, it types
// on from there, and a label given a new text meanwhile is typed anew.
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
    std::size_t typed_ = 0; // characters of story on the label
    bool typing_ = false;
};

} // namespace wt
