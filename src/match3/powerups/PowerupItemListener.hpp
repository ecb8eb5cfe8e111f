#pragma once

#include "platform/scene/Component.hpp"

/// Turns the events of the powerup on its object into action lists.
class PowerupItemListener final : public Component {
public:
    Event<> createdFromMatch;
    Event<bool> applyingChanged;
    Event<> applying;
    Event<> applied;

    void HandleCreated() override;

private:
    void OnIsApplyingChanged(bool isApplying);
};
