/*
 * Each frame the handler that matches the mode calls Follow, which works out the goal afresh from
 * the target and moves part of the way there. The two velocities carry the easing from one frame
 * to the next.
 */
#include "kit/tools/ObjectFollower.hpp"

#include "kit/tools/QuaternionUtil.hpp"

namespace Kit {

ObjectFollower& ObjectFollower::Create(Ref<SceneObject> newTarget) {
    auto& follower = Get<ObjectFollower>(true);
    follower.SetTarget(std::move(newTarget));
    return follower;
}

Vector3 ObjectFollower::GoalPosition() const {
    const Vector3 offset = properties.PositionOffset();
    if (properties.PositionSpace() == ::Space::Self) {
        return target->Position() + target->Right() * offset.x + target->Up() * offset.y + target->Forward() * offset.z;
    }
    return target->Position() + offset;
}

Quaternion ObjectFollower::GoalRotation() const {
    const Quaternion turn = Math::Euler(properties.Rotation());
    // The target's rotation stands on the left, so the turn is made about the target's own axes.
    return properties.RotationSpace() == ::Space::Self ? target->Rotation() * turn : turn;
}

void ObjectFollower::HandleFrame() {
    if (mode == ModeEnum::update) {
        Follow();
    }
}

void ObjectFollower::HandleLateFrame() {
    if (mode == ModeEnum::lateUpdate) {
        Follow();
    }
}

void ObjectFollower::Follow() {
    // This check must come first, as GoalPosition and GoalRotation use the target without checking
    // it.
    if (!target) {
        return;
    }
    const float delta = Time::RealDelta();
    SceneObject& self = Object();
    self.SetPosition(Math::SmoothDamp(self.Position(), GoalPosition(), positionVelocity, smoothTime, delta));
    self.SetRotation(QuaternionUtil::SmoothDamp(self.Rotation(), GoalRotation(), rotationVelocity, smoothTime, delta));
}

}  // namespace Kit
