#pragma once

#include "platform/scene/Component.hpp"

namespace SampleScenes {

/// Opens a gate with a timeline as the scene starts, played by the `Director` on its own object: one clip that slides
/// the gate from where it stands closed to where it stands open, and then bakes the navigation mesh again, so that
/// agents walk where it has opened the way.
class Gatekeeper final : public Component {
public:
    Ref<SceneObject> gate;
    Vector3 closed{};
    Vector3 open{};
    /// Seconds after the start.
    float opensAt = 0;
    float openingSeconds = 1;

    void HandleStarted() override;
};

}  // namespace SampleScenes
