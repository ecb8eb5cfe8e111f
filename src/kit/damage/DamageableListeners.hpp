#pragma once

#include "kit/damage/IBurnable.hpp"
#include "kit/damage/IDamageable.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/SceneObject.hpp"

namespace DrelkAssets::DamageableSystem {

/// Passes the news of the `T` on its own object to what the scene wires: every change of health, every hit with what
/// it took, and each death. It listens for as long as it lives.
template <class T>
class DamageableListener : public Component {
public:
    Event<> onHealthChanged;
    Event<float> onDamaged;
    Event<> onDied;
    Ref<T> damageable;

    void HandleCreated() override {
        T& found = Object().template Get<T>();
        damageable = found;
        found.HealthChanged().Add(*this, [this] { onHealthChanged.Raise(); });
        found.Damaged().Add(*this, [this](IDamageable&, float damage, bool) { onDamaged.Raise(damage); });
        found.Died().Add(*this, [this] { onDied.Raise(); });
    }
};

/// Listens to any damageable.
class DamageableListenerBase : public DamageableListener<IDamageable> {};

/// Listens to a damageable that can be healed, and also passes on every heal with its amount.
class HealableListener : public DamageableListener<IHealable> {
public:
    Event<float> onHealed;

    void HandleCreated() override;
};

/// Passes on when the burnable that the scene names starts and stops burning.
class BurnableListener : public Component {
public:
    Ref<IBurnable> burnable;
    Event<> onBurningStarted;
    Event<> onBurningFinished;

    void HandleCreated() override;
    void HandleDestroyed() override;
};

}  // namespace DrelkAssets::DamageableSystem
