#pragma once

#include "match3/engine/content/IGridContent.hpp"
#include "platform/scene/Component.hpp"

/// Lets an obstacle of several cells take one hit from each attack, however many of its cells the attack crosses.
class RecentGridAttackerFilter final : public Component {
public:
    /// True once for each attacker until its attack has finished, and always for a flying clearer.
    bool CanReceiveAttackFrom(IGridAttacker& attacker);

    void HandleDisabled() override;

private:
    void OnAttackFinished(IGridAttacker& attacker);

    std::vector<Ref<IGridAttacker>> recentAttackers;
};

bool IsFlyingClearer(const IGridAttacker& attacker);
