#pragma once

#include "platform/core/Event.hpp"

namespace DrelkAssets::DamageableSystem {

/// Something that can be stopped in its tracks for a while.
class IStunnable {
public:
    virtual ~IStunnable() = default;

    virtual Event<>& StunStarted() = 0;
    virtual Event<>& StunFinished() = 0;
    virtual bool IsStunned() const = 0;
    /// The seconds of stun left.
    virtual float Duration() const = 0;
    /// Adds `duration` seconds to the stun left; a negative one shortens it.
    virtual void Stun(float duration) = 0;
};

}  // namespace DrelkAssets::DamageableSystem
