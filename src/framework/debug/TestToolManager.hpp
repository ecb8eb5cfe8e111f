#pragma once

#include "platform/scene/Component.hpp"

/// Tells its scene whether this is a test build, so that the controls meant for testers can switch themselves off.
class TestToolManager : public Component {
public:
    static constexpr bool IsTestMode = false;

    Event<bool> onTestMode;
    Event<bool> onNotTestMode;
    Event<> onTestModeEnabled;
    Event<> onTestModeDisabled;

    void HandleCreated() override {
        onTestMode.Raise(IsTestMode);
        onNotTestMode.Raise(!IsTestMode);
        (IsTestMode ? onTestModeEnabled : onTestModeDisabled).Raise();
    }
};
