#pragma once

#include <string>

#include "Color.h"
#include "Component.h"
#include "TypeBuilder.h"

namespace wt {

// Where a label's text sits inside its rectangle; authored as the number in this order.
enum class TextAlignment {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// A label. The renderer draws it; the automation driver reads `text`.
class Text : public Component {
public:
    std::string text;
    int fontSize = 14;
    Color color{0.2f, 0.2f, 0.2f, 1};
    TextAlignment alignment = TextAlignment::UpperLeft;

    static void Describe(TypeBuilder<Text>& t);

    void SetText(const std::string& value) { text = value; }
};

} // namespace wt
