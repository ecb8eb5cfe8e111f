#pragma once

#include "platform/scene/Component.hpp"

class Slider;
class Text;

/// Remembers the value of its object's slider between runs, and shows it as a number.
class SliderManager : public Component {
public:
    std::string key;
    Ref<Text> text;
    float defaultValue = 0;
    float displayMultiplier = 0;
    /// A `0` is a digit that always shows and a `#` one that may be left out; any text may stand around them.
    std::string formatString = "0.00";

    void OnValueChanged(float value);
    void SetToDefaultValue();

    void HandleCreated() override;
    void HandleStarted() override;

private:
    Ref<Slider> slider;
};
