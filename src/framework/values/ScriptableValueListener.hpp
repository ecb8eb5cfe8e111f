#pragma once

#include "framework/values/ScriptableValue.hpp"
#include "platform/scene/Component.hpp"

namespace Zyr::ScriptableValue {

/// Runs an action list with a value asset's value: once at the start, so that the scene is in step, and on every write.
template <class TScriptable, class T>
class ScriptableValueListener : public Component {
public:
    Ref<TScriptable> scriptableValue;
    Event<const T&> onValue;

    void HandleCreated() override {
        scriptableValue->ValueChanged.Add(*this, &ScriptableValueListener::ValueChangedEventHandler);
    }

    void HandleStarted() override { ValueChangedEventHandler(scriptableValue->Value()); }

protected:
    virtual void ValueChangedEventHandler(const T& value) { onValue.Raise(value); }
};

class ScriptableBoolListener : public ScriptableValueListener<ScriptableBool, bool> {
public:
    Event<bool> onNotValue;
    Event<> onTrue;
    Event<> onFalse;

protected:
    void ValueChangedEventHandler(const bool& value) override {
        // A copy, for the first action may write the asset again.
        const bool isTrue = value;
        ScriptableValueListener::ValueChangedEventHandler(isTrue);
        onNotValue.Raise(!isTrue);
        (isTrue ? onTrue : onFalse).Raise();
    }
};

}  // namespace Zyr::ScriptableValue
