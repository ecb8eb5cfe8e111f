#pragma once

#include "framework/helpers/ZoneListener.hpp"
#include "framework/utilities/PhysicsUtilities.hpp"
#include "kit/damage/IDamageable.hpp"
#include "platform/scene/SceneObject.hpp"

#include <vector>

namespace DrelkAssets::DamageableSystem {

/// Hurts whatever `T` enters one of its trigger volumes, with plain damage. A game derives one for each kind of
/// hazard and says in `MeetsCondition` which targets it spares.
template <class T>
class DamageableDamager : public Component {
public:
    float damage = 0;
    bool isCritical = false;
    std::vector<Ref<ZoneEnterListener>> damageTriggerEnterListeners;

    float Damage() const { return damage; }
    void SetDamage(float value) { damage = value; }
    /// A switch of its own, apart from the component's: while off, nothing that enters is hurt. It hides the
    /// component's `IsEnabled`, so `SetEnabled` does not show here: ask `Component::IsEnabled()` for that one.
    bool IsEnabled() const { return isEnabled_; }
    void SetIsEnabled(bool isEnabled) { isEnabled_ = isEnabled; }

    void HandleCreated() override {
        for (const Ref<ZoneEnterListener>& listener : damageTriggerEnterListeners) {
            listener->ZoneEvent.Add(*this, &DamageableDamager::OnDamageTriggerEnterEventHandler);
        }
    }

    void HandleDestroyed() override {
        for (const Ref<ZoneEnterListener>& listener : damageTriggerEnterListeners) {
            if (listener) {
                listener->ZoneEvent.Remove(*this, &DamageableDamager::OnDamageTriggerEnterEventHandler);
            }
        }
    }

    virtual void OnDamageTriggerEnterEventHandler(Collider& other) {
        if (!isEnabled_) {
            return;
        }
        T* target = Utilities::PhysicsUtilities::GetMainSceneObject(other).template Find<T>();
        if (target && MeetsCondition(*target)) {
            target->Damage(damage, isCritical);
        }
    }

    virtual bool MeetsCondition(T& /*damageable*/) { return true; }

protected:
    DamageableDamager() = default;

private:
    bool isEnabled_ = true;
};

}  // namespace DrelkAssets::DamageableSystem
