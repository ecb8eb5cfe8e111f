/*
 * Keeps one channel per animated property, with its rest, the value last written and what the
 * property then read. Bind hands out indices that stay valid, because channels are only ever added
 * at the end; Write records who wrote in which pass, and Beneath uses that to layer several
 * players.
 */
#include "platform/animation/Rig.hpp"

#include "platform/core/Lists.hpp"

#include <cmath>

bool Rig::Channel::WasChangedElsewhere() const {
    constexpr float kRoundingError = 1e-3f;
    // Compares with what was read back, not with what was written: an angle written as 370 may
    // read as 10 without anyone else having touched it.
    return std::abs(property.Get() - readBack) > kRoundingError;
}

int Rig::Bind(SceneObject& object, ObjectProperty property) {
    auto channel =
        std::ranges::find_if(channels_, [&](const Channel& known) { return known.property.Is(object, property); });
    const bool isNew = channel == channels_.end();
    if (isNew) {
        channel = channels_.insert(channel, {AnimatedProperty(object, property)});
    }
    if (isNew || channel->WasChangedElsewhere()) {
        channel->rest = channel->shown = channel->readBack = channel->property.Get();
    }
    return static_cast<int>(channel - channels_.begin());
}

void Rig::Write(int channel, float value, const void* writer) {
    // Switching an object on runs its steps, and they may start a clip that adds channels.
    const AnimatedProperty property = channels_[channel].property;
    if (property.IsAlive()) {
        channels_[channel].shown = value;
        channels_[channel].writer = writer;
        // Recorded before the property is set, so that steps run by setting it already see this
        // write. The channel is looked up afresh afterwards, as the list may have moved.
        channels_[channel].pass = pass_;
        property.Set(value);
        channels_[channel].readBack = property.Get();
    }
}

float Rig::Beneath(int channel, const void* leaving) const {
    const Channel& known = channels_[channel];
    // A write from an earlier pass does not count, so a lower player that has stopped writing no
    // longer holds the channel.
    const bool isHeldBelow = known.pass == pass_ && known.writer != nullptr && known.writer != leaving;
    return isHeldBelow ? known.shown : known.rest;
}

void Rig::Restore(const SceneObject& owner) {
    // Goes by index, since a write may add channels and invalidate iterators.
    for (int i = 0; i < Lists::Count(channels_); ++i) {
        const Channel& channel = channels_[i];
        if (channel.shown != channel.rest && channel.property.IsAlive() && !channel.WasChangedElsewhere() &&
            !channel.property.Is(owner, ObjectProperty::Active)) {
            Write(i, channel.rest);
        }
    }
}

void Rig::RestWhereShown() {
    for (Channel& channel : channels_) {
        // Uses the unwrapped value, so an angle keeps its full turns.
        channel.rest = channel.shown;
    }
}
