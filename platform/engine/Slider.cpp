/*
 * Holds a value that is refitted to the range at each read, so moving a bound shows at once but
 * notifies nobody. SetValue compares fitted values and notifies only when they differ.
 */
#include "Slider.h"

#include <algorithm>
#include <cmath>

namespace wt {

void Slider::Describe(TypeBuilder<Slider>& t) {
    t.Field("minValue", &Slider::minValue);
    t.Field("maxValue", &Slider::maxValue);
    t.Field("wholeNumbers", &Slider::wholeNumbers);
    t.Field("value", &Slider::value_);
    t.Field("onValueChanged", &Slider::onValueChanged);
    t.Method("SetValue", &Slider::SetValue);
}

// The bounds may come in either order. NaN becomes the lower one, since clamp would let it
// through.
float Slider::Fit(float value) const {
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    if (std::isnan(value)) value = low;
    value = std::clamp(value, low, high);
    return wholeNumbers ? std::round(value) : value;
}

float Slider::normalizedValue() const {
    if (maxValue == minValue) return 0;
    // Reversed bounds work too: from 10 to 0, a value of 8 gives 0.2.
    return (value() - minValue) / (maxValue - minValue);
}

void Slider::SetValue(float value) {
    const float fitted = Fit(value);
    if (fitted == this->value()) return;
    value_ = fitted;
    Notify();
}

void Slider::Notify() {
    // Copied first, so code listeners get this value even if a binding sets another.
    const float v = value_;
    // A whole-number slider passes a whole number, so it can drive int operations too.
    const nlohmann::json arg = wholeNumbers ? nlohmann::json(static_cast<int>(v)) : nlohmann::json(v);
    std::vector<Binding> snapshot = onValueChanged; // a call may edit the list
    for (const Binding& b : snapshot) b.Invoke(arg);
    onValueChangedEvent.Invoke(v);
}

} // namespace wt
