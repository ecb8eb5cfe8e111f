#pragma once

#include "platform/scene/Component.hpp"

class HyperRushScoreDisplayer;
class IColorAttacker;
class IGridAttacker;
class LiveOpsScriptable_HyperRush;
class PowerupCombo;
class PowerupItem;

/// Counts the race's points in a level that began while the race was on, and hands them over if the level is won.
class HyperRushScoreManager : public Component {
public:
    Ref<LiveOpsScriptable_HyperRush> scriptable;
    Ref<HyperRushScoreDisplayer> defaultScoreDisplayerTemplate;
    Ref<HyperRushScoreDisplayer> colorClearerScoreDisplayerTemplate;

    int LevelScore() const { return levelScore; }

    void HandleStarted() override;

private:
    void OnWin();
    void OnPowerupItemApplying(PowerupItem& item);
    void OnPowerupComboApplying(PowerupCombo& combo);
    void OnAttackerApplying(IGridAttacker& attacker, int score, Vector3 place);
    Routine FollowColorAttack(IGridAttacker& attacker, IColorAttacker& colorAttacker, int score, Vector3 place);

    int levelScore = 0;
};
