/*
 * Ties an object's active state to its pool. `Take` fetches an instance, and `TakeUnder` and
 * `TakeAt` add the parent and the pose; `HandleDisabled` leads back through `DestroyedEvent`.
 */
#include "framework/pools/PooledComponent.hpp"

void PooledComponent::PreLoad() {
    Pool::GetPool(*this);
}

void PooledComponent::PreLoad(int count) {
    Pool::GetPool(*this, count);
}

void PooledComponent::HandleDisabled() {
    // This also runs when only a parent was deactivated and the object itself still counts as
    // active. Switching it off lets the check below return it; otherwise it stays in use.
    if (disableOnParentDisable) {
        Object().SetActive(false);
    }
    if (!Object().IsActiveSelf()) {
        ReturnToPool();
    }
}

void PooledComponent::ReturnToPool() {
    // Empty on the template itself, since `GrowPool` sets it on the copies.
    if (DestroyedEvent) {
        DestroyedEvent();
    }
}

PooledComponent& PooledComponent::Take(bool enable) {
    auto& instance = Pool::GetPool(*this).Get<PooledComponent>();
    if (enable) {
        instance.Object().SetActive(true);
    }
    return instance;
}

PooledComponent& PooledComponent::TakeUnder(SceneObject* parent, bool enable) {
    // With `enable`, activation comes before the new parent and pose are set.
    PooledComponent& instance = Take(enable);
    instance.Object().SetParent(parent, Keep::LocalPose);
    return instance;
}

PooledComponent& PooledComponent::TakeAt(SceneObject* parent, Vector3 position, Quaternion rotation, bool enable) {
    PooledComponent& instance = TakeUnder(parent, enable);
    instance.Object().SetLocalPosition(position);
    instance.Object().SetLocalRotation(rotation);
    return instance;
}
