#pragma once

#include <vector>

#include "Binding.h"
#include "Component.h"
#include "Event.h"
#include "TypeBuilder.h"

namespace wt {

// A value picked between minValue and maxValue (volume, sensitivity). Changing the
// value through SetValue runs the change bindings with the new value as their argument.
class Slider : public Component {
public:
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    std::vector<Binding> onValueChanged;
    // For code listeners; raised after the authored bindings.
    Event<float> onValueChangedEvent;

    static void Describe(TypeBuilder<Slider>& t);

    // Always within the range, even after the range moved.
    float value() const { return Fit(value_); }
    // The value as a fraction of the range, for drawing the handle.
    float normalizedValue() const;

    void SetValue(float value);
    void SetValueWithoutNotify(float value) { value_ = Fit(value); }

    void Awake() override { value_ = Fit(value_); }

private:
    float Fit(float value) const;
    void Notify();

    float value_ = 0;
};

} // namespace wt
