#pragma once

#include "platform/scene/Component.hpp"

/// Asks for the permission to notify, once in a run.
class StartupScene_Notification : public Component {
public:
    float delayToAskNotif = 1.5f;

    void AskForNotif();

private:
    static inline RunState<bool> _hasDoneOnce;
};
