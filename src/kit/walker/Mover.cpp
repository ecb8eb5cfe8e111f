/*
 * Turns wishes to move into transform shifts, body velocities or steps along an agent's path. The
 * overloads that take a destination reduce it to a step or velocity and hand that to the two basic
 * moves, which record it as the current motion. The velocity move also probes the slope below, and
 * the results stay in members that later turns read, so it has to run before the turn that goes
 * with it. The stepping agent moves first stop the agent from moving its object and finally tell
 * it where the object went.
 */
#include "kit/walker/Mover.hpp"

#include "platform/navigation/NavMeshAgent.hpp"
#include "platform/physics/RigidBody.hpp"

namespace TamskAssets::Movement {

namespace {

/// The probing box is this thick, and starts this far above the character's position for each probe.
constexpr float kProbeHalfHeight = 0.1f;
constexpr float kGroundProbeAbove = 0.3f;
constexpr float kSlopeProbeAbove = 0.5f;
/// Slopes of this many degrees or less are flat.
constexpr float kFlatSlope = 3;
/// A step shorter than this, squared, is no step and turns nothing.
constexpr float kLeastSquaredStep = 1e-10f;
/// How much a wheelchair's step may change its length while it turns.
constexpr float kWheelchairLengthChange = 100;

Vector3 Level(Vector3 vector) {
    return {vector.x, 0, vector.z};
}

}  // namespace

// Added to each probe's reach, so that a character whose origin is at its waist still feels the
// ground at its feet.
float Mover::FeetDepth() const {
    const Vector3 position = Object().Position();
    return groundReferencePoint ? position.y - groundReferencePoint->Position().y : 0;
}

std::optional<RaycastHit> Mover::CastDown(Quaternion rotation, float above, float reach, int layerMask) const {
    const Vector3 halfExtents{movingBodySize.x * 0.5f, kProbeHalfHeight, movingBodySize.z * 0.5f};
    const Vector3 center = Object().Position() + Math::kUp * above;
    return Physics::BoxCast(center, halfExtents, -Math::kUp, rotation, reach + FeetDepth(), layerMask);
}

bool Mover::IsOnGround(Quaternion rotation) {
    isGrounded_ = CastDown(rotation, kGroundProbeAbove, groundCheckOffset, groundLayer).has_value();
    return isGrounded_;
}

bool Mover::IsOnSlopeSurface(Quaternion rotation) {
    const auto hit = CastDown(rotation, kSlopeProbeAbove, slopeCheckOffset, slopesLayer);
    // A miss clears the old hit, so a normal from an earlier slope cannot linger.
    slopeHit = hit.value_or(RaycastHit());
    return hit.has_value();
}

bool Mover::IsSlopeValid(Quaternion rotation) {
    if (IsOnSlopeSurface(rotation)) {
        angleWithWhatsUnder = Math::Angle(Math::kUp, slopeHit.normal);
        // With a limit of 45, a 30 degree surface counts as a slope, while 3 and 60 do not. The
        // measured angle is kept even then, and the velocity move uses it to tell too steep from
        // flat.
        isOnSlope_ = angleWithWhatsUnder > kFlatSlope && angleWithWhatsUnder <= maxSlopeLimit;
    } else {
        angleWithWhatsUnder = 0;
        isOnSlope_ = false;
    }
    return isOnSlope_;
}

void Mover::FixMotionBySlope(Quaternion rotation, Vector3& motion) {
    if (IsSlopeValid(rotation)) {
        const float length = glm::length(motion);
        // Projection shortens the motion, so its length is put back. A speed of 4 straight up a 30
        // degree slope would otherwise drop to about 3.46.
        motion = Math::Normalized(Math::ProjectOnPlane(motion, slopeHit.normal)) * length;
    }
}

void Mover::Move(SceneObject& movingBody, Vector3 motion) {
    currentMotion_ = motion;
    movingBody.SetPosition(movingBody.Position() + motion);
}

void Mover::Move(RigidBody& rigidbody, Vector3 velocity) {
    orientation = rigidbody.Rotation();
    rigidbody.useGravity = !useCustomeGravity;
    if (!useCustomeGravity) {
        // The caller's vertical speed is replaced by the body's own; otherwise each call would
        // wipe out the fall that gravity has built up.
        velocity.y = rigidbody.Velocity().y;
    }
    // A slope too steep to walk is neither ground nor level, and gets no gravity of ours either.
    if (useCustomeGravity && !IsOnGround(orientation) && !IsSlopeValid(orientation) &&
        angleWithWhatsUnder < kFlatSlope) {
        rigidbody.AddForce(customeGravity, ForceMode::Acceleration);
    }
    if (maxSlopeLimit > 0) {
        // This also refreshes the slope flag and the hit that the next line reads, so it must come
        // first.
        FixMotionBySlope(orientation, velocity);
        // Level and across the slope: the normal crossed with up.
        slopeEulerAngles_ = isOnSlope_ ? Vector3(-slopeHit.normal.z, 0, slopeHit.normal.x) : Vector3(0);
    }
    rigidbody.SetVelocity(velocity);
    currentMotion_ = velocity;
}

void Mover::Move(SceneObject& movingBody, Vector3 destination, float maxDistanceDelta) {
    // From 5 units away with a limit of 0.2 this shifts by 0.2; from 0.1 away it lands exactly on
    // the destination.
    Move(movingBody, Math::ClampLength(destination - movingBody.Position(), maxDistanceDelta));
}

void Mover::Move(RigidBody& rigidbody, Vector3 destination, float maxDistanceDelta) {
    // The clamped offset serves as a velocity, so the body slows as it nears: 0.3 units away, it
    // moves at no more than 0.3.
    Move(rigidbody, Math::ClampLength(destination - rigidbody.Position(), maxDistanceDelta));
}

void Mover::Move(NavMeshAgent& agent, Vector3 destination) {
    if (!agent.UpdatePosition()) {
        agent.SetUpdatePosition(true);
        agent.SetUpdateRotation(true);
    }
    agent.SetDestination(destination);
}

void Mover::TakeOverFrom(NavMeshAgent& agent, Vector3 destination) {
    if (agent.UpdatePosition()) {
        agent.SetUpdatePosition(false);
        agent.SetUpdateRotation(false);
    }
    agent.SetDestination(destination);
}

void Mover::Move(NavMeshAgent& agent, Vector3 destination, float maxDistanceDelta, float maxAngleData,
                 bool updateRotation) {
    TakeOverFrom(agent, destination);
    SceneObject& body = agent.Object();
    const Vector3 step = Math::ClampLength(agent.SteeringTarget() - body.Position(), maxDistanceDelta);
    Move(body, step);
    // A step of almost no length has no dependable direction to turn to.
    if (updateRotation && glm::dot(step, step) >= kLeastSquaredStep) {
        Vector3 heading = Math::Normalized(step);
        heading.y = 0;
        RotateTo(body, heading, maxAngleData);
    }
    // The agent no longer moves its object, so without this its own idea of its position would
    // drift away from the real one.
    agent.SetNextPosition(body.Position());
}

void Mover::Move(NavMeshAgent& agent, RigidBody& rigidbody, Vector3 destination, float maxDistanceDelta,
                 float maxAngleData, bool updateRotation) {
    TakeOverFrom(agent, destination);
    const Vector3 position = rigidbody.Position();
    const Vector3 direction = Math::Normalized(agent.SteeringTarget() - position);
    const float distance = glm::distance(position, destination);
    // The distance is measured straight to the destination, though the direction leads to the next
    // steering point. With a stopping distance of 0.5 and a limit of 3, the speed is 3 at 0.6
    // units away and 0.4 at 0.4 units.
    const float speed = distance < stoppingDistance && distance < maxDistanceDelta ? distance : maxDistanceDelta;
    Move(rigidbody, direction * speed);
    if (updateRotation) {
        // The move above has just stored the velocity as fitted to the slope; its level part gives
        // the heading.
        RotateTo(rigidbody, Math::Normalized(Level(currentMotion_)), maxAngleData);
    }
    agent.SetNextPosition(rigidbody.Object().Position());
}

void Mover::WheelchairMove(NavMeshAgent& agent, Vector3 destination, float maxDistanceDelta, float maxAngleData,
                           bool updateRotation) {
    TakeOverFrom(agent, destination);
    SceneObject& body = agent.Object();
    const Vector3 wanted = agent.SteeringTarget() - body.Position();
    // The forward axis has length 1, so the large length allowance lets the result take on the
    // length of the way still to go. Without it, the step could not shrink near the target.
    const Vector3 turned =
        Math::RotateTowards(body.Forward(), wanted, maxAngleData * Math::kRadiansToDegrees, kWheelchairLengthChange);
    const Vector3 step = Math::ClampLength(turned, maxDistanceDelta);
    Move(body, step);
    if (updateRotation && glm::dot(step, step) >= kLeastSquaredStep) {
        RotateTo(body, Math::Normalized(step), maxAngleData);
    }
    agent.SetNextPosition(body.Position());
}

void Mover::RotateTo(SceneObject& rotatingBody, Vector3 direction, float maxAngleDelta) {
    const float maxDegrees = maxAngleDelta * Math::kRadiansToDegrees;
    rotatingBody.SetForward(Math::RotateTowards(rotatingBody.Forward(), direction, maxDegrees, 0));
    if (setGraphicRotationOnSlope && isOnSlope_) {
        rotatingBody.SetRight(Math::RotateTowards(rotatingBody.Right(), slopeEulerAngles_, maxDegrees, 0));
    }
}

void Mover::RotateTo(RigidBody& rigidbody, Vector3 direction, float maxAngleDelta) {
    if (setGraphicRotationOnSlope && isOnSlope_) {
        // Laying the heading in the slope's plane makes the body pitch with the surface instead of
        // staying upright.
        direction = Math::ProjectOnPlane(direction, slopeHit.normal);
    }
    const Quaternion current = rigidbody.Rotation();
    const Quaternion facing = Math::LookRotation(direction, Math::kUp, current);
    rigidbody.MoveRotation(Math::RotateTowards(current, facing, maxAngleDelta));
}

bool Mover::HasRaeched(Vector3 currentPos, Vector3 destination, float stoppingDst) const {
    // The argument can only widen the range: with a field of 0.5, passing 0.2 still accepts 0.5.
    return glm::distance(currentPos, destination) <= std::max(stoppingDistance, stoppingDst);
}

bool Mover::HasRaeched(Vector3 destination, float stoppingDst) const {
    return HasRaeched(Object().Position(), destination, stoppingDst);
}

bool Mover::HasRaeched(Vector3 currentPos, Vector3 destination) const {
    return glm::distance(currentPos, destination) <= stoppingDistance;
}

bool Mover::HasRaeched(Vector3 destination) const {
    return HasRaeched(Object().Position(), destination);
}

}  // namespace TamskAssets::Movement
