#pragma once

#include "platform/core/Event.hpp"
#include "platform/scene/Component.hpp"

namespace Kit {

/// An invisible joystick: where the finger goes down becomes the centre, and the drag from there gives a direction on
/// the ground (screen right is world x, screen up is world z) and a strength. A drag begins only once the finger has
/// left a small circle round the centre.
class InputManager : public Component {
public:
    /// The smallest and largest drag radius, as shares of the shorter side of the screen.
    float _dragMin = 0.02f;
    float _dragMax = 0.1f;
    /// The centre follows a finger that pulls beyond the largest radius.
    bool _freeMove = false;
    /// The strength follows the drag's length; else it is always 1.
    bool _distanceSensitive = true;
    /// How quickly the centre follows, as a share a second.
    float _handleFollowSpeed = 5;

    Event<bool> OnTouchEvent;
    Event<Vector3, float> OnDragEvent;

    /// Screen pixels.
    Vector2 CenterPos() const { return centerPos_; }
    void SetCenterPos(Vector2 position) { centerPos_ = position; }
    Vector2 HandlePos() const { return handlePos_; }
    void SetHandlePos(Vector2 position) { handlePos_ = position; }
    bool IsDragging() const { return isDragging_; }
    void SetIsDragging(bool isDragging) { isDragging_ = isDragging; }

    /// In pixels, from the shares above when created.
    float _maxDragRadius = 0;
    float _minDragRadius = 0;
    Vector3 _worldDirection{0, 0, 0};
    bool _isTouching = false;

protected:
    void HandleCreated() override;
    void HandleFrame() override;

private:
    void Drag(Vector2 pointer);
    /// How far the drag reaches, from 0 at the centre to 1 at the largest radius.
    float Strength(float reach) const;

    Vector2 centerPos_{0, 0};
    Vector2 handlePos_{0, 0};
    bool isDragging_ = false;
};

}  // namespace Kit
