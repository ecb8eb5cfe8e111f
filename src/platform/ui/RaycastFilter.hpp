#pragma once

#include "platform/core/Math.hpp"

class Camera;

/// A component that can let the pointer through the graphics of its object and of that object's descendants. Its reach
/// ends at a canvas that overrides sorting.
class IRaycastFilter {
public:
    /// Whether they catch the pointer at this point. An overlay canvas has no camera.
    virtual bool IsRaycastLocationValid(Vector2 screenPoint, const Camera* eventCamera) = 0;

protected:
    ~IRaycastFilter() = default;
};
