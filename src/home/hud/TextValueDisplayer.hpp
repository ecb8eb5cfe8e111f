#pragma once

#include "platform/scene/Component.hpp"

class GlobalValueScriptable;
class Text;

/// A number that counts from one value to another.
class TextValueDisplayer : public Component {
public:
    Ref<GlobalValueScriptable> globalValueSo;
    Ref<Text> valueText;
    float delayToStart = 1;
    float showDuration = 1;

    void RefreshText(int value);
    /// `extraString` follows the number from now on.
    void ShowChange(int startValue, int endValue, std::string extraString = {});

    void HandleDisabled() override { StopCounting(); }

protected:
    virtual std::string StringToShow(int value) const { return std::to_string(value) + _extraString; }

    std::string _extraString;

private:
    Routine Count(int startValue, int endValue);
    void StopCounting();

    RoutineHandle count_;
    int currentValue = 0;
};
