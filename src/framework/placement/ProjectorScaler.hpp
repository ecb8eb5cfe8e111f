#pragma once

#include "platform/scene/Component.hpp"

class Projector;

namespace DrelkAssets::Utilities {

/// Makes the picture of its object's projector grow and shrink with the object.
class ProjectorScaler : public Component {
public:
    void HandleCreated() override;
    void HandleLateFrame() override;

private:
    Ref<Projector> projector;
    float defaultFov = 0;
    float defaultOrthographicSize = 0;
    float defaultScale = 1;
};

}  // namespace DrelkAssets::Utilities
