#pragma once

#include "platform/core/Event.hpp"

namespace DrelkAssets::DamageableSystem {

/// Something that a fire hit can set burning: it loses health over a while.
class IBurnable {
public:
    virtual ~IBurnable() = default;

    virtual Event<>& BurningStarted() = 0;
    virtual Event<>& BurningFinished() = 0;
    virtual bool IsBurning() const = 0;
    /// Deals `damagePerSecond` for `duration` seconds on top of whatever else burns.
    virtual void Burn(float duration, float damagePerSecond, bool isCritical) = 0;
};

}  // namespace DrelkAssets::DamageableSystem
