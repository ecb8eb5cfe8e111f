#pragma once

#include "platform/scene/Component.hpp"

/// Starts the online-services core once a run.
class OnlineServicesInitializer : public Component {
public:
    static void AddToScene();

    void HandleStarted() override;
};
