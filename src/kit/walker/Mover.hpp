#pragma once

#include "platform/physics/Physics.hpp"
#include "platform/scene/Component.hpp"

class NavMeshAgent;
class RigidBody;

namespace TamskAssets::Movement {

/// A toolbox for moving a character in 3D: by shifting its transform, by a velocity of its rigid body that follows the
/// slope underfoot, towards a destination a step at a time, or along a navigation-mesh path that the agent finds but
/// does not walk itself. It feels the ground and the slopes below the character with boxes cast down from its middle.
class Mover : public Component {
public:
    /// The character's footprint: x and z size the probing boxes.
    Vector3 movingBodySize{1};
    /// A point at the character's feet; the probes reach down to it and then by their offsets. None puts the feet at
    /// the character's own position.
    Ref<SceneObject> groundReferencePoint;
    float groundCheckOffset = 0.4f;
    int groundLayer = Physics::kAllLayers;
    float slopeCheckOffset = 0.4f;
    /// The steepest walkable slope, in degrees; 0 or less ignores slopes.
    float maxSlopeLimit = 0;
    int slopesLayer = 0;
    /// Tilts the character with the slope it stands on.
    bool setGraphicRotationOnSlope = false;
    bool useCustomeGravity = false;
    Vector3 customeGravity{0, -9.81f, 0};
    float stoppingDistance = 0.5f;

    /// What the last slope probe met; nothing, with no normal, when it met nothing.
    RaycastHit slopeHit;
    /// The rigid body's rotation at its last move.
    Quaternion orientation;

    bool UseCustomeGravity() const { return useCustomeGravity; }
    void SetUseCustomeGravity(bool use) { useCustomeGravity = use; }
    Vector3 CustomeGravity() const { return customeGravity; }
    void SetCustomeGravity(Vector3 gravity) { customeGravity = gravity; }
    /// The last slope measured, in degrees from level; 0 when no slope was found.
    float AngleWithWahtsUnder() const { return angleWithWhatsUnder; }
    /// The level direction across the last walkable slope, or zero off one.
    Vector3 SlopeEulerAngles() const { return slopeEulerAngles_; }
    /// The last shift or velocity given.
    Vector3 CurrentMotion() const { return currentMotion_; }
    bool IsOnSlope() const { return isOnSlope_; }
    bool IsGrounded() const { return isGrounded_; }

    /// Shifts the transform by `motion`.
    virtual void Move(SceneObject& movingBody, Vector3 motion);
    /// Gives the body `velocity` along the walkable slope underfoot. Under the platform's gravity the body keeps the
    /// vertical speed that it has; under the mover's own, that gravity pulls it only while nothing is underfoot.
    virtual void Move(RigidBody& rigidbody, Vector3 velocity);
    /// Shifts the transform towards `destination` by at most `maxDistanceDelta`.
    virtual void Move(SceneObject& movingBody, Vector3 destination, float maxDistanceDelta);
    /// Sets the body off towards `destination`, at a velocity of at most `maxDistanceDelta`.
    virtual void Move(RigidBody& rigidbody, Vector3 destination, float maxDistanceDelta);
    /// Lets the agent walk there by itself.
    virtual void Move(NavMeshAgent& agent, Vector3 destination);
    /// Steps the agent's transform along its path by at most `maxDistanceDelta`, turning it by at most `maxAngleData`
    /// radians when asked.
    virtual void Move(NavMeshAgent& agent, Vector3 destination, float maxDistanceDelta, float maxAngleData,
                      bool updateRotation);
    /// Drives the body along the agent's path at `maxDistanceDelta`, slowing only on the last stretch within the
    /// stopping distance, and turns it by at most `maxAngleData` degrees when asked.
    virtual void Move(NavMeshAgent& agent, RigidBody& rigidbody, Vector3 destination, float maxDistanceDelta,
                      float maxAngleData, bool updateRotation);
    /// Turns the forward axis towards `direction` by at most `maxAngleDelta` radians.
    virtual void RotateTo(SceneObject& rotatingBody, Vector3 direction, float maxAngleDelta);
    /// Turns the body to face `direction` by at most `maxAngleDelta` degrees, in the next physics step.
    virtual void RotateTo(RigidBody& rigidbody, Vector3 direction, float maxAngleDelta);

    /// Whether ground lies underfoot.
    bool IsOnGround(Quaternion rotation);
    /// Whether a slope lies underfoot; what was met is kept in `slopeHit`.
    bool IsOnSlopeSurface(Quaternion rotation);
    /// Whether the slope underfoot is steeper than flat but no steeper than `maxSlopeLimit`.
    bool IsSlopeValid(Quaternion rotation);
    /// On a walkable slope, lays `motion` along the slope at the length it had.
    void FixMotionBySlope(Quaternion rotation, Vector3& motion);
    /// Like the stepping move of the agent's transform, except that the character goes where it faces and turns that
    /// way by at most `maxAngleData` radians a step, as a chair on wheels does.
    void WheelchairMove(NavMeshAgent& agent, Vector3 destination, float maxDistanceDelta, float maxAngleData,
                        bool updateRotation);

    /// Within the larger of `stoppingDistance` and `stoppingDst`.
    bool HasRaeched(Vector3 currentPos, Vector3 destination, float stoppingDst) const;
    bool HasRaeched(Vector3 destination, float stoppingDst) const;
    /// Within `stoppingDistance`.
    bool HasRaeched(Vector3 currentPos, Vector3 destination) const;
    bool HasRaeched(Vector3 destination) const;

private:
    /// How far the character stands above its feet.
    float FeetDepth() const;
    std::optional<RaycastHit> CastDown(Quaternion rotation, float above, float reach, int layerMask) const;
    /// Takes the agent's path over from it, so that its object moves only as the mover says.
    static void TakeOverFrom(NavMeshAgent& agent, Vector3 destination);

    float angleWithWhatsUnder = 0;
    Vector3 slopeEulerAngles_;
    Vector3 currentMotion_;
    bool isOnSlope_ = false;
    bool isGrounded_ = false;
};

}  // namespace TamskAssets::Movement
