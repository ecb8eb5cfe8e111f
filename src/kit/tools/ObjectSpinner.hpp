#pragma once

#include "platform/scene/Component.hpp"

namespace Kit {

/// Turns its object at a steady rate, about its own axes or the world's.
class ObjectSpinner : public Component {
public:
    /// Degrees a second about each axis.
    Vector3 rotation{0, 0, 0};
    /// Keeps turning while the game is paused.
    bool useUnscaledTime = false;
    ::Space space = ::Space::Self;

    Vector3 Rotation() const { return rotation; }
    void SetRotation(Vector3 degreesPerSecond) { rotation = degreesPerSecond; }
    bool UseUnscaledTime() const { return useUnscaledTime; }
    void SetUseUnscaledTime(bool unscaled) { useUnscaledTime = unscaled; }
    ::Space Space() const { return space; }
    void SetSpace(::Space newSpace) { space = newSpace; }

protected:
    void HandleFrame() override;
};

}  // namespace Kit
