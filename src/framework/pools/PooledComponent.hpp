#pragma once

#include "framework/pools/Pool.hpp"

/// The base of everything that is reused rather than destroyed. Call `Get` on the template to take an instance;
/// deactivate the instance to give it back.
class PooledComponent : public Component {
public:
    /// How many instances a new pool makes, and how many it adds whenever it runs out.
    int initialPoolSize = 1;
    /// Marks the pool as one that `Pool::CleanPool` drops.
    bool OneTimeUse = false;
    /// Whether the instance also goes back when a parent is deactivated.
    bool disableOnParentDisable = true;
    /// The way back to the pool, which sets it. It runs when the instance becomes inactive.
    Action DestroyedEvent;

    int InitialPoolSize() const { return initialPoolSize; }
    bool DisableOnParentDisable() const { return disableOnParentDisable; }
    void SetDisableOnParentDisable(bool isOn) { disableOnParentDisable = isOn; }

    /// An instance with the parent and the pose that it last had.
    template <class T>
    T& Get(bool enable = true) {
        return Pool::As<T>(Take(enable));
    }

    /// An active instance under `parent`; `resetTransform` clears its local position and rotation.
    template <class T>
    T& Get(SceneObject* parent, bool resetTransform) {
        return Pool::As<T>(resetTransform ? TakeAt(parent, {}, {}, true) : TakeUnder(parent, true));
    }

    template <class T>
    T& Get(SceneObject* parent, Vector3 relativePosition, Quaternion relativeRotation, bool enable = true) {
        return Pool::As<T>(TakeAt(parent, relativePosition, relativeRotation, enable));
    }

    /// Called once on every new instance.
    virtual void ObjectInitiated() {}
    /// Makes the pool, if there is none yet.
    virtual void PreLoad();
    virtual void PreLoad(int count);

    void HandleDisabled() override;

protected:
    void ReturnToPool();

private:
    PooledComponent& Take(bool enable);
    PooledComponent& TakeUnder(SceneObject* parent, bool enable);
    PooledComponent& TakeAt(SceneObject* parent, Vector3 position, Quaternion rotation, bool enable);
};
