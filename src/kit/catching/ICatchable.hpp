#pragma once

class SceneObject;

namespace TamskAssets::Catching {

class ICatcher;

/// Something that catchers chase and catch, one catcher at a time.
class ICatchable {
public:
    virtual ~ICatchable() = default;
    virtual void StartChasing(ICatcher& catcher) = 0;
    virtual void StopChasing(ICatcher& catcher) = 0;
    /// Whether the catch began.
    virtual bool StartCatching(ICatcher& catcher) = 0;
    /// Whether a catch by `catcher` was cancelled.
    virtual bool StopCatching(ICatcher& catcher) = 0;
};

/// Something that catches: it tells how strong it is, and hears when a catch is done.
class ICatcher {
public:
    virtual ~ICatcher() = default;
    virtual SceneObject& Transform() const = 0;
    /// 2 catches in half the time.
    virtual float CatchingPowerCoef() const = 0;
    virtual void CatchingCompleted(ICatchable& catchable) = 0;
};

}  // namespace TamskAssets::Catching
