#pragma once

#include "platform/scene/Assets.hpp"

namespace Kit {

/// A game-wide moment, such as the start of play, as an asset that every object referring to it shares. An event
/// that may happen only once is spent by its first raise, whether anybody listens or not, until it is reset.
class GameEventBase : public Asset {
public:
    /// Where the scene's event manager initialises it: smaller first.
    int initOrder = 0;
    /// Whether it has been raised since it was last reset.
    bool isActive = false;

    virtual int InitOrder() const { return initOrder; }
    virtual bool runOnce() const = 0;
    virtual bool hasListener() const = 0;
    /// Forgets that it was raised; the typed events forget their listeners too.
    virtual void Clear() { isActive = false; }
    /// Called by the event manager once the scene's events are collected and sorted.
    virtual void OnAwake() {}

    /// Whether it may be raised now. Reading it marks the event as raised.
    bool CanRaise();
    void ResetActivation() { isActive = false; }
};

}  // namespace Kit
