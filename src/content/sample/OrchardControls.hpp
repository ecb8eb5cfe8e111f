#pragma once

#include "platform/scene/Component.hpp"

#include <optional>

class Camera;
class NavMeshAgent;
class RigidBody;

// How the player sees the orchard and plays in it.
namespace SampleScenes {

/// Keeps its object behind and above the target, easing after it, and looking a little ahead of it.
class FollowCamera final : public Component {
public:
    Ref<SceneObject> target;
    Vector3 offset{0, 10.5f, -7.5f};
    Vector3 lookAhead{0, 0, 2};
    float smoothTime = 0.35f;

    void HandleStarted() override;
    void HandleLateFrame() override;

private:
    Vector3 velocity_;
};

/// A finger that lifts where it came down sends the gardener there; one that drags pushes the ball the way it goes.
class OrchardTouch final : public Component {
public:
    Ref<NavMeshAgent> gardener;
    Ref<RigidBody> ball;
    /// Shown where the gardener is sent.
    Ref<SceneObject> goal;
    /// The fastest that a drag drives the ball, in units a second.
    float topSpeed = 7;

    void HandleFrame() override;

private:
    void Push(Vector3 fingerVelocity);
    void SendGardener(Vector3 point);

    /// The finger that came down first, which alone plays; the others rest on the screen until it lifts.
    std::optional<int> finger_;
    Vector2 downAt_{};
    std::optional<Vector3> lastPoint_;
    bool isDragging_ = false;
};

}  // namespace SampleScenes
