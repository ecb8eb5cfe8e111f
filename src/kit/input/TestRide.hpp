#pragma once

#include "platform/scene/Component.hpp"

namespace Kit {

class InputProvider;

/// Drives its object about by the joystick, along its own axes: a quick way to try the joystick in a scene.
class TestRide : public Component {
public:
    float Speed = 5;
    Ref<InputProvider> inputProvider;
    Vector3 MovementDirection{0, 0, 0};

protected:
    void HandleStarted() override;
    void HandleFrame() override;

private:
    void OnTouch(bool touching);
    void OnDrag(Vector3 direction, float strength);
};

}  // namespace Kit
