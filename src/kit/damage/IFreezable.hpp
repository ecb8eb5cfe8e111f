#pragma once

#include "platform/core/Event.hpp"

namespace DrelkAssets::DamageableSystem {

/// Something that an ice hit can freeze: it loses health over a while and, where it can be stunned, stands still.
class IFreezable {
public:
    virtual ~IFreezable() = default;

    virtual Event<>& FreezingStarted() = 0;
    virtual Event<>& FreezingFinished() = 0;
    virtual bool IsFreezing() const = 0;
    /// Deals `damagePerSecond` for `duration` seconds on top of whatever else freezes it.
    virtual void Freeze(float duration, float damagePerSecond, bool isCritical) = 0;
};

}  // namespace DrelkAssets::DamageableSystem
