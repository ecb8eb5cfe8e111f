#pragma once

#include "kit/damage/IFreezable.hpp"
#include "platform/scene/Component.hpp"

namespace Kit {

/// Passes on when the freezable that the scene names starts and stops freezing.
class FreezableListener : public Component {
public:
    Ref<DrelkAssets::DamageableSystem::IFreezable> freezable;
    Event<> onFreezingStarted;
    Event<> onFreezingFinished;

    void HandleCreated() override;
    void HandleDestroyed() override;
};

}  // namespace Kit
