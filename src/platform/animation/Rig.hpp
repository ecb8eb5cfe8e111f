#pragma once

#include "platform/animation/AnimatedProperty.hpp"

#include <vector>

/// The properties that one player's clips move, and the values that they have at rest.
class Rig {
public:
    /// The channel of a property, made on first use. If something else has changed the property since a clip last did,
    /// that is its new rest.
    int Bind(SceneObject& object, ObjectProperty property);

    float Rest(int channel) const { return channels_[channel].rest; }
    /// The value last written; unlike the object's own, an angle is not wrapped.
    float Shown(int channel) const { return channels_[channel].shown; }
    /// `writer` is the clip's player, if there are several on the rig.
    void Write(int channel, float value, const void* writer = nullptr);

    /// Begins a frame of players that are layered on the rig, the lowest first.
    void BeginPass() { ++pass_; }
    /// Where a channel goes back to when `leaving` lets go of it: to what another player has already written there in
    /// this pass, else to rest.
    float Beneath(int channel, const void* leaving) const;

    /// Puts back at rest whatever clips have left elsewhere, except that `owner` is not switched on or off.
    void Restore(const SceneObject& owner);
    /// Takes the present pose for the new rest.
    void RestWhereShown();

private:
    struct Channel {
        AnimatedProperty property;
        float rest = 0;
        float shown = 0;
        float readBack = 0;
        const void* writer = nullptr;
        unsigned pass = 0;

        bool WasChangedElsewhere() const;
    };

    std::vector<Channel> channels_;
    unsigned pass_ = 0;
};
