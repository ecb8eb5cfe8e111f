#pragma once

#include "framework/pools/PooledComponent.hpp"
#include "framework/utilities/ISceneObject.hpp"
#include "platform/core/AnimationCurve.hpp"
#include "platform/core/Routine.hpp"

class Animator;
class ClipPlayer;
class Collider;

namespace DrelkAssets::PickupSystem {

/// Anything that collects pickups.
class IPickupper {
public:
    virtual ~IPickupper() = default;
};

/// The pooled look of a pickup, which may come with an animation of its own.
class PickupGraphics : public PooledComponent {
public:
    /// Optional.
    Ref<ClipPlayer> animation;

    /// Called on the template: an active instance, its animation playing only when `animate`, turned as the template
    /// is.
    PickupGraphics& Create(bool animate);
};

/// A collectable that pops out of a point, hops to a spot nearby and waits there to be collected, or for its time to
/// run out. What collecting it is worth is up to whoever listens to `PickedUp`.
class Pickup : public PooledComponent, public ISceneObject {
public:
    Event<Pickup&> BeingPickedUp;
    Event<Pickup&> PickedUp;

    /// How collectors notice it; on only while it neither hops nor flies into one.
    Ref<Collider> triggerCollider;
    /// The hop's height over its time from 0 to 1, in `maxHeight`s.
    AnimationCurve heightCurve;
    float maxHeight = 1;
    float dropDuration = 0.5f;
    bool hasTimeout = false;
    float timeout = 10;
    Ref<PickupGraphics> graphics;

    Collider* TriggerCollider() const { return triggerCollider.Get(); }
    float DropDuration() const { return dropDuration; }
    bool HasTimeout() const { return hasTimeout; }
    void SetHasTimeout(bool value) { hasTimeout = value; }
    PickupGraphics* Graphics() const { return graphics.Get(); }
    /// How many times it has been taken from its pool: a flight that began in one use ends with it.
    int Uses() const { return uses_; }

    SceneObject& GetSceneObject() const override { return Object(); }

    virtual bool IsDropping() const { return _isDropping; }
    virtual void SetIsDropping(bool value);
    virtual bool IsBeingAbsorbed() const { return _isBeingAbsorbed; }
    virtual void SetIsBeingAbsorbed(bool value);

    /// Called on the template: an instance that hops out of `startPosition` to a spot within 1 of it.
    virtual Pickup& Create(const SceneObject& startPosition);
    /// The same, for action lists.
    virtual void Create_Void(const SceneObject& startPosition);
    /// Called on the template: an instance that hops out of `startPosition` to a spot `radius` away.
    virtual Pickup& Create(Vector3 startPosition, float radius);

    void HandleCreated() override;
    void HandleFrame() override;

    /// Hops to a random spot `radius` away, out of the collectors' reach until it lands.
    virtual void Drop(float radius);

    /// Starts its flight into `pickupper`, unless it refuses or has begun to fade.
    bool TryAbsorb(IPickupper& pickupper);
    /// Goes back to its pool, then tells that it was collected.
    virtual void OnPickedUp(IPickupper& pickupper);

protected:
    /// Whether it lets `pickupper` take it.
    virtual bool TryAbsorb_Internal(IPickupper& pickupper);

    Ref<Animator> animator;
    /// Seconds since it was created, counted while it may time out.
    float timer = 0;
    bool isDeactivating = false;

private:
    Routine Hop(float radius);
    void SetTriggerOn(bool isOn);

    bool _isDropping = false;
    bool _isBeingAbsorbed = false;
    int uses_ = 0;
    RoutineHandle hop_;
};

}  // namespace DrelkAssets::PickupSystem
