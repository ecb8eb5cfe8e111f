#pragma once

#include "platform/scene/Component.hpp"

class LocalizationParameters;

/// Runs the dots after "Loading", as the text's parameter "TEXT".
class LoadingTextAnimation : public Component {
public:
    Ref<LocalizationParameters> textParam;

    void HandleEnabled() override { RestartRoutine(dots_, RunDots()); }
    void HandleDisabled() override { dots_.Stop(); }

private:
    Routine RunDots();

    RoutineHandle dots_;
};
